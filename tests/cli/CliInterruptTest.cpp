#include "FileTestUtil.h"
#include "RadioSimProcess.h"
#include "TempDir.h"

#include <chrono>
#include <csignal>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <thread>

using ::testing::HasSubstr;
using namespace std::chrono_literals;

namespace {

// The real pl46 program in a child process, with its error stream kept.
class Pl46Process {
  public:
    explicit Pl46Process(std::vector<std::string> args, const std::string& dataHome) {
        args.insert(args.begin(), PL46_EXE);
        std::vector<char*> argv;
        for (auto& a : args) {
            argv.push_back(a.data());
        }
        argv.push_back(nullptr);
        std::vector<std::string> env = {"XDG_DATA_HOME=" + dataHome, "HOME=" + dataHome};
        std::vector<char*> envp;
        for (auto& e : env) {
            envp.push_back(e.data());
        }
        envp.push_back(nullptr);
        int fds[2];
        if (::pipe(fds) != 0) {
            return;
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, fds[1], STDERR_FILENO);
        posix_spawn_file_actions_addclose(&actions, fds[0]);
        posix_spawn_file_actions_addclose(&actions, fds[1]);
        if (posix_spawn(&m_pid, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0) {
            m_pid = -1;
        }
        posix_spawn_file_actions_destroy(&actions);
        ::close(fds[1]);
        m_err = fds[0];
    }
    ~Pl46Process() {
        if (m_pid > 0) {
            ::kill(m_pid, SIGKILL);
            ::waitpid(m_pid, nullptr, 0);
        }
        if (m_err >= 0) {
            ::close(m_err);
        }
    }
    Pl46Process(const Pl46Process&) = delete;
    Pl46Process& operator=(const Pl46Process&) = delete;

    void Signal(int signal) const { ::kill(m_pid, signal); }

    // Reads its error stream to the end (at most `limit`); its exit status, or -1.
    int Finish(std::chrono::milliseconds limit) {
        const auto until = std::chrono::steady_clock::now() + limit;
        char buffer[256];
        for (;;) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                until - std::chrono::steady_clock::now());
            pollfd pfd{m_err, POLLIN, 0};
            if (left.count() <= 0 || ::poll(&pfd, 1, static_cast<int>(left.count())) <= 0) {
                return -1;
            }
            const ssize_t n = ::read(m_err, buffer, sizeof buffer);
            if (n <= 0) {
                break;
            }
            err.append(buffer, static_cast<std::size_t>(n));
        }
        int status = 0;
        ::waitpid(m_pid, &status, 0);
        m_pid = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    std::string err;

  private:
    pid_t m_pid = -1;
    int m_err = -1;
};

TEST(CliInterrupt, CtrlCStopsTheUploadAndClosesThePort) {
    TempDir dir;
    // At 9600 baud the upload takes about 15 s, long enough to interrupt.
    RadioSimProcess sim({"--clone-mode", "--baud", "9600"});
    ASSERT_FALSE(sim.Device().empty());
    const auto file = dir / "up.L46";
    Pl46Process pl46({"upload", "--port", sim.Device(), "-o", file.string()}, dir.Path().string());
    std::this_thread::sleep_for(1500ms);
    pl46.Signal(SIGINT);
    EXPECT_EQ(pl46.Finish(5s), 1) << pl46.err;
    EXPECT_THAT(pl46.err, HasSubstr("Stopped after "));
    EXPECT_THAT(pl46.err, HasSubstr("Transfer cancelled."));
    EXPECT_FALSE(std::filesystem::exists(file));
    // The port was closed: the simulator's session ends and it exits.
    EXPECT_EQ(sim.Finish(), 0);
    const auto received = sim.Received();
    ASSERT_GE(received.size(), 2u);
    EXPECT_LT(received.size(), 105u) << "stopped before the end";
}

} // namespace
