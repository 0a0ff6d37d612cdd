/*
 * Tests the report command through CliRun, end to end. A new KH250S file must print exactly as a
 * stored reference text. An edited KH350S image must split into the expected pages and print a
 * long file name whole. Bad files and bad arguments must fail with their exit codes and messages.
 * The helpers read a file whole, split report output into pages at form feeds and lines at
 * newlines, and write image bytes to a path. Images come either from the new command or from
 * decoding a default image with HImageModel, changing values and encoding it back.
 */
#include "CliRun.h"
#include "FileTestUtil.h"
#include "TempDir.h"
#include "params/HDefaultImages.h"
#include "params/HImageModel.h"

#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sstream>

using ::testing::HasSubstr;

namespace {

using Row = HAvailableChannelParams::Row;

// Reads in binary mode, so form feeds and line endings reach the comparison unchanged. A missing
// file gives an empty string, which the caller's ASSERT_FALSE catches.
std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Splits on '\f' into pages and on '\n' into lines. Page 0 always exists, so text without form
// feeds is one page, and text after the last newline is dropped. Example: "a\nb\n\fc\n" gives
// {{"a","b"},{"c"}}.
std::vector<std::vector<std::string>> Pages(const std::string& report) {
    std::vector<std::vector<std::string>> pages(1);
    std::string line;
    for (char c : report) {
        if (c == '\f') {
            pages.emplace_back();
        } else if (c == '\n') {
            pages.back().push_back(line);
            line.clear();
        } else {
            line.push_back(c);
        }
    }
    return pages;
}

// Returns the path as a string so it can go straight into a CliRun argument list.
std::string WriteImage(const std::filesystem::path& path, const HImageBytes& image) {
    WriteBytes(path, {image.begin(), image.end()});
    return path.string();
}

// The report of a new KH250S data file, reviewed line by line and kept as it
// must stay: every format, column and blank line of every page.
TEST(CliReport, DefaultKH250SMatchesTheReviewedText) {
    TempDir dir;
    const std::string path = (dir / "default.L46").string();
    ASSERT_EQ(CliRun({"new", "--type", "KH250S", "-o", path}).code, 0);
    const CliRun run({"report", path});
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(run.err, "");
    const std::string expected =
        ReadText(std::filesystem::path(PL46_CLI_DATA_DIR) / "report-KH250S-default.txt");
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(run.out, expected);
}

TEST(CliReport, AFullGroupTakesTwoPagesAndNamesArePrintedWhole) {
    HImageBytes image = *HDefaultImages::Find(HProductType::KH350S);
    {
        HImageModel decoded(image);
        for (Row row : {Row::kINTLEnable, Row::kCANADAEnable, Row::kEXPEnable, Row::kWXEnable}) {
            decoded.available.SetValue(row, 0);
        }
        // Marks all 81 USA channels used, so the group needs more rows than one page holds.
        for (int i = 0; i < 81; ++i) {
            decoded.usa.SetValue(i, decoded.usa.Layout().index.used, 1);
        }
        // Priority 85 refers to EXP channel 4, which the next line marks used, so page 0 prints
        // the priority as 005.
        decoded.available.SetValue(Row::kUSAPriority, 85);
        decoded.exp.SetValue(4, decoded.exp.Layout().index.used, 1);
        decoded.common.SetValue(HCommonParams::kScanResumeTime, 0);
        image = decoded.Encode();
    }
    TempDir dir;
    const std::string name = "a-radio-file-name-longer-than-32-characters.L46";
    const CliRun run({"report", WriteImage(dir / name, image)});
    ASSERT_EQ(run.code, 0) << run.err;

    const auto pages = Pages(run.out);
    // One settings page, then the USA table over two pages: 64 channel rows and then the remaining
    // 17 (81 in all), each after a 4-line header.
    ASSERT_EQ(pages.size(), 3u);
    ASSERT_EQ(pages[0].size(), 42u);
    // The name is longer than 32 characters and must appear in full after the label.
    EXPECT_EQ(pages[0][4], "        File Name      :  " + name);
    EXPECT_EQ(pages[0][9], "     Priority Channel         : 005");
    EXPECT_EQ(pages[0][29], "     SCAN Resume Time         : OFF");
    EXPECT_EQ(pages[0][26], "     WX                       : Disable");

    ASSERT_EQ(pages[1].size(), 4u + 64u);
    ASSERT_EQ(pages[2].size(), 4u + 17u);
    EXPECT_EQ(pages[2][0], "***  Programable USA Channel  ***");
    EXPECT_THAT(pages[1][4], ::testing::StartsWith("01  "));
    // Index 63 is the last row of the first channel page and index 64 the first row of the next,
    // so the split falls between 78 and 78A.
    EXPECT_THAT(pages[1][67], ::testing::StartsWith("78  ")); // index 63
    EXPECT_THAT(pages[2][4], ::testing::StartsWith("78A "));  // index 64
    EXPECT_THAT(pages[2][20], ::testing::StartsWith("88A "));
}

TEST(CliReport, RefusesFilesThatAreNotDataFiles) {
    TempDir dir;
    WriteBytes(dir / "short.L46", std::vector<std::uint8_t>(100, 0));
    const std::string missing = (dir / "missing.L46").string();
    const std::pair<std::string, std::string> cases[] = {
        {(dir / "short.L46").string(), "The File's format is invalid or not Supported"},
        {missing, "Problem opening file\nFile Name = " + missing},
    };
    for (const auto& [path, message] : cases) {
        const CliRun run({"report", path});
        EXPECT_EQ(run.code, 1) << path;
        EXPECT_THAT(run.err, HasSubstr(message));
        EXPECT_EQ(run.out, "");
    }
}

TEST(CliReport, UsageErrors) {
    for (const auto& args : std::vector<std::vector<std::string>>{
             {"report"}, {"report", "a.L46", "b.L46"}, {"report", "--pages=2"}}) {
        const CliRun run(args);
        EXPECT_EQ(run.code, 2);
        EXPECT_THAT(run.err, HasSubstr("Usage: pl46 report FILE"));
    }
    const CliRun help({"report", "--help"});
    EXPECT_EQ(help.code, 0);
    EXPECT_THAT(help.out, HasSubstr("form feed"));
}

} // namespace
