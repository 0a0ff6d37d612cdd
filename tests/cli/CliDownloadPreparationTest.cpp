// pl46 download must send a data file's settings as the window does: the
// window decodes the file on opening and encodes it before the download, so
// derived settings are computed, not taken as the file happens to hold them.
#include "CommTestSupport.h"
#include "FileTestUtil.h"
#include "HDownloadCommand.h"
#include "RadioSimProcess.h"
#include "ScriptedPrompts.h"
#include "StaleCurrentGroupFiles.h"
#include "TempDir.h"
#include "document/CPL46Doc.h"

#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>
#include <sstream>

namespace {

using Bytes = std::vector<std::uint8_t>;

HImageBytes ImageOf(const Bytes& bytes) {
    HImageBytes image{};
    std::copy(bytes.begin(), bytes.end(), image.begin());
    return image;
}

class CliDownloadPreparationTest : public ::testing::Test {
  protected:
    void SetUp() override { ::setenv("XDG_DATA_HOME", (dir / "data").c_str(), 1); }
    void TearDown() override { ::unsetenv("XDG_DATA_HOME"); }

    // Downloads the file into a fresh simulated radio holding the default
    // image; what the radio holds afterwards.
    Bytes RadioAfterDownload(const std::string& file) {
        const auto start = *HDefaultImages::Find(HProductType::KH250S);
        WriteBytes(dir / "radio.l46", Bytes(start.begin(), start.end()));
        RadioSimProcess sim({"--clone-mode", "-i", (dir / "radio.l46").string()});
        HDownloadCommand command;
        command.SetTiming(ShortPauses());
        std::ostringstream out;
        std::ostringstream err;
        EXPECT_EQ(command.Run({"--port", sim.Device(), file}, out, err), 0) << err.str();
        EXPECT_EQ(sim.Finish(), 0);
        return sim.Image();
    }

    TempDir dir;
};

TEST_F(CliDownloadPreparationTest, SendsTheSameBytesAsTheWindow) {
    for (const StaleCurrentGroupCase& c : kStaleCurrentGroupCases) {
        SCOPED_TRACE(c.name);
        const HImageBytes image = StaleCurrentGroupImage(c);
        const auto file = (dir / "file.L46").string();
        WriteBytes(file, Bytes(image.begin(), image.end()));

        // The window: open the file; the transfer takes the encoded settings.
        ScriptedPrompts prompts;
        CPL46Doc doc(prompts, dir.Path());
        ASSERT_TRUE(doc.LoadFile(file));
        const HImageBytes encoded = doc.Encode();
        const auto windowFile = (dir / "window.L46").string();
        WriteBytes(windowFile, Bytes(encoded.begin(), encoded.end()));

        const Bytes fromCommandLine = RadioAfterDownload(file);
        const Bytes fromWindow = RadioAfterDownload(windowFile);
        ASSERT_EQ(fromCommandLine.size(), static_cast<std::size_t>(kImageSize));
        EXPECT_EQ(fromCommandLine, fromWindow);
        EXPECT_EQ(ReadCurrentGroup(ImageOf(fromCommandLine)), c.expectedGroup);
        if (c.expectedChannel != kAnyCurrentChannel) {
            EXPECT_EQ(CurrentChannelOf(ImageOf(fromCommandLine)), c.expectedChannel);
        }
    }
}

} // namespace
