/*
 * Tests top-level command dispatch and the check command through CliRun. Help must list the
 * commands and exit 0, while no command or an unknown one exits 2. check exits 0 for a full-size
 * file, 1 for a short or missing one, and 2 for wrong arguments.
 */
#include "CliRun.h"
#include "FileTestUtil.h"
#include "TempDir.h"
#include "image/HMemoryImage.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using ::testing::HasSubstr;

namespace {

TEST(Cli, HelpListsCommandsAndUnknownCommandIsAUsageError) {
    CliRun help({"--help"});
    EXPECT_EQ(help.code, 0);
    EXPECT_THAT(help.out, HasSubstr("check"));
    for (const char* command : {"new ", "show ", "report "}) {
        // The two leading spaces and the trailing space match an indented entry of the command
        // list rather than the word somewhere in the text.
        EXPECT_THAT(help.out, HasSubstr(std::string("  ") + command)) << command;
    }

    // An empty argument list is a usage error, not help.
    CliRun none({});
    EXPECT_EQ(none.code, 2);

    CliRun unknown({"frobnicate"});
    EXPECT_EQ(unknown.code, 2);
    EXPECT_THAT(unknown.err, HasSubstr("unknown command 'frobnicate'"));
}

TEST(CliCheck, ReportsWhyAFileIsRefused) {
    TempDir dir;
    // A file of exactly kImageSize bytes, all 0x5A, passes check, while a file one byte shorter is
    // refused.
    WriteBytes(dir / "good.L46", std::vector<std::uint8_t>(kImageSize, 0x5A));
    WriteBytes(dir / "short.L46", std::vector<std::uint8_t>(kImageSize - 1, 0));
    struct Case {
        std::string path;
        int code;
        const char* text;
    };
    const Case cases[] = {
        {(dir / "good.L46").string(), 0, "ok: "},
        {(dir / "short.L46").string(), 1, "The File's format is invalid or not Supported"},
        {(dir / "missing.L46").string(), 1, "Problem opening file\nFile Name = "},
    };
    for (const Case& c : cases) {
        CliRun run({"check", c.path});
        EXPECT_EQ(run.code, c.code) << c.path;
        // Success text and errors go to different streams, so both are searched together.
        EXPECT_THAT(run.out + run.err, HasSubstr(c.text)) << c.path;
    }
}

TEST(CliCheck, UsageErrors) {
    for (const auto& args : std::vector<std::vector<std::string>>{
             {"check"}, {"check", "a", "b"}, {"check", "--bogus"}}) {
        CliRun run(args);
        EXPECT_EQ(run.code, 2);
        EXPECT_THAT(run.err, HasSubstr("Usage: pl46 check"));
    }
    CliRun help({"check", "--help"});
    EXPECT_EQ(help.code, 0);
    EXPECT_THAT(help.out, HasSubstr("Usage: pl46 check FILE"));
}

} // namespace
