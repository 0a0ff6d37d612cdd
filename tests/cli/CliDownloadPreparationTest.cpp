// pl46 download must send a data file's settings as the window does: the
// window decodes the file on opening and encodes it before the download, so
// derived settings are computed, not taken as the file happens to hold them.
#include "CommTestSupport.h"
#include "FileTestUtil.h"
#include "HDownloadCommand.h"
#include "RadioSimProcess.h"
#include "ScriptedPrompts.h"
#include "TempDir.h"
#include "document/CPL46Doc.h"
#include "image/HFieldAccessor.h"
#include "params/HAvailableChannelParams.h"
#include "params/HChannelLayout.h"
#include "params/HDefaultImages.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <sstream>

namespace {

using Bytes = std::vector<std::uint8_t>;
using Row = HAvailableChannelParams::Row;

constexpr int kUnset = -1;

struct PreparationCase {
    const char* name;
    std::vector<Row> disabledGroups;
    std::vector<int> unusedINTLChannels;
    int staleCurrentGroup; // raw bits the file holds
    int staleCurrentChannel;
    int expectedGroup;
    int expectedChannel; // kUnset: whatever the window computes
};

const PreparationCase kCases[] = {
    {"USA disabled, INTL channels 0 and 20 unused", {Row::kUSAEnable}, {0, 20}, 0, 20, 1, 2},
    {"USA and INTL disabled", {Row::kUSAEnable, Row::kINTLEnable}, {}, 1, 3, 2, 20},
    {"all groups enabled, stale group bits", {}, {}, 2, 20, 0, kUnset},
};

void WriteRow(HImageBytes& image, const HFieldDesc* rows, int row, int value) {
    HFieldDesc writable = rows[row];
    writable.readOnly = 0;
    HFieldAccessor(&writable, 1, image.data()).WriteValue(0, value);
}

int ReadRow(const Bytes& bytes, const HFieldDesc* rows, int row) {
    HImageBytes image{};
    std::copy(bytes.begin(), bytes.end(), image.begin());
    return HFieldAccessor(&rows[row], 1, image.data()).ReadValue(0);
}

HImageBytes DataFileImage(const PreparationCase& c) {
    HImageBytes image = *HDefaultImages::Find(KH250S);
    const HFieldDesc* available = HAvailableChannelParams::Rows().data();
    for (const Row group : c.disabledGroups) {
        WriteRow(image, available, group, 0);
    }
    const HChannelLayout& intl = *HChannelLayout::ForGroup(kGroupINTL);
    for (const int channel : c.unusedINTLChannels) {
        intl.Write(image, channel, intl.index.used, 0);
    }
    WriteRow(image, available, Row::kCurrentGroup, c.staleCurrentGroup);
    WriteRow(image, HChannelLayout::HeaderRows(), HChannelLayout::kHeaderCurrentChannel,
             c.staleCurrentChannel);
    return image;
}

class CliDownloadPreparationTest : public ::testing::Test {
  protected:
    void SetUp() override { ::setenv("XDG_DATA_HOME", (dir / "data").c_str(), 1); }
    void TearDown() override { ::unsetenv("XDG_DATA_HOME"); }

    // Downloads the file into a fresh simulated radio holding the default
    // image; what the radio holds afterwards.
    Bytes RadioAfterDownload(const std::string& file) {
        const auto start = *HDefaultImages::Find(KH250S);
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
    for (const PreparationCase& c : kCases) {
        SCOPED_TRACE(c.name);
        const HImageBytes image = DataFileImage(c);
        const auto file = (dir / "file.L46").string();
        WriteBytes(file, Bytes(image.begin(), image.end()));

        // The window: open the file, encode all before the transfer.
        ScriptedPrompts prompts;
        CPL46Doc doc(prompts, dir.Path());
        ASSERT_TRUE(doc.LoadFile(file));
        doc.EncodeAll();
        const auto windowFile = (dir / "window.L46").string();
        WriteBytes(windowFile, Bytes(doc.Image().begin(), doc.Image().end()));

        const Bytes fromCommandLine = RadioAfterDownload(file);
        const Bytes fromWindow = RadioAfterDownload(windowFile);
        ASSERT_EQ(fromCommandLine.size(), static_cast<std::size_t>(kImageSize));
        EXPECT_EQ(fromCommandLine, fromWindow);
        EXPECT_EQ(
            ReadRow(fromCommandLine, HAvailableChannelParams::Rows().data(), Row::kCurrentGroup),
            c.expectedGroup);
        if (c.expectedChannel != kUnset) {
            EXPECT_EQ(ReadRow(fromCommandLine, HChannelLayout::HeaderRows(),
                              HChannelLayout::kHeaderCurrentChannel),
                      c.expectedChannel);
        }
    }
}

} // namespace
