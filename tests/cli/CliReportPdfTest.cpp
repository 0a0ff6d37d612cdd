/*
 * Tests report --pdf, which draws the text report into a PDF through a separately loaded writer
 * module. Pages are read back with pdftotext through PdfText and compared, after normalising, with
 * the text report split on form feeds; tests that need pdftotext skip without it. Other tests run
 * the built executable with no display, under a file size limit, with the loader's library trace,
 * or from a copied install tree. They check that failures leave no file, that only the PDF report
 * loads Qt, and that the module is found where installed.
 */
#include "CliRun.h"
#include "PdfText.h"
#include "ShellCommand.h"
#include "TempDir.h"

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <iterator>
#include <ostream>
#include <string>

using ::testing::HasSubstr;

namespace {

using ExeRun = ShellResult; // standard output and error together

// Runs the built tool (or a copy of it) as a user would, with no display to
// draw on: any platform the environment names is one it cannot open.
// `environment` adds NAME=value settings; `shellSetup` runs in the shell
// before it (limits the tool inherits).
ExeRun RunTool(const std::string& arguments, const std::string& environment = {},
               const std::string& program = PL46_EXE, const std::string& shellSetup = {}) {
    // Unsetting DISPLAY and WAYLAND_DISPLAY while naming the xcb platform leaves the tool no
    // display to open. shellSetup comes first so its limits apply to the tool, and 2>&1 merges
    // both streams into the result.
    const std::string command = shellSetup +
                                "env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb " +
                                environment + " '" + program + "' " + arguments + " 2>&1";
    return RunShellCommand(command);
}

std::vector<std::vector<std::string>> TextPages(const std::string& report) {
    std::vector<std::vector<std::string>> pages;
    std::string page;
    // A form feed is appended so the last page is flushed too. For example, "a\fb" gives two
    // pages, and an empty report gives one empty page.
    for (char c : report + '\f') {
        if (c == '\f') {
            pages.push_back(PdfText::Normalised(PdfText::SplitLines(page)));
            page.clear();
        } else {
            page.push_back(c);
        }
    }
    return pages;
}

struct PaperCase {
    const char* option;
    double width;
    double height;
};

// "A4" for "--paper a4", "Default" with no option.
std::string PaperName(const PaperCase& paper) {
    const std::string option = paper.option;
    // The name is the word after the last space, so "--paper letter" gives "letter" and then
    // "Letter". An empty option has no space and gives "Default".
    const auto space = option.rfind(' ');
    if (space == std::string::npos) {
        return "Default";
    }
    std::string name = option.substr(space + 1);
    name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    return name;
}

// googletest prints parameters through this, so a failure names the paper and its expected size.
void PrintTo(const PaperCase& paper, std::ostream* os) {
    *os << PaperName(paper) << " paper, " << paper.width << " x " << paper.height << " pt";
}

class CliReportPdf : public ::testing::TestWithParam<PaperCase> {
  protected:
    void SetUp() override {
        // Skipping in SetUp skips every paper case of the suite.
        if (!PdfText::Available()) {
            GTEST_SKIP() << "pdftotext is not installed; the PDF cannot be read back";
        }
    }
};

// The PDF's pages hold what the text report holds, page for page, on the
// paper asked for.
TEST_P(CliReportPdf, PagesMatchTheTextReport) {
    const PaperCase& paper = GetParam();
    TempDir dir;
    const std::string data = (dir / "radio.L46").string();
    const std::string pdf = (dir / "radio.pdf").string();
    ASSERT_EQ(CliRun({"new", "--type", "KH350S", "-o", data}).code, 0);
    const CliRun text({"report", data});
    ASSERT_EQ(text.code, 0) << text.err;

    const ExeRun run = RunTool("report '" + data + "' --pdf '" + pdf + "' " + paper.option);
    ASSERT_EQ(run.code, 0) << run.output;
    // With the PDF going to a file, nothing at all may be printed, not even a warning about the
    // missing display.
    EXPECT_EQ(run.output, "");

    const auto expected = TextPages(text.out);
    const auto pages = PdfText::LayoutPages(pdf);
    // The page counts must agree before pages are compared index by index.
    ASSERT_EQ(pages.size(), expected.size());
    for (std::size_t k = 0; k < pages.size(); ++k) {
        EXPECT_EQ(PdfText::Normalised(PdfText::SplitLines(pages[k])), expected[k])
            << "page " << k + 1;
    }
    const auto boxes = PdfText::WordPages(pdf);
    ASSERT_FALSE(boxes.empty());
    // Page size is checked in points, to within one point: 595 x 842 for A4 and for no option, 612
    // x 792 for letter.
    EXPECT_NEAR(boxes[0].width, paper.width, 1.0);
    EXPECT_NEAR(boxes[0].height, paper.height, 1.0);
}

INSTANTIATE_TEST_SUITE_P(Papers, CliReportPdf,
                         ::testing::Values(PaperCase{"", 595, 842},
                                           PaperCase{"--paper a4", 595, 842},
                                           PaperCase{"--paper letter", 612, 792}),
                         [](const ::testing::TestParamInfo<PaperCase>& info) {
                             // The paper names become the test names: Default, A4 and Letter.
                             return PaperName(info.param);
                         });

// "-" for both: the data file from standard input, the PDF to standard output.
TEST(CliReportPdfDash, ReadsStandardInputAndWritesStandardOutput) {
    if (!PdfText::Available()) {
        GTEST_SKIP() << "pdftotext is not installed; the PDF cannot be read back";
    }
    TempDir dir;
    const std::string data = (dir / "radio.L46").string();
    const std::string pdf = (dir / "radio.pdf").string();
    ASSERT_EQ(CliRun({"new", "--type", "KH250S", "-o", data}).code, 0);
    std::ifstream file(data, std::ios::binary);
    // The image is read whole so that CliRun can feed it as standard input to the text report.
    const std::string image{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    const CliRun text({"report", "-"}, CliInput{image});
    ASSERT_EQ(text.code, 0) << text.err;

    const ShellResult run =
        RunShellCommand("env -u DISPLAY -u WAYLAND_DISPLAY '" + std::string(PL46_EXE) +
                        "' report - --pdf - < '" + data + "' > '" + pdf + "'");
    ASSERT_EQ(run.code, 0);
    const auto pages = PdfText::LayoutPages(pdf);
    const auto expected = TextPages(text.out);
    ASSERT_EQ(pages.size(), expected.size());
    EXPECT_EQ(PdfText::Normalised(PdfText::SplitLines(pages[0])), expected[0]);
}

TEST(CliReportPdfErrors, FailuresWriteNoFileAndSaySo) {
    TempDir dir;
    const std::string data = (dir / "radio.L46").string();
    ASSERT_EQ(CliRun({"new", "--type", "KH250S", "-o", data}).code, 0);
    const std::string missingFolder = (dir / "no-such-folder" / "out.pdf").string();
    const std::string missingData = (dir / "missing.L46").string();
    const std::string pdf = (dir / "out.pdf").string();
    const struct {
        std::string arguments;
        std::string message;
        std::string unwritten;
    } cases[] = {
        {"report '" + data + "' --pdf '" + missingFolder + "'",
         "Problem opening file\n" + missingFolder + "\nThe folder does not exist", missingFolder},
        {"report '" + missingData + "' --pdf '" + pdf + "'", "Problem opening file", pdf},
    };
    for (const auto& c : cases) {
        const ExeRun run = RunTool(c.arguments);
        EXPECT_EQ(run.code, 1) << c.arguments;
        EXPECT_THAT(run.output, HasSubstr(c.message));
        // In both cases the named output must not exist afterwards, whether the folder or the
        // input file was the missing one.
        EXPECT_FALSE(std::filesystem::exists(c.unwritten));
    }
}

// A disk that fills up while the PDF is written: the old file stays whole.
TEST(CliReportPdfErrors, AFullDiskFailsAndKeepsThePreviousFile) {
    TempDir dir;
    const std::string data = (dir / "radio.L46").string();
    ASSERT_EQ(CliRun({"new", "--type", "KH250S", "-o", data}).code, 0);
    const auto pdf = dir / "out.pdf";
    const std::string before = "an earlier report";
    std::ofstream(pdf) << before;
    // Files may not grow past 2 KiB; the tool gets EFBIG, as on a full disk.
    const ExeRun run = RunTool("report '" + data + "' --pdf '" + pdf.string() + "' --force", {},
                               PL46_EXE, "trap '' XFSZ; ulimit -f 2; ");
    EXPECT_EQ(run.code, 1) << run.output;
    EXPECT_THAT(run.output, HasSubstr("Problem writing to file\n"));
    std::ifstream in(pdf);
    const std::string after{std::istreambuf_iterator<char>(in), {}};
    EXPECT_EQ(after, before);
    // Only radio.L46 and out.pdf may remain, so a count of 2 shows no temporary file was left.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()),
                            std::filesystem::directory_iterator()),
              2)
        << "no temporary file is left behind";
}

