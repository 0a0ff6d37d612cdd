// What a transfer tells where no terminal is (a pipe, a script's log): every
// instruction as a line and the progress as one line per tenth of each
// phase; --quiet keeps errors and the result, --verbose adds the diagnostic
// log's records. Also the log that INI_LOG.ini turns on.
#include "ChildProcess.h"
#include "CliRun.h"
#include "CommTestSupport.h"
#include "FileTestUtil.h"
#include "HDownloadCommand.h"
#include "RadioSimProcess.h"
#include "TempDir.h"
#include "comm/HPlCommonCommunication.h"
#include "params/HDefaultImages.h"

#include <chrono>
#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <regex>
#include <sstream>

using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::Not;
using namespace std::chrono_literals;

namespace {

// The lines of `text` that start with `prefix`.
std::vector<std::string> LinesStartingWith(const std::string& text, const std::string& prefix) {
    std::vector<std::string> found;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        // rfind starting at position 0 can only match at the very start, so this is a prefix test.
        if (line.rfind(prefix, 0) == 0) {
            found.push_back(line);
        }
    }
    return found;
}

// One line per tenth of the 104 blocks, at the first block that reaches it.
std::vector<std::string> TenthLines(const std::string& phase) {
    std::vector<std::string> lines;
    // Each pair is a block and the percent it first reaches, the whole part of block × 100 / 104.
    // Block 11 gives 1100 / 104 = 10.58, so 10 %, while block 10 gives only 9.6. Likewise block 31
    // gives 29.8 but block 32 gives 30.77, so 30 % first appears at block 32.
    for (const auto& [block, percent] : std::vector<std::pair<int, int>>{{11, 10},
                                                                         {21, 20},
                                                                         {32, 30},
                                                                         {42, 40},
                                                                         {52, 50},
                                                                         {63, 60},
                                                                         {73, 70},
                                                                         {84, 80},
                                                                         {94, 90},
                                                                         {104, 100}}) {
        lines.push_back(phase + " block " + std::to_string(block) + " of 104 (" +
                        std::to_string(percent) + " %)");
    }
    return lines;
}

