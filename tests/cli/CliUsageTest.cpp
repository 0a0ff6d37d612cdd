/*
 * Runs the command-line program through CliRun and checks how it handles its arguments. Each
 * mistake in a table of bad command lines must end with exit code 2, a first error line that
 * starts with the program name and names the wrong argument, a usage text on stderr, and nothing
 * on stdout. Each offered line speed must get through parsing and fail only later, at the port.
 * Each command's own help must reappear in the --help-all text, both its usage line and its option
 * lines.
 */
#include "CliRun.h"
#include "TempDir.h"
#include "comm/HLineSpeeds.h"

#include <filesystem>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sstream>

using ::testing::HasSubstr;
using ::testing::StartsWith;

namespace {

// Returns the text up to the first newline; with no newline, find gives npos and substr returns
// the whole text.
std::string FirstLine(const std::string& text) {
    return text.substr(0, text.find('\n'));
}

// The option lines ("  -x,--long ..." or "  --long ...") of a help text.
std::vector<std::string> OptionLines(const std::string& help) {
    std::vector<std::string> lines;
    std::istringstream in(help);
    for (std::string line; std::getline(in, line);) {
        // An option line is known by its two-space indent and a dash; the -h,--help line is
        // skipped, so it need not appear in the --help-all text.
        if (line.starts_with("  -") && !line.starts_with("  -h,--help")) {
            lines.push_back(line);
        }
    }
    return lines;
}

TEST(CliUsage, MistakesAreUsageErrorsThatNameTheArgument) {
    TempDir dir;
    const std::string out = (dir / "out.L46").string();
    const std::string pdf = (dir / "out.pdf").string();
    struct Case {
        std::vector<std::string> args;
        std::vector<std::string> named; // what the first line of the message names
    };
    // Short options are expected to be named by their long form in the message: -o as --output, -b
    // as --baud.
    const Case cases[] = {
        // an option nobody declared
        {{"new", "-o", out, "--colour"}, {"pl46 new:", "--colour"}},
        {{"upload", "--port", "/dev/null", "-o", out, "--speed", "9600"}, {"--speed"}},
        {{"--bogus"}, {"pl46:", "--bogus"}},
        // an option without its value
        {{"new", "-o"}, {"--output"}},
        {{"upload", "-o", out, "--port"}, {"--port"}},
        {{"download", "--port", "/dev/null", "a.L46", "--baud"}, {"--baud"}},
        {{"report", "a.L46", "--pdf"}, {"--pdf"}},
        // a value outside its set
        {{"upload", "--port", "/dev/null", "-o", out, "--baud", "1234"}, {"--baud", "1234"}},
        {{"download", "--port", "/dev/null", "--baud", "4000000", "a.L46"}, {"--baud", "4000000"}},
        {{"upload", "--port", "/dev/null", "-o", out, "-b", "9600x"}, {"--baud", "9600x"}},
        {{"report", "a.L46", "--pdf", pdf, "--paper", "a3"}, {"--paper", "a3"}},
        {{"new", "--type", "X", "-o", out}, {"--type", "X"}},
        {{"new", "-o", ""}, {"--output"}},
        // an argument nothing takes
        {{"check", "a.L46", "b.L46"}, {"pl46 check:", "b.L46"}},
        {{"ports", "extra"}, {"extra"}},
        {{"upload", "--port", "/dev/null", "-o", out, "stray"}, {"stray"}},
        {{"frobnicate"}, {"frobnicate"}},
    };
    for (const Case& c : cases) {
        const CliRun run(c.args);
        const std::string problem = FirstLine(run.err);
        // Exit code 2 marks a usage error; a failure after parsing is 1, as the line-speed test
        // expects.
        EXPECT_EQ(run.code, 2) << problem;
        EXPECT_THAT(problem, StartsWith("pl46")) << run.err;
        for (const std::string& name : c.named) {
            EXPECT_THAT(problem, HasSubstr(name)) << run.err;
        }
        EXPECT_THAT(run.err, HasSubstr("Usage: pl46")) << problem;
        EXPECT_EQ(run.out, "") << problem;
    }
    // No case may have created the output or PDF file: each mistake is caught before anything is
    // written, even where -o names a real path.
    EXPECT_FALSE(std::filesystem::exists(out));
    EXPECT_FALSE(std::filesystem::exists(pdf));
}

TEST(CliUsage, EveryOfferedLineSpeedIsTaken) {
    TempDir dir;
    const std::string missing = (dir / "no-such-port").string();
    for (const std::uint32_t rate : HLineSpeeds::kRates) {
        // Past the arguments, the transfer fails on the port: exit 1, not 2.
        const CliRun run({"upload", "--port", missing, "--baud", std::to_string(rate), "-o",
                          (dir / "x.L46").string()});
        // Exit 1 rather than 2 shows the rate passed argument parsing, so the missing port is the
        // only failure left.
        EXPECT_EQ(run.code, 1) << rate << ": " << run.err;
        EXPECT_THAT(run.err, HasSubstr("Port Open Error!")) << rate;
    }
}

TEST(CliUsage, HelpOfEveryCommandHoldsEachOptionOfThatCommand) {
    const CliRun all({"--help-all"});
    ASSERT_EQ(all.code, 0);
    for (const char* command : {"check", "new", "show", "report", "upload", "download", "ports"}) {
        const CliRun one({command, "--help"});
        ASSERT_EQ(one.code, 0) << command;
        // The usage line of the command heads its block.
        const std::string usage = FirstLine(one.out).substr(std::string("Usage: ").size());
        EXPECT_THAT(all.out, HasSubstr("\n" + usage + ":\n")) << command;
        for (const std::string& option : OptionLines(one.out)) {
            EXPECT_THAT(all.out, HasSubstr(option)) << command;
        }
    }
}

} // namespace