TEST(CliReportPdfErrors, OptionMistakesAreUsageErrors) {
    // The cases, in order: --pdf without a value, --paper without a value, an unknown paper,
    // --paper without --pdf, and no data file.
    const std::vector<std::vector<std::string>> cases = {
        {"report", "a.L46", "--pdf"},
        {"report", "a.L46", "--pdf", "a.pdf", "--paper"},
        {"report", "a.L46", "--pdf", "a.pdf", "--paper", "a3"},
        {"report", "a.L46", "--paper", "letter"},
        {"report", "--pdf", "a.pdf"},
    };
    for (const auto& args : cases) {
        const CliRun run(args);
        EXPECT_EQ(run.code, 2) << args.back();
        EXPECT_THAT(run.err, HasSubstr("Usage: pl46 report FILE"));
    }
}

TEST(CliReportPdfErrors, AToolWithoutPdfWriterRefusesPdf) {
    TempDir dir;
    const std::string data = (dir / "radio.L46").string();
    ASSERT_EQ(CliRun({"new", "--type", "KH250S", "-o", data}).code, 0);
    // This CliRun is given no PDF writer, so the request is refused with exit 1 and no file.
    const CliRun run({"report", data, "--pdf", (dir / "out.pdf").string()});
    EXPECT_EQ(run.code, 1);
    EXPECT_THAT(run.err, HasSubstr("cannot write PDF files"));
    EXPECT_FALSE(std::filesystem::exists(dir / "out.pdf"));
}

