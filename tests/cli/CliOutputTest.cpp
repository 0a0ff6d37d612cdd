/*
 * Tests how the built tool reacts to outputs it cannot write, inputs it must refuse, and errors
 * nothing caught. Most cases run the real executable through the shell, so redirects such as
 * /dev/full or a closed standard output, pipes and device files reach it as they would for a user.
 * The last test calls HCliApp::Main directly with a PDF writer that throws. Exit code 1 marks a
 * failed command, except for diff, which follows diff(1).
 */
#include "CliRun.h"
#include "FileTestUtil.h"
#include "ShellCommand.h"
#include "TempDir.h"
#include "exchange/HChannelCsv.h"

#include <cstdio>
#include <filesystem>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sstream>
#include <stdexcept>
#include <string>

using ::testing::HasSubstr;

namespace {

// Runs the built tool through the shell with its standard output redirected
// as given; what it writes on standard error comes back.
ShellResult RunWithOutput(const std::string& arguments, const std::string& redirect) {
    // The tool path is single-quoted, so callers must quote their own arguments. The braces group
    // the tool with its redirect, so the outer 2>&1 collects standard error while standard output
    // goes wherever the redirect sends it.
    return RunShellCommand("{ '" + std::string(PL46_EXE) + "' " + arguments + " " + redirect +
                           "; } 2>&1");
}

TEST(CliOutput, AnOutputThatCannotBeWrittenIsAFailure) {
    TempDir dir;
    const std::string file = (dir / "a.L46").string();
    const std::string other = (dir / "b.L46").string();
    ASSERT_EQ(CliRun({"new", "-o", file}).code, 0);
    ASSERT_EQ(CliRun({"new", "--type", "KH350S", "-o", other}).code, 0);
    struct Case {
        std::string command;
        std::string arguments;
        int fine;   // the exit code when the output is taken
        int failed; // when it cannot be written
    };
    const Case cases[] = {
        {"show", "'" + file + "'", 0, 1},
        {"check", "'" + file + "'", 0, 1},
        {"report", "'" + file + "'", 0, 1},
        {"export", "'" + file + "'", 0, 1},
        {"ports", "", 0, 1},
        // diff(1)'s codes: different is 1, trouble is 2.
        {"diff", "'" + file + "' '" + other + "'", 1, 2},
    };
    // /dev/full opens but every write to it fails. >&- closes standard output, so every write to
    // it fails.
    const char* const redirects[] = {">/dev/full", ">&-"};
    for (const Case& c : cases) {
        for (const char* redirect : redirects) {
            const ShellResult run = RunWithOutput(c.command + " " + c.arguments, redirect);
            EXPECT_EQ(run.code, c.failed) << c.command << " " << redirect;
            EXPECT_THAT(run.output,
                        HasSubstr("pl46 " + c.command + ": the output could not be written"))
                << c.command << " " << redirect;
        }
        // The same command with its output discarded must succeed, which shows the failure above
        // came from the output alone. For diff, success is 1 because the two images differ.
        const ShellResult fine = RunWithOutput(c.command + " " + c.arguments, ">/dev/null");
        EXPECT_EQ(fine.code, c.fine) << c.command << ": " << fine.output;
    }
}

// The CSV may come from a file or a pipe; anything else, or more than a CSV
// can hold, is refused by name without reading it whole.
TEST(CliOutput, ImportReadsFilesAndPipesOfAtMostItsLimit) {
    TempDir dir;
    const std::string file = (dir / "a.L46").string();
    ASSERT_EQ(CliRun({"new", "--type", "KH350S", "-o", file}).code, 0);
    const std::string out = (dir / "y.L46").string();
    std::filesystem::create_directory(dir / "folder");
    const auto huge = dir / "huge.csv";
    // An empty file is extended to one byte past the limit, so the tool must refuse it by size
    // without reading it.
    WriteBytes(huge, {});
    std::filesystem::resize_file(huge, HChannelCsv::kMaxSize + 1);
    const std::string pl46 = "'" + std::string(PL46_EXE) + "'";
    const std::string import = pl46 + " import '" + file + "' ";
    const std::string limit = std::to_string(HChannelCsv::kMaxSize);
    struct Case {
        std::string command;
        int code;
        std::string message;
    };
    const Case cases[] = {
        {import + "'" + (dir / "folder").string() + "' -o '" + out + "'", 1,
         "pl46 import: " + (dir / "folder").string() + " is not a file"},
        {import + "/dev/zero -o '" + out + "'", 1, "pl46 import: /dev/zero is not a file"},
        {import + "'" + huge.string() + "' -o '" + out + "'", 1,
         "pl46 import: " + huge.string() + " holds more than " + limit + " bytes"},
        {"head -c " + std::to_string(HChannelCsv::kMaxSize + 1) + " /dev/zero | " + import +
             "/dev/stdin -o '" + out + "'",
         1, "pl46 import: /dev/stdin holds more than " + limit + " bytes"},
        {pl46 + " export '" + file + "' | " + import + "/dev/stdin -o '" + out + "'", 0, ""},
    };
    // Each command runs inside braces with 2>&1, so messages from either side of a pipe are
    // captured.
    for (const Case& c : cases) {
        const ShellResult run = RunShellCommand("{ " + c.command + "; } 2>&1");
        EXPECT_EQ(run.code, c.code) << c.command << "\n" << run.output;
        EXPECT_THAT(run.output, HasSubstr(c.message)) << c.command;
        // Only the successful case may create the output; every refused input leaves none.
        EXPECT_EQ(std::filesystem::exists(out), c.code == 0) << c.command;
    }
    // Export piped into import round-trips the channels, so the imported file equals the original
    // byte for byte.
    EXPECT_EQ(ReadBytes(out), ReadBytes(file));
}

// The tool's last guard: whatever a command throws ends in a message and exit 1.
TEST(CliOutput, AnUnexpectedErrorIsReportedNotFatal) {
    TempDir dir;
    const std::string file = (dir / "a.L46").string();
    ASSERT_EQ(CliRun({"new", "-o", file}).code, 0);
    const std::vector<std::string> args = {"report", file, "--pdf", (dir / "a.pdf").string()};
    struct Case {
        const char* name;
        HReportCommand::PdfWriter writer;
        const char* message;
    };
    const Case cases[] = {
        {"std_exception",
         [](const HReportLayout&, const std::string&, HReportCommand::Paper) -> std::string {
             // The message carries a control character, and the expected text has it written out
             // as \x1B rather than raw.
             throw std::runtime_error("drawing\033[2J failed");
         },
         "pl46: stopped by an unexpected error: drawing\\x1B[2J failed\n"},
        {"anything_else",
         [](const HReportLayout&, const std::string&, HReportCommand::Paper) -> std::string {
             // A thrown int carries no message, so only the generic line is expected.
             throw 42;
         },
         "pl46: stopped by an unexpected error\n"},
    };
    for (const Case& c : cases) {
        std::ostringstream out;
        std::ostringstream err;
        // The throw must not escape Main; it returns 1 and writes only the expected line to err.
        EXPECT_EQ(HCliApp::Main(args, c.writer, out, err), 1) << c.name;
        EXPECT_EQ(err.str(), c.message) << c.name;
    }
}

} // namespace
