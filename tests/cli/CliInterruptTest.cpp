#include "ChildProcess.h"
#include "FileTestUtil.h"
#include "RadioSimProcess.h"
#include "TempDir.h"
#include "params/HDefaultImages.h"

#include <chrono>
#include <csignal>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::StartsWith;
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

// Ctrl+C, `timeout` or `kill` (SIGTERM) and a closed terminal (SIGHUP) stop a
// download alike: at the next block, the port closed, saying how far it got.
class CliStopSignal : public ::testing::TestWithParam<int> {};

TEST_P(CliStopSignal, StopsTheDownloadAndNamesTheBackupAtOnce) {
    TempDir dir;
    const HImageBytes& image = *HDefaultImages::Find(HProductType::KH250S);
    const std::vector<std::uint8_t> radio(image.begin(), image.end());
    const auto file = dir / "radio.L46";
    WriteBytes(file, radio);
    RadioSimProcess sim({"--clone-mode", "-i", file.string()});
    ASSERT_FALSE(sim.Device().empty());
    const std::string home = dir.Path().string();
    const auto told = dir / "stderr.txt";
    ChildProcess pl46({PL46_EXE, "download", "--port", sim.Device(), file.string()}, STDOUT_FILENO,
                      {"XDG_DATA_HOME=" + home, "HOME=" + home}, ChildProcess::Kept::kPipe,
                      told.string());
    ASSERT_TRUE(pl46.Started());
    // Named as soon as it is kept, before the radio is written; a line held
    // in a buffer would come only at the end, or never.
    const std::string announced = "Backup of the radio's image: ";
    const std::string line = pl46.ReadLine(30s);
    ASSERT_THAT(line, StartsWith(announced));
    pl46.Signal(GetParam());
    EXPECT_EQ(pl46.Finish(10s), 1) << "not ended by the signal itself";
    const std::string backup = line.substr(announced.size());
    EXPECT_EQ(ReadBytes(backup), radio);

    const std::vector<std::uint8_t> bytes = ReadBytes(told);
    const std::string err(bytes.begin(), bytes.end());
    EXPECT_THAT(err, EndsWith("Transfer cancelled.\n"));
    // The port was closed: the simulator's session ends and it exits.
    EXPECT_EQ(sim.Finish(), 0);
    // Send and 104 ACKs; the mode change and written blocks follow.
    const std::size_t readOnly = 105;
    const auto received = sim.Received();
    EXPECT_LT(received.size(), readOnly + 1 + 104 * 132) << "stopped before the end";
    if (received.size() > readOnly) {
        EXPECT_THAT(err, HasSubstr("To restore it, download " + backup + "\n"));
    } else {
        EXPECT_THAT(err, HasSubstr("nothing was written to the radio"));
    }
}

INSTANTIATE_TEST_SUITE_P(Signals, CliStopSignal, ::testing::Values(SIGINT, SIGTERM, SIGHUP),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::string(info.param == SIGINT    ? "SIGINT"
                                                : info.param == SIGTERM ? "SIGTERM"
                                                                        : "SIGHUP");
                         });

} // namespace