// Only report --pdf may bring Qt in; every other command starts without it.
// The dynamic loader names each library it loads.
TEST(CliQtLoading, OnlyThePdfReportLoadsQt) {
    TempDir dir;
    const std::string data = (dir / "radio.L46").string();
    ASSERT_EQ(CliRun({"new", "--type", "KH250S", "-o", data}).code, 0);
    // The port does not exist, so upload and download fail early; even so, they must not load Qt.
    const std::string noPort = (dir / "no-such-port").string();
    const struct {
        std::string arguments;
        bool loadsQt;
    } cases[] = {
        {"show '" + data + "'", false},
        {"check '" + data + "'", false},
        {"new -o '" + (dir / "other.L46").string() + "'", false},
        {"report '" + data + "'", false},
        {"upload --port '" + noPort + "' -o '" + (dir / "up.L46").string() + "'", false},
        {"download --port '" + noPort + "' '" + data + "'", false},
        {"report '" + data + "' --pdf '" + (dir / "radio.pdf").string() + "'", true},
    };
    for (const auto& c : cases) {
        // LD_DEBUG=libs makes the dynamic loader print each library it loads on standard error,
        // which RunTool merges into the output. A libQt6 name there shows Qt was loaded.
        const ExeRun run = RunTool(c.arguments, "LD_DEBUG=libs");
        EXPECT_EQ(run.output.find("libQt6") != std::string::npos, c.loadsQt) << c.arguments;
    }
}

// The module is found beside the program and in ../LIBDIR/pl46 of an install;
// without it, report --pdf names it and writes nothing.
TEST(CliReportPdfModule, FoundWhereInstalledAndNamedWhenMissing) {
    TempDir dir;
    const std::string data = (dir / "radio.L46").string();
    ASSERT_EQ(CliRun({"new", "--type", "KH250S", "-o", data}).code, 0);
    const auto built = std::filesystem::path(PL46_EXE);
    const auto bin = dir / "bin";
    // This mirrors an install: bin/pl46 beside LIBDIR/pl46, so the copied program must find the
    // module through ../LIBDIR/pl46.
    const auto lib = dir / PL46_PDF_MODULE_LIBDIR / "pl46";
    std::filesystem::create_directories(bin);
    std::filesystem::create_directories(lib);
    // At first only the program is copied, so the module is missing both beside it and in the
    // library folder.
    std::filesystem::copy_file(built, bin / "pl46");
    const std::string program = (bin / "pl46").string();
    const std::string pdf = (dir / "out.pdf").string();
    const std::string arguments = "report '" + data + "' --pdf '" + pdf + "'";

    const ExeRun missing = RunTool(arguments, {}, program);
    EXPECT_EQ(missing.code, 1);
    EXPECT_THAT(missing.output, HasSubstr("PDF writer module " PL46_PDF_MODULE));
    EXPECT_THAT(missing.output, HasSubstr("reinstall pl46"));
    EXPECT_FALSE(std::filesystem::exists(pdf));

    // The module is placed only in the library folder, so success shows that location is searched.
    std::filesystem::copy_file(built.parent_path() / PL46_PDF_MODULE, lib / PL46_PDF_MODULE);
    const ExeRun installed = RunTool(arguments, {}, program);
    EXPECT_EQ(installed.code, 0) << installed.output;
    EXPECT_TRUE(std::filesystem::exists(pdf));
}

} // namespace
