#include "exchange/HImageDiff.h"

#include "ExchangeFixture.h"
#include "exchange/HSettingWriter.h"
#include "exchange/HVerifyReport.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace {

TEST(ImageDiffTest, SameImagesHaveNoDifferences) {
    const HImageBytes image = DefaultImage(HProductType::KH350S);
    EXPECT_TRUE(HImageDiff::Lines(image, image).empty());
    EXPECT_TRUE(HImageDiff::Blocks(image, image, 128).empty());
}

TEST(ImageDiffTest, OneLinePerChangedSettingInKeyOrder) {
    const HImageBytes before = DefaultImage(HProductType::KH350S);
    HImageBytes after = before;
    std::vector<std::string> problems;
    ASSERT_TRUE(HSettingWriter::Apply({"same.2=123456", "dsc.mmsi=366123456"}, after, problems));
    const std::vector<std::string> expected = {"dsc.mmsi: 000000000 -> 366123456",
                                               "same.2: 000000 -> 123456"};
    EXPECT_EQ(HImageDiff::Lines(before, after), expected);
}

TEST(ImageDiffTest, ProductTypesDifferInTypeAndTheSettingsThatFollow) {
    const std::vector<std::string> lines =
        HImageDiff::Lines(DefaultImage(HProductType::KH250S), DefaultImage(HProductType::KH350S));
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0], "product.type: KH250S -> KH350S");
}

struct BlockCase {
    const char* name;
    std::vector<int> changedBytes;
    std::vector<int> blocks;

    friend void PrintTo(const BlockCase& c, std::ostream* os) { *os << c.name; }
};

class ImageDiffBlockTest : public testing::TestWithParam<BlockCase> {};

TEST_P(ImageDiffBlockTest, NamesTheBlocksThatHoldChangedBytes) {
    const HImageBytes a = DefaultImage(HProductType::KH250S);
    HImageBytes b = a;
    for (const int at : GetParam().changedBytes) {
        b[static_cast<std::size_t>(at)] ^= 0x01;
    }
    EXPECT_EQ(HImageDiff::Blocks(a, b, 128), GetParam().blocks);
}

INSTANTIATE_TEST_SUITE_P(Edges, ImageDiffBlockTest,
                         testing::Values(BlockCase{"first_byte", {0}, {0}},
                                         BlockCase{"block_edges", {127, 128}, {0, 1}},
                                         BlockCase{"last_byte", {kImageSize - 1}, {103}},
                                         BlockCase{"two_in_one_block", {200, 201}, {1}}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace

struct VerifyCase {
    const char* name;
    std::vector<std::string> assignments; // settings changed on the way back
    std::vector<int> flippedBytes;        // and bytes no setting names
    int blockSize;
    std::string expected; // the report up to the settings
    std::vector<std::string> settingLines;

    friend void PrintTo(const VerifyCase& c, std::ostream* os) { *os << c.name; }
};

class VerifyReportTest : public testing::TestWithParam<VerifyCase> {};

TEST_P(VerifyReportTest, NamesTheBlocksAndTheSettingsThatCameBackDifferent) {
    const VerifyCase& c = GetParam();
    // A KH350S, whose DSC and SAME settings the writer changes.
    const HImageBytes written = DefaultImage(HProductType::KH350S);
    HImageBytes readBack = written;
    std::vector<std::string> problems;
    ASSERT_TRUE(HSettingWriter::Apply(c.assignments, readBack, problems));
    for (const int at : c.flippedBytes) {
        readBack[static_cast<std::size_t>(at)] ^= 0x40;
    }
    const std::string report = HVerifyReport::Failure(written, readBack, c.blockSize);
    if (c.expected.empty()) {
        EXPECT_EQ(report, "");
        return;
    }
    EXPECT_EQ(report.substr(0, c.expected.size()), c.expected) << report;
    for (const std::string& line : c.settingLines) {
        EXPECT_NE(report.find("\n  " + line + "\n"), std::string::npos) << report;
    }
    EXPECT_TRUE(report.ends_with("check the cable and the radio.")) << report;
}

// Block 40 holds no setting; the MMSI and the SAME codes lie in other blocks.
INSTANTIATE_TEST_SUITE_P(
    Cases, VerifyReportTest,
    testing::Values(VerifyCase{"same_image", {}, {}, 128, "", {}},
                    VerifyCase{
                        "unnamed_byte",
                        {},
                        {40 * 128 + 5},
                        128,
                        "Verify failed: the radio differs from what was written in block 40.\n"
                        "No setting reads differently",
                        {}},
                    VerifyCase{"settings",
                               {"dsc.mmsi=366123456", "same.6=654321"},
                               {},
                               128,
                               "Verify failed: the radio differs from what was written in blocks ",
                               {"dsc.mmsi: 000000000 -> 366123456", "same.6: 000000 -> 654321"}},
                    // A block size no transfer uses must not pass a changed radio.
                    VerifyCase{"no_block_size",
                               {},
                               {7},
                               0,
                               "Verify failed: the radio differs from what was written",
                               {}}),
    [](const auto& info) { return std::string(info.param.name); });