std::string ReadText(const std::filesystem::path& path) {
    // A file that cannot be opened reads as an empty string, so a missing log shows up as failed
    // substring checks rather than an error.
    std::ifstream in(path);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A record of the diagnostic log: time, thread, level, channel, source.
const char* const kLogRecord = R"(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\.\d{3} \[[^\]]*\] L[1-6] C0 )";

TEST(CliOutputMode, UploadIntoAPipeShowsTheInstructionsAndProgressLines) {
    TempDir dir;
    // Off at first, as a radio is: the user must be told to switch it on.
    RadioSimProcess sim({});
    // An empty device name means the simulator made no port, so nothing could connect.
    ASSERT_FALSE(sim.Device().empty());
    const std::string home = dir.Path().string();
    const std::string file = (dir / "up.L46").string();
    // As `pl46 upload ... 2>&1 | cat` runs it.
    ChildProcess pl46({"/bin/sh", "-c",
                       std::string("exec \"$0\" upload --port \"$1\" -o \"$2\" 2>&1"), PL46_EXE,
                       sim.Device(), file},
                      STDOUT_FILENO, {"XDG_DATA_HOME=" + home, "HOME=" + home});
    // The child is a shell that execs pl46 with standard error joined to standard output, so
    // everything goes into a pipe with no terminal. The data home is the temporary folder, so the
    // backup is written there.
    ASSERT_TRUE(pl46.Started());
    // Finish waits up to 60 seconds for the exit code; on failure the captured output is printed.
    ASSERT_EQ(pl46.Finish(60s), 0) << pl46.output;
    const std::string& told = pl46.output;
    EXPECT_THAT(told, HasSubstr(std::string(HPlCommonCommunication::kStatusSwitchOn) + "\n"));
    EXPECT_THAT(told, HasSubstr("Now uploading\n"));
    EXPECT_EQ(LinesStartingWith(told, "Reading block"), TenthLines("Reading"));
    // Without a terminal, progress must never use carriage returns to redraw a line in place.
    EXPECT_THAT(told, Not(HasSubstr("\r")));
    EXPECT_THAT(told, HasSubstr("Backup of the radio's image: "));
    EXPECT_THAT(told, EndsWith("Upload Complete!\n"));
    EXPECT_EQ(sim.Finish(), 0);
}

TEST(CliOutputMode, QuietAndVerboseChangeOnlyWhatIsTold) {
    TempDir dir;
    ::setenv("XDG_DATA_HOME", (dir / "data").c_str(), 1);
    // The KH250S default image becomes the radio's contents, which the simulator serves in clone
    // mode from this file.
    const HImageBytes& image = *HDefaultImages::Find(KH250S);
    const std::string file = (dir / "radio.L46").string();
    WriteBytes(file, std::vector<std::uint8_t>(image.begin(), image.end()));
    const struct {
        const char* option;
        bool progress;
        bool records;
    } cases[] = {
        {"", true, false},
        {"--quiet", false, false},
        {"-q", false, false},
        {"--verbose", true, true},
        // After a verbose run the records stop: none leak into the next command.
        {"", true, false},
    };
    // Each case gets a fresh simulator, whose exit code is checked at the end of the case.
    for (const auto& c : cases) {
        RadioSimProcess sim({"--clone-mode", "-i", file});
        ASSERT_FALSE(sim.Device().empty());
        // The download command runs in-process with short pauses and its own streams, so standard
        // output and standard error are checked separately.
        HDownloadCommand command;
        command.SetTiming(ShortPauses());
        std::vector<std::string> args = {"--port", sim.Device(), file};
        // An empty option string means no option is added.
        if (*c.option != '\0') {
            args.push_back(c.option);
        }
        std::ostringstream out;
        std::ostringstream err;
        EXPECT_EQ(command.Run(args, out, err), 0) << c.option << err.str();
        EXPECT_THAT(out.str(), EndsWith("Download Complete! (written, not verified: --verify "
                                        "reads it back)\n"))
            << c.option;
        const std::string told = err.str();
        if (c.progress) {
            EXPECT_EQ(LinesStartingWith(told, "Reading block"), TenthLines("Reading")) << c.option;
            EXPECT_EQ(LinesStartingWith(told, "Writing block"), TenthLines("Writing")) << c.option;
            EXPECT_THAT(told, HasSubstr("Now uploading\n")) << c.option;
        }
        if (c.records) {
            EXPECT_TRUE(std::regex_search(told, std::regex(std::string(kLogRecord) + ".*FUNC_IN")))
                << c.option;
        } else {
            // Without --verbose, no log record may appear anywhere in standard error.
            EXPECT_FALSE(std::regex_search(told, std::regex(kLogRecord))) << c.option << told;
        }
        // With --quiet, standard error must be entirely empty; the result line still goes to
        // standard output, as checked above.
        if (!c.progress && !c.records) {
            EXPECT_EQ(told, "") << c.option;
        }
        EXPECT_EQ(sim.Finish(), 0);
    }
    ::unsetenv("XDG_DATA_HOME");
}

TEST(CliOutputMode, TheModeMayComeBeforeTheCommand) {
    TempDir dir;
    const std::string file = (dir / "new.L46").string();
    const struct {
        std::vector<std::string> args;
        int code;
        const char* told; // on stderr
    } cases[] = {
        // A transfer logs from its start, even when the port will not open.
        {{"-v", "upload", "--port", (dir / "no-such-port").string(), "-o", file}, 1, "FUNC_IN"},
        {{"--quiet", "new", "-o", file}, 0, ""},
        {{"-q", "new", "-o", file, "--force", "--verbose"}, 2, "--quiet excludes --verbose"},
    };
    // The mode option comes before the command, or both before and after it. The last case
    // combines -q with --verbose, which is a usage error with exit 2.
    for (const auto& c : cases) {
        const CliRun run(c.args);
        EXPECT_EQ(run.code, c.code) << c.args[0] << " " << c.args[1] << run.err;
        // An empty expectation means standard error must be empty, not merely lacking some text.
        if (*c.told == '\0') {
            EXPECT_EQ(run.err, "") << c.args[1];
        } else {
            EXPECT_THAT(run.err, HasSubstr(c.told)) << c.args[1];
        }
    }
}

TEST(CliOutputMode, AnIniLogInTheCurrentDirectoryTurnsTheLogOn) {
    TempDir dir;
    // The ini names the log file and sets a level; the tool must find it in its current directory.
    std::ofstream(dir / "INI_LOG.ini") << "[LOG_INFO]\nDEF_LOG_NAME=pl46.log\nLOG_LEVEL0=3\n";
    // The shell changes to the temporary folder before exec, since INI_LOG.ini is looked for in
    // the current directory.
    ChildProcess pl46(
        {"/bin/sh", "-c", "cd \"$1\" && exec \"$0\" new -o new.L46", PL46_EXE, dir.Path().string()},
        STDOUT_FILENO);
    ASSERT_TRUE(pl46.Started());
    ASSERT_EQ(pl46.Finish(10s), 0) << pl46.output;
    const std::string log = ReadText(dir / "pl46.log");
    // Both markers must be present, showing the log was opened and then closed.
    EXPECT_THAT(log, HasSubstr("The log output begins."));
    EXPECT_THAT(log, HasSubstr("The log output ended."));
}

} // namespace
