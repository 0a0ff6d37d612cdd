#include "CliRun.h"
#include "FileTestUtil.h"
#include "TempDir.h"

#include <filesystem>
#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using ::testing::HasSubstr;
using Bytes = std::vector<std::uint8_t>;

namespace {

namespace fs = std::filesystem;

// A data file a.L46, its channels as c.csv, and a stand-in for the PDF
// module that writes a small file and counts its calls.
class CliOutputFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_EQ(CliRun({"new", "--type", "KH350S", "-o", a}).code, 0);
        ASSERT_EQ(CliRun({"export", a, "-o", csv}).code, 0);
        before = ReadBytes(a);
        csvBefore = ReadBytes(csv);
    }

    CliRun Run(const std::vector<std::string>& args) {
        return CliRun(args,
                      [this](const HReportLayout&, const std::string& path, HReportCommand::Paper) {
                          ++pdfWrites;
                          std::ofstream(path, std::ios::binary) << "%PDF-1.4 stand-in";
                          return std::string();
                      });
    }

    TempDir dir;
    const std::string a = (dir / "a.L46").string();
    const std::string csv = (dir / "c.csv").string();
    Bytes before;
    Bytes csvBefore;
    int pdfWrites = 0;
};

TEST_F(CliOutputFileTest, ReportPdfReplacesAnExistingFileOnlyWhenForced) {
    const auto pdf = dir / "out.pdf";
    WriteBytes(pdf, {'o', 'l', 'd'});
    const CliRun refused = Run({"report", a, "--pdf", pdf.string()});
    EXPECT_EQ(refused.code, 1);
    EXPECT_THAT(refused.err,
                HasSubstr("pl46 report: " + pdf.string() + " already exists; use --force"));
    EXPECT_EQ(ReadBytes(pdf), (Bytes{'o', 'l', 'd'}));
    EXPECT_EQ(pdfWrites, 0);

    const CliRun forced = Run({"report", a, "--pdf", pdf.string(), "--force"});
    EXPECT_EQ(forced.code, 0) << forced.err;
    EXPECT_EQ(pdfWrites, 1);
    EXPECT_NE(ReadBytes(pdf), (Bytes{'o', 'l', 'd'}));

    // --force says what to do with the PDF file; without one it is a mistake.
    EXPECT_EQ(Run({"report", a, "--force"}).code, 2);
}

// Whatever its name, an input is never overwritten by the command's own output.
TEST_F(CliOutputFileTest, AnInputFileIsNeverTheOutput) {
    fs::create_directory(dir / "sub");
    fs::create_symlink(a, dir / "link.pdf");
    fs::create_hard_link(a, dir / "hard.pdf");
    const std::string roundabout = (dir / "sub" / ".." / "a.L46").string();
    const std::string link = (dir / "link.pdf").string();
    const std::string hard = (dir / "hard.pdf").string();
    struct Case {
        std::vector<std::string> args;
        std::string output;
    };
    const Case cases[] = {
        {{"report", a, "--pdf", a}, a},
        {{"report", a, "--pdf", a, "--force"}, a},
        {{"report", a, "--pdf", roundabout, "--force"}, roundabout},
        {{"report", a, "--pdf", link, "--force"}, link},
        {{"report", a, "--pdf", hard, "--force"}, hard},
        {{"export", a, "-o", roundabout, "--force"}, roundabout},
        {{"import", a, csv, "-o", csv, "--force"}, csv},
    };
    for (const Case& c : cases) {
        const CliRun run = Run(c.args);
        EXPECT_EQ(run.code, 1) << c.args[0] << " " << c.output;
        EXPECT_THAT(run.err,
                    HasSubstr("pl46 " + c.args[0] + ": " + c.output + " is the input file "))
            << c.output;
        EXPECT_THAT(run.err, HasSubstr("choose another output")) << c.output;
    }
    EXPECT_EQ(pdfWrites, 0);
    EXPECT_EQ(ReadBytes(a), before);
    EXPECT_EQ(ReadBytes(csv), csvBefore);
}

// Replacing renames a new file over the old one, which the file's own
// permissions would not stop (nor would they stop root, who runs the tests):
// the tool looks at the write permission itself, as the window does on Save.
TEST_F(CliOutputFileTest, AWriteProtectedFileIsNeverReplaced) {
    const auto ro = dir / "ro.L46";
    fs::copy_file(a, ro);
    const auto readOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
    fs::permissions(ro, readOnly);
    const std::string link = (dir / "link.L46").string();
    fs::create_symlink(ro, link);
    const std::string noPort = (dir / "no-port").string();
    struct Case {
        std::vector<std::string> args;
        std::string named; // the name the message gives
    };
    const Case cases[] = {
        {{"set", ro.string(), "common.scan-resume=3"}, ro.string()},
        {{"set", link, "common.scan-resume=3"}, link},
        {{"set", a, "common.scan-resume=3", "-o", ro.string(), "--force"}, ro.string()},
        {{"new", "-o", ro.string(), "--force"}, ro.string()},
        {{"export", a, "-o", ro.string(), "--force"}, ro.string()},
        {{"import", a, csv, "-o", ro.string(), "--force"}, ro.string()},
        {{"report", a, "--pdf", ro.string(), "--force"}, ro.string()},
        {{"upload", "--port", noPort, "-o", ro.string(), "--force"}, ro.string()},
    };
    for (const Case& c : cases) {
        const CliRun run = Run(c.args);
        EXPECT_EQ(run.code, 1) << c.args[0] << " " << c.named;
        EXPECT_THAT(run.err, HasSubstr("The File's attribute is Read_Only.\nFile Name = " +
                                       c.named + "\npl46 " + c.args[0] + ": nothing was written"))
            << c.args[0] << " " << c.named;
        EXPECT_EQ(ReadBytes(ro), before) << c.args[0] << " " << c.named;
        EXPECT_EQ(fs::status(ro).permissions(), readOnly);
    }
    EXPECT_EQ(pdfWrites, 0);

    // The same file with its owner's write permission back is replaced.
    fs::permissions(ro, fs::perms::owner_write, fs::perm_options::add);
    const CliRun writable({"set", ro.string(), "common.scan-resume=3"});
    EXPECT_EQ(writable.code, 0) << writable.err;
    EXPECT_NE(ReadBytes(ro), before);
}

} // namespace
