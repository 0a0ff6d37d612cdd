#include "ChildProcess.h"
#include "RadioSimProcess.h"
#include "TempDir.h"

#include <chrono>
#include <csignal>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

using ::testing::HasSubstr;
using namespace std::chrono_literals;

namespace {

TEST(CliInterrupt, CtrlCStopsTheUploadAndClosesThePort) {
    TempDir dir;
    // At 9600 baud the upload takes about 15 s, long enough to interrupt.
    RadioSimProcess sim({"--clone-mode", "--baud", "9600"});
    ASSERT_FALSE(sim.Device().empty());
    const auto file = dir / "up.L46";
    const std::string home = dir.Path().string();
    // On a terminal the upload shows the radio's instructions: the first line
    // comes once the radio answered, so the transfer is under way.
    ChildProcess pl46({PL46_EXE, "upload", "--port", sim.Device(), "-o", file.string()},
                      STDERR_FILENO, {"XDG_DATA_HOME=" + home, "HOME=" + home},
                      ChildProcess::Kept::kTerminal);
    ASSERT_TRUE(pl46.Started());
    ASSERT_THAT(pl46.ReadLine(10s), HasSubstr("Now uploading"));
    pl46.Signal(SIGINT);
    EXPECT_EQ(pl46.Finish(5s), 1) << pl46.output;
    EXPECT_THAT(pl46.output, HasSubstr("Stopped after "));
    EXPECT_THAT(pl46.output, HasSubstr("Transfer cancelled."));
    EXPECT_FALSE(std::filesystem::exists(file));
    // The port was closed: the simulator's session ends and it exits.
    EXPECT_EQ(sim.Finish(), 0);
    const auto received = sim.Received();
    ASSERT_GE(received.size(), 2u);
    EXPECT_LT(received.size(), 105u) << "stopped before the end";
}

} // namespace
