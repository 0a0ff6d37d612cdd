#include "CliRun.h"
#include "ShellCommand.h"
#include "TempDir.h"

#include <cstdio>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>

using ::testing::HasSubstr;

namespace {

// Runs the built tool through the shell with its standard output redirected
// as given; what it writes on standard error comes back.
ShellResult RunWithOutput(const std::string& arguments, const std::string& redirect) {
    return RunShellCommand("{ '" + std::string(PL46_EXE) + "' " + arguments + " " + redirect +
                           "; } 2>&1");
}

TEST(CliOutput, AnOutputThatCannotBeWrittenIsAFailure) {
    TempDir dir;
    const std::string file = (dir / "a.L46").string();
    ASSERT_EQ(CliRun({"new", "-o", file}).code, 0);
    const char* const commands[] = {"show", "check", "report"};
    const char* const redirects[] = {">/dev/full", ">&-"};
    for (const char* command : commands) {
        for (const char* redirect : redirects) {
            const ShellResult run =
                RunWithOutput(std::string(command) + " '" + file + "'", redirect);
            EXPECT_EQ(run.code, 1) << command << " " << redirect;
            EXPECT_THAT(run.output, HasSubstr(std::string("pl46 ") + command +
                                              ": the output could not be written"))
                << command << " " << redirect;
        }
        const ShellResult fine =
            RunWithOutput(std::string(command) + " '" + file + "'", ">/dev/null");
        EXPECT_EQ(fine.code, 0) << command << ": " << fine.output;
    }
}

} // namespace
