#include "CliRun.h"
#include "TempDir.h"

#include <array>
#include <cstdio>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>
#include <sys/wait.h>

using ::testing::HasSubstr;

namespace {

struct ShellRun {
    int code = -1;
    std::string err;
};

// Runs the built tool through the shell with its standard output redirected
// as given; what it writes on standard error comes back.
ShellRun RunWithOutput(const std::string& arguments, const std::string& redirect) {
    const std::string shell =
        "{ '" + std::string(PL46_EXE) + "' " + arguments + " " + redirect + "; } 2>&1";
    ShellRun run;
    FILE* pipe = popen(shell.c_str(), "r");
    if (pipe == nullptr) {
        return run;
    }
    std::array<char, 4096> buffer{};
    std::size_t got = 0;
    while ((got = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) {
        run.err.append(buffer.data(), got);
    }
    const int status = pclose(pipe);
    run.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

TEST(CliOutput, AnOutputThatCannotBeWrittenIsAFailure) {
    TempDir dir;
    const std::string file = (dir / "a.L46").string();
    ASSERT_EQ(CliRun({"new", "-o", file}).code, 0);
    const char* const commands[] = {"show", "check", "report"};
    const char* const redirects[] = {">/dev/full", ">&-"};
    for (const char* command : commands) {
        for (const char* redirect : redirects) {
            const ShellRun run = RunWithOutput(std::string(command) + " '" + file + "'", redirect);
            EXPECT_EQ(run.code, 1) << command << " " << redirect;
            EXPECT_THAT(run.err, HasSubstr(std::string("pl46 ") + command +
                                           ": the output could not be written"))
                << command << " " << redirect;
        }
        const ShellRun fine = RunWithOutput(std::string(command) + " '" + file + "'", ">/dev/null");
        EXPECT_EQ(fine.code, 0) << command << ": " << fine.err;
    }
}

} // namespace
