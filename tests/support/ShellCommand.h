#pragma once

#include <array>
#include <cstdio>
#include <string>
#include <sys/wait.h>

// What a shell command printed and how it ended.
struct ShellResult {
    int code = -1; // exit status; -1 when it did not exit normally or did not start
    std::string output;
};

// Runs a command line through /bin/sh and collects its standard output (add
// "2>&1" to the command for standard error too).
inline ShellResult RunShellCommand(const std::string& command) {
    ShellResult result;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return result;
    }
    std::array<char, 4096> buffer{};
    std::size_t got = 0;
    while ((got = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) {
        result.output.append(buffer.data(), got);
    }
    const int status = pclose(pipe);
    result.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}
