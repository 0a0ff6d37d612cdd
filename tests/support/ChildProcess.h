#pragma once

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

// A program run as a child process for a test, one of its output streams
// (stdout or stderr) kept on a pipe, or on a terminal for a program that
// shows more there. Killed if still running at the end.
class ChildProcess {
  public:
    enum class Kept { kPipe, kTerminal };

    // `env` empty: the test's own environment. `errorFile` set: stderr goes
    // there, for a test that reads what the child told.
    ChildProcess(std::vector<std::string> args, int keptStream, std::vector<std::string> env = {},
                 Kept kept = Kept::kPipe, const std::string& errorFile = {}) {
        std::vector<char*> argv = Pointers(args);
        std::vector<char*> envp = Pointers(env);
        int fds[2];
        if (args.empty() || !(kept == Kept::kPipe ? ::pipe(fds) == 0 : OpenTerminal(fds))) {
            return;
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, fds[1], keptStream);
        posix_spawn_file_actions_addclose(&actions, fds[0]);
        posix_spawn_file_actions_addclose(&actions, fds[1]);
        if (!errorFile.empty()) {
            posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errorFile.c_str(),
                                             O_WRONLY | O_CREAT | O_TRUNC, 0644);
        }
        if (posix_spawn(&m_pid, argv[0], &actions, nullptr, argv.data(),
                        env.empty() ? environ : envp.data()) != 0) {
            m_pid = -1;
        }
        posix_spawn_file_actions_destroy(&actions);
        ::close(fds[1]);
        m_out = fds[0];
    }
    ~ChildProcess() {
        if (m_pid > 0) {
            ::kill(m_pid, SIGKILL);
            ::waitpid(m_pid, nullptr, 0);
        }
        if (m_out >= 0) {
            ::close(m_out);
        }
    }
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool Started() const { return m_pid > 0; }
    void Signal(int signal) const {
        if (m_pid > 0) {
            ::kill(m_pid, signal);
        }
    }

    // One line of the kept stream, without its line break; empty after `limit`.
    std::string ReadLine(std::chrono::milliseconds limit) {
        std::string line;
        char c = 0;
        while (Wait(limit) && ::read(m_out, &c, 1) == 1 && c != '\n') {
            line += c;
        }
        return line;
    }

    // Reads the kept stream to its end, which comes when the child ends, and
    // reaps it; its exit status, or -1 when it did not end within `limit`.
    int Finish(std::chrono::milliseconds limit) {
        if (m_pid <= 0) {
            return -1;
        }
        const auto until = std::chrono::steady_clock::now() + limit;
        char buffer[256];
        for (;;) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                until - std::chrono::steady_clock::now());
            if (left.count() <= 0 || !Wait(left)) {
                return -1;
            }
            const ssize_t n = ::read(m_out, buffer, sizeof buffer);
            if (n == 0 || (n < 0 && errno != EINTR)) {
                break;
            }
            if (n > 0) {
                output.append(buffer, static_cast<std::size_t>(n));
            }
        }
        int status = 0;
        ::waitpid(m_pid, &status, 0);
        m_pid = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    std::string output; // what Finish read

  private:
    // fds[0] the terminal's master side, read by the test; fds[1] its slave.
    static bool OpenTerminal(int fds[2]) {
        fds[0] = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
        if (fds[0] < 0 || ::grantpt(fds[0]) != 0 || ::unlockpt(fds[0]) != 0) {
            return false;
        }
        fds[1] = ::open(::ptsname(fds[0]), O_RDWR | O_NOCTTY);
        return fds[1] >= 0;
    }
    static std::vector<char*> Pointers(std::vector<std::string>& texts) {
        std::vector<char*> pointers;
        for (auto& t : texts) {
            pointers.push_back(t.data());
        }
        pointers.push_back(nullptr);
        return pointers;
    }
    bool Wait(std::chrono::milliseconds limit) const {
        pollfd pfd{m_out, POLLIN, 0};
        return m_out >= 0 && ::poll(&pfd, 1, static_cast<int>(limit.count())) > 0;
    }

    pid_t m_pid = -1;
    int m_out = -1;
};
