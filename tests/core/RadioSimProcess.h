#pragma once

#include "TempDir.h"

#include <cerrno>
#include <csignal>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

// The simulated radio as a child process for one session. It saves its image
// and the bytes it received in a private folder; Finish waits until it has
// ended (the port must be closed first) and reads both.
class RadioSimProcess {
  public:
    explicit RadioSimProcess(std::vector<std::string> options) {
        std::vector<std::string> args = {PL46_RADIOSIM, "--once",   "-o",
                                         Output(),      "--rx-log", RxLog()};
        args.insert(args.end(), options.begin(), options.end());
        std::vector<char*> argv;
        for (auto& a : args) {
            argv.push_back(a.data());
        }
        argv.push_back(nullptr);
        int pipeFds[2];
        if (::pipe(pipeFds) != 0) {
            return;
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
        posix_spawn_file_actions_addclose(&actions, pipeFds[1]);
        if (posix_spawn(&m_pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) {
            m_pid = -1;
        }
        posix_spawn_file_actions_destroy(&actions);
        ::close(pipeFds[1]);
        m_out = pipeFds[0];
        m_device = ReadLine();
    }
    ~RadioSimProcess() {
        if (m_pid > 0) {
            ::kill(m_pid, SIGKILL);
            ::waitpid(m_pid, nullptr, 0);
        }
        if (m_out >= 0) {
            ::close(m_out);
        }
    }
    RadioSimProcess(const RadioSimProcess&) = delete;
    RadioSimProcess& operator=(const RadioSimProcess&) = delete;

    // The pseudo-terminal to open; empty when the simulator did not start.
    const std::string& Device() const { return m_device; }

    // Waits (at most 10 s) for the simulator to end; its exit status, or -1.
    int Finish() {
        if (m_pid <= 0) {
            return -1;
        }
        // Its end closes the pipe; that is what we wait for.
        char buffer[256];
        for (;;) {
            pollfd pfd{m_out, POLLIN, 0};
            if (::poll(&pfd, 1, 10000) <= 0) {
                return -1;
            }
            const ssize_t n = ::read(m_out, buffer, sizeof buffer);
            if (n == 0 || (n < 0 && errno != EINTR)) {
                break;
            }
        }
        int status = 0;
        ::waitpid(m_pid, &status, 0);
        m_pid = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    std::vector<std::uint8_t> Image() const { return ReadAll(Output()); }
    std::vector<std::uint8_t> Received() const { return ReadAll(RxLog()); }

  private:
    std::string Output() const { return (m_dir / "radio.l46").string(); }
    std::string RxLog() const { return (m_dir / "rx.bin").string(); }

    static std::vector<std::uint8_t> ReadAll(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    std::string ReadLine() {
        std::string line;
        char c = 0;
        while (m_out >= 0) {
            pollfd pfd{m_out, POLLIN, 0};
            if (::poll(&pfd, 1, 5000) <= 0 || ::read(m_out, &c, 1) != 1 || c == '\n') {
                break;
            }
            line += c;
        }
        return line;
    }

    TempDir m_dir;
    pid_t m_pid = -1;
    int m_out = -1;
    std::string m_device;
};
