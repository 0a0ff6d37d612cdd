/*
 * Drives the pl46 command line through CliRun, which gives the exit code, standard output and
 * standard error, and through a shell for pipelines. Each test runs against a folder holding the
 * default KH350S image as a.L46. The tests check that export, import, set, diff and show
 * round-trip data files, refuse bad input without writing, keep the overwrite rule and use
 * standard streams for "-". A parameterized suite checks the exit codes for usage mistakes.
 */
#include "CliRun.h"
#include "FileTestUtil.h"
#include "ShellCommand.h"
#include "TempDir.h"
#include "params/HDefaultImages.h"

#include <filesystem>
#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

using ::testing::HasSubstr;
using Bytes = std::vector<std::uint8_t>;

namespace {

// Reads in binary so CRLF line ends stay as written. A file that cannot be opened gives an empty
// string.
std::string ReadText(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

void WriteText(const std::filesystem::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// A folder holding the default KH350S image as a.L46.
class CliExchangeTest : public ::testing::Test {
  protected:
    // Each test gets a fresh copy, since some tests rewrite a in place.
    void SetUp() override {
        const HImageBytes& image = *HDefaultImages::Find(HProductType::KH350S);
        WriteBytes(a, Bytes(image.begin(), image.end()));
    }

    TempDir dir;
    // Declared after dir, so dir already exists when this path is built from it.
    const std::string a = (dir / "a.L46").string();
};

TEST_F(CliExchangeTest, ExportThenImportGivesTheSameFile) {
    const std::string csv = (dir / "a.csv").string();
    ASSERT_EQ(CliRun({"export", a, "-o", csv}).code, 0);
    // Without -o, or with -o -, the same records go to standard output with LF line ends.
    std::string lf = ReadText(csv);
    // Drops the CR of each CRLF pair: "x\r\ny" becomes "x\ny". Searching again from at is safe
    // because at now holds the LF.
    for (std::size_t at = lf.find("\r\n"); at != std::string::npos; at = lf.find("\r\n", at)) {
        lf.erase(at, 1);
    }
    for (const auto& args : {std::vector<std::string>{"export", a},
                             std::vector<std::string>{"export", a, "-o", "-"}}) {
        const CliRun toOut(args);
        EXPECT_EQ(toOut.code, 0);
        EXPECT_EQ(toOut.out, lf);
    }
    // "-" must mean standard output, not a file named "-" in the current directory.
    EXPECT_FALSE(std::filesystem::exists("-"));

    const std::string b = (dir / "b.L46").string();
    const CliRun run({"import", a, csv, "-o", b});
    ASSERT_EQ(run.code, 0) << run.err;
    // Importing a's own export onto a must change no byte, and diff must then report nothing.
    EXPECT_EQ(ReadBytes(b), ReadBytes(a));
    const CliRun same({"diff", a, b});
    EXPECT_EQ(same.code, 0);
    EXPECT_EQ(same.out, "");
}

TEST_F(CliExchangeTest, OneEditedNameIsOneDifference) {
    std::string csv = CliRun({"export", a}).out;
    const std::string row = "\nINTL,13,09,CALLING,";
    ASSERT_NE(csv.find(row), std::string::npos);
    // The row starts with the newline, so only a whole record for INTL channel 13 matches.
    csv.replace(csv.find(row), row.size(), "\nINTL,13,09,HAIL/CALL,");
    WriteText(dir / "edited.csv", csv);
    const std::string b = (dir / "b.L46").string();
    ASSERT_EQ(CliRun({"import", a, (dir / "edited.csv").string(), "-o", b}).code, 0);

    // One line naming the field; the stored name length follows the name.
    const CliRun diff({"diff", a, b});
    EXPECT_EQ(diff.code, 1);
    EXPECT_EQ(diff.out, "intl.13.name: \"CALLING\" -> \"HAIL/CALL\"\n");

    const CliRun json({"diff", "--json", a, b});
    EXPECT_EQ(json.code, 1);
    EXPECT_EQ(json.out, "[\n  {\"key\": \"intl.13.name\", \"group\": \"intl\", \"channel\": 13, "
                        "\"setting\": \"name\", \"a\": \"CALLING\", \"b\": \"HAIL/CALL\"}\n]\n");
    // Equal files give an empty JSON array and exit code 0; differing files give code 1.
    const CliRun same({"diff", "--json", a, a});
    EXPECT_EQ(same.code, 0);
    EXPECT_EQ(same.out, "[]\n");
}

TEST_F(CliExchangeTest, RefusedImportNamesLineAndColumnAndWritesNothing) {
    WriteText(dir / "bad.csv", "Group,Index,Name\r\nUSA,9,SAFE\r\nUSA,90,X\r\n");
    const std::string b = (dir / "b.L46").string();
    const CliRun run({"import", a, (dir / "bad.csv").string(), "-o", b});
    EXPECT_EQ(run.code, 1);
    EXPECT_THAT(run.err, HasSubstr("bad.csv: line 3, column Index: \"90\" is refused: group USA "
                                   "has channels 0 to 80"));
    EXPECT_THAT(run.err, HasSubstr("Nothing was written."));
    // A refused import creates no output file at all.
    EXPECT_FALSE(std::filesystem::exists(b));
}

TEST_F(CliExchangeTest, OutputsFollowTheOverwriteRuleOfNew) {
    const std::string csv = (dir / "a.csv").string();
    const std::string b = (dir / "b.L46").string();
    WriteText(csv, "Group,Index,Name\r\nUSA,9,HARBOUR\r\n");
    // A file already at the output path must survive the refused import unchanged.
    WriteText(b, "keep");
    const CliRun refused({"import", a, csv, "-o", b});
    EXPECT_EQ(refused.code, 1);
    EXPECT_THAT(refused.err, HasSubstr("pl46 import: " + b + " already exists; use --force"));
    EXPECT_EQ(ReadText(b), "keep");
    const CliRun forced({"import", a, csv, "-o", b, "--force"});
    ASSERT_EQ(forced.code, 0) << forced.err;
    // The CSV holds only Group, Index and Name, so the number "06" shown here is not taken from
    // it.
    EXPECT_THAT(CliRun({"show", b}).out, HasSubstr("usa.9: used=1 number=\"06\" name=\"HARBOUR\""));

    const CliRun exportRefused({"export", a, "-o", b});
    EXPECT_EQ(exportRefused.code, 1);
    EXPECT_THAT(exportRefused.err, HasSubstr("already exists"));
}

TEST_F(CliExchangeTest, SetReplacesTheFileOrWritesAnother) {
    // Without -o, set rewrites a itself and accepts several assignments in one call.
    const CliRun inPlace({"set", a, "dsc.mmsi=366123456", "same.1=024031"});
    ASSERT_EQ(inPlace.code, 0) << inPlace.err;
    const std::string listing = CliRun({"show", a}).out;
    EXPECT_THAT(listing, HasSubstr("\ndsc.mmsi: 366123456\n"));
    EXPECT_THAT(listing, HasSubstr("\nsame.1: 024031\n"));

    const std::string b = (dir / "b.L46").string();
    const Bytes before = ReadBytes(a);
    ASSERT_EQ(CliRun({"set", a, "atis.code=9123456789", "-o", b}).code, 0);
    // With -o, a stays as it was and only b gets the new ATIS code.
    EXPECT_EQ(ReadBytes(a), before);
    const CliRun diff({"diff", a, b});
    EXPECT_EQ(diff.code, 1);
    EXPECT_THAT(diff.out, HasSubstr("atis.code: 0000000000 -> 9123456789\n"));
}

TEST_F(CliExchangeTest, SetRefusesAShortMMSIAndWritesNothing) {
    const Bytes before = ReadBytes(a);
    // The first assignment is valid, yet an 8-digit MMSI refuses the whole call and a keeps its
    // bytes.
    const CliRun run({"set", a, "same.2=123456", "dsc.mmsi=36612345"});
    EXPECT_EQ(run.code, 1);
    EXPECT_THAT(run.err, HasSubstr("dsc.mmsi: \"36612345\" is refused: the value must be exactly "
                                   "9 digits 0-9"));
    EXPECT_EQ(ReadBytes(a), before);
}

// The shell pipeline of the help: export to standard output, import from
// standard input, with a name a spreadsheet would take for a formula.
TEST_F(CliExchangeTest, ExportPipedIntoImportGivesTheSameFile) {
    const std::string plus = (dir / "plus.L46").string();
    // LF line ends and a name starting with '+' are both accepted by import as given.
    WriteText(dir / "plus.csv", "Group,Index,Name\nUSA,9,+A1*100\n");
    ASSERT_EQ(CliRun({"import", a, (dir / "plus.csv").string(), "-o", plus}).code, 0);
    const std::string out = (dir / "out.L46").string();
    // Paths are single-quoted for the shell. The exit code is the import's, and 2>&1 applies to
    // the import only, so empty output means the import printed nothing.
    const ShellResult run =
        RunShellCommand(std::string(PL46_EXE) + " export '" + plus + "' -o - | " + PL46_EXE +
                        " import '" + plus + "' - -o '" + out + "' 2>&1");
    ASSERT_EQ(run.code, 0) << run.output;
    EXPECT_EQ(run.output, "");
    EXPECT_EQ(ReadBytes(out), ReadBytes(plus));
    EXPECT_THAT(CliRun({"show", out}).out,
                HasSubstr("usa.9: used=1 number=\"06\" name=\"+A1*100\""));
}

// A real spreadsheet opens the export and saves it again: numbers lose their
// zeros ("06" as 6, 156.3000 as 156.3), and the names marked as text lose
// their mark. Gnumeric's ssconvert plays the spreadsheet, with "," and with
// ";" as the separator.
TEST_F(CliExchangeTest, AnExportSavedByASpreadsheetImportsToTheSameFile) {
    if (RunShellCommand("command -v ssconvert >/dev/null").code != 0) {
        GTEST_SKIP() << "ssconvert (gnumeric) is not installed";
    }
    const std::string plus = (dir / "plus.L46").string();
    // "007" is a name a spreadsheet would read as the number 7.
    WriteText(dir / "plus.csv", "Group,Index,Name\nUSA,9,+A1*100\nINTL,5,007\n");
    ASSERT_EQ(CliRun({"import", a, (dir / "plus.csv").string(), "-o", plus}).code, 0);
    const std::string csv = (dir / "export.csv").string();
    ASSERT_EQ(CliRun({"export", plus, "-o", csv}).code, 0);
    const std::string sheet = (dir / "sheet.gnumeric").string();
    ASSERT_EQ(RunShellCommand("ssconvert '" + csv + "' '" + sheet + "' 2>&1").code, 0);
    // Saves the same sheet once with each separator, so import must detect ";" as well as ",".
    for (const std::string separator : {",", ";"}) {
        const std::string saved = (dir / ("saved" + separator + ".csv")).string();
        const ShellResult save =
            RunShellCommand("ssconvert -T Gnumeric_stf:stf_assistant -O 'separator=" + separator +
                            "' '" + sheet + "' '" + saved + "' 2>&1");
        ASSERT_EQ(save.code, 0) << save.output;
        // Confirms the spreadsheet really dropped the zeros: the number "06" comes back as 6.
        ASSERT_THAT(ReadText(saved), HasSubstr("\nUSA" + separator + "9" + separator + "6" +
                                               separator + "+A1*100" + separator));
        const std::string out = (dir / "out.L46").string();
        // --force is needed because out.L46 is already there from the first separator.
        const CliRun run({"import", plus, saved, "-o", out, "--force"});
        ASSERT_EQ(run.code, 0) << run.err;
        EXPECT_EQ(ReadBytes(out), ReadBytes(plus)) << separator;
    }
}

TEST_F(CliExchangeTest, DashReadsAndWritesDataFilesOnStandardStreams) {
    const std::string image = ReadText(a);
    // CliInput feeds the image as standard input; the listing must match reading the file itself.
    const CliRun show({"show", "-"}, CliInput{image});
    ASSERT_EQ(show.code, 0) << show.err;
    EXPECT_EQ(show.out, CliRun({"show", a}).out);

    const CliRun csv({"export", a});
    // Both the data file and the CSV ask for standard input, which is refused with code 1.
    const CliRun imported({"import", "-", "-", "-o", "-"}, CliInput{image});
    EXPECT_EQ(imported.code, 1);
    EXPECT_THAT(imported.err, HasSubstr("standard input can be read for one argument only"));

    // The CSV comes on standard input and the data file goes to standard output, giving a's exact
    // bytes.
    const CliRun toOut({"import", a, "-", "-o", "-"}, CliInput{csv.out});
    ASSERT_EQ(toOut.code, 0) << toOut.err;
    EXPECT_EQ(toOut.out, image);

    // One byte short: 13311 read against the 13312 a data file must hold.
    const CliRun shortInput({"report", "-"}, CliInput{image.substr(1)});
    EXPECT_EQ(shortInput.code, 1);
    EXPECT_THAT(shortInput.err,
                HasSubstr("standard input holds 13311 bytes; a data file holds exactly 13312"));
}

TEST_F(CliExchangeTest, ChirpExportImportsBackAndInvalidRowsNeedSkipping) {
    WriteText(dir / "marine.csv", "Location,Name,Frequency,Duplex,Offset,Tone,Mode,Skip,Power\r\n"
                                  "16,Distress,156.800,,0,,FM,,High\r\n"
                                  "20,Port ops,161.600,-,4.6,,FM,S,Low\r\n"
                                  "99,2m calling,146.520,,0,,FM,,High\r\n");
    const std::string b = (dir / "b.L46").string();
    const CliRun refused({"import", a, (dir / "marine.csv").string(), "-o", b});
    EXPECT_EQ(refused.code, 1);
    EXPECT_THAT(refused.err, HasSubstr("marine.csv: line 4: RX 146.520000 or TX 146.520000 MHz is "
                                       "outside the radio's band"));
    EXPECT_THAT(refused.err,
                HasSubstr("Nothing was written. Add --skip-invalid to import the other rows."));
    EXPECT_FALSE(std::filesystem::exists(b));

    // With --skip-invalid, the bad row is still reported on standard error but the import exits 0.
    const CliRun skipped({"import", a, (dir / "marine.csv").string(), "-o", b, "--skip-invalid"});
    ASSERT_EQ(skipped.code, 0) << skipped.err;
    EXPECT_THAT(skipped.err, HasSubstr("line 4: RX 146.520000"));
    EXPECT_THAT(skipped.err, HasSubstr("; skipped"));
    const std::string listing = CliRun({"show", b}).out;
    // Valid rows fill exp channels 0 and 1 in file order. Location 20 becomes the number "020" and
    // the name is uppercased, as "Port ops" becomes "PORT OPS".
    EXPECT_THAT(listing, HasSubstr("exp.0: used=1 members=1,1,1 number=\"016\" name=\"DISTRESS\""));
    EXPECT_THAT(listing, HasSubstr("exp.1: used=1 members=1,1,1 number=\"020\" name=\"PORT OPS\""));

    const CliRun chirp({"export", b, "--format", "chirp"});
    ASSERT_EQ(chirp.code, 0) << chirp.err;
    EXPECT_THAT(chirp.out, HasSubstr("\n20,PORT OPS,161.600000,-,4.600000,"));
    // Importing the CHIRP export onto a must rebuild b byte for byte.
    const CliRun back({"import", a, "-", "-o", (dir / "c.L46").string()}, CliInput{chirp.out});
    ASSERT_EQ(back.code, 0) << back.err;
    EXPECT_EQ(ReadBytes((dir / "c.L46").string()), ReadBytes(b));
}

// PrintTo makes gtest show the case by its name instead of its bytes.
struct UsageCase {
    const char* name;
    std::vector<std::string> args;
    int code;
    friend void PrintTo(const UsageCase& c, std::ostream* os) { *os << c.name; }
};

class CliExchangeUsage : public ::testing::TestWithParam<UsageCase> {};

// Only the exit code is checked; the error text is printed when it differs.
TEST_P(CliExchangeUsage, ExitCode) {
    const CliRun run(GetParam().args);
    EXPECT_EQ(run.code, GetParam().code) << run.err;
}

// diff uses diff(1)'s codes: 2 for trouble of any kind.
INSTANTIATE_TEST_SUITE_P(
    Commands, CliExchangeUsage,
    testing::Values(UsageCase{"export_without_file", {"export"}, 2},
                    UsageCase{"export_unknown_option", {"export", "x.L46", "--csv"}, 2},
                    UsageCase{"import_without_output", {"import", "x.L46", "x.csv"}, 2},
                    UsageCase{"import_one_file", {"import", "x.L46", "-o", "y.L46"}, 2},
                    UsageCase{"set_without_assignment", {"set", "x.L46"}, 2},
                    UsageCase{"diff_one_file", {"diff", "x.L46"}, 2},
                    UsageCase{
                        "diff_missing_files", {"diff", "/nonexistent/a", "/nonexistent/b"}, 2},
                    UsageCase{"export_unknown_format", {"export", "x.L46", "--format", "xml"}, 2},
                    UsageCase{"set_help", {"set", "--help"}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
