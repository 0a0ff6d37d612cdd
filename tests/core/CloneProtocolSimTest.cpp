/*
 * Drives HPlCommonCommunication over a pseudo-terminal against a simulated radio process, covering
 * the handshake, the block upload, the switch to download and the block download, and then checks
 * both the bytes the simulator received and the image it ended with. The fixture writes a start
 * image into a temporary directory, and Start launches the simulator with that file plus the
 * test's options before opening the port on the simulator's device. ReadBlocks and WriteBlocks
 * loop over 104 blocks of 128 bytes and return the first block that failed. Finish closes the port
 * before it waits for the simulator, so its exit status and its records are read only after that.
 */
#include "CommTestSupport.h"
#include "ImagePattern.h"
#include "RadioSimProcess.h"
#include "TempDir.h"
#include "comm/HPlCommonCommunication.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using ::testing::ElementsAre;
using Bytes = std::vector<std::uint8_t>;

namespace {

Bytes Repeat(std::uint8_t byte, std::size_t count) {
    return Bytes(count, byte);
}

// Concatenates the parts in order, to build the expected byte stream on the line.
Bytes Join(std::initializer_list<Bytes> parts) {
    Bytes all;
    for (const auto& p : parts) {
        all.insert(all.end(), p.begin(), p.end());
    }
    return all;
}

// Whole blocks from first up to but not including last, at 128 bytes each; for example, 0 to 5
// gives bytes 0 to 639.
Bytes BlocksOf(const HImageBytes& image, int first, int last) {
    return Bytes(image.begin() + first * 128, image.begin() + last * 128);
}

// The protocol over a pseudo-terminal against the simulated radio, which
// starts from a known image and reports what it received and ended with.
class SimProtocolTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Seeded, so every run writes the same start image; bytes 4 and 5 are then set to fixed
        // values before the file is written, so the file and `start` agree.
        start = RandomImage(46);
        start[4] = 0x00;
        start[5] = 0x03;
        std::ofstream(dir / "start.l46", std::ios::binary)
            .write(reinterpret_cast<const char*>(start.data()), kImageSize);
        // Short pauses keep the tests fast, and the observer collects the status texts that the
        // tests compare.
        comm.SetTiming(ShortPauses());
        comm.SetObserver(&observer);
    }
    void TearDown() override { comm.Port().Close(); }

    void Start(std::vector<std::string> options) {
        // The image option goes after the test's own options.
        options.push_back("-i");
        options.push_back((dir / "start.l46").string());
        sim = std::make_unique<RadioSimProcess>(options);
        ASSERT_FALSE(sim->Device().empty()) << "radiosim did not start";
        param.devicePath = sim->Device();
        ASSERT_TRUE(comm.OpenPort(param));
    }
    // Reads from the block counter on; the block that failed, or 104.
    int ReadBlocks() {
        // Starts at the block counter because SetCloneMode may already have stored block 0 and set
        // the counter to 1.
        for (int i = param.blockCounter; i < 104; ++i) {
            if (!comm.ReadSpecifiedBlock(param, i)) {
                return i;
            }
        }
        return 104;
    }
    int WriteBlocks() {
        // The counter is reset so that the tests can expect it to end equal to the number of
        // blocks the radio took.
        param.blockCounter = 0;
        for (int i = 0; i < 104; ++i) {
            if (!comm.WriteSpecifiedBlock(param, i)) {
                return i;
            }
        }
        return 104;
    }
    // Closes the port and waits for the simulator; its exit status.
    int Finish() {
        // The port is closed from this side first, and only then is the simulator waited on for
        // its exit status.
        comm.Port().Close();
        return sim->Finish();
    }
    // Timeouts short enough that a silent line costs little.
    void ShortReadTimeouts(std::uint32_t constant) {
        HSerialTimeouts t;
        t.readConstant = constant;
        comm.Port().SetTimeouts(t);
    }

    TempDir dir;
    HImageBytes start{};
    HCommParam param;
    // Refers to the member inside param, so assigning to radio sets the image that WriteBlocks
    // sends. Reads also land here. The reference still holds after param = HCommParam(), because
    // that assigns the member rather than replacing it.
    HImageBytes& radio = param.radioImage;
    RecordingObserver observer;
    HPlCommonCommunication comm;
    std::unique_ptr<RadioSimProcess> sim;
};

// A radio already in clone mode sends block 0 with the first probe, so the counter is 1 after the
// handshake. The simulator then sees one 0x70 and one 0x06 per block.
TEST_F(SimProtocolTest, RadioInCloneModeSendsItsImageAtTheFirstProbe) {
    Start({"--clone-mode"});
    ASSERT_TRUE(comm.SetCloneMode(param));
    EXPECT_EQ(param.blockCounter, 1);
    EXPECT_THAT(observer.texts, ElementsAre("Now uploading"));
    EXPECT_EQ(ReadBlocks(), 104);
    EXPECT_EQ(radio, start);
    EXPECT_EQ(Finish(), 0);
    EXPECT_EQ(sim->Received(), Join({{0x70}, Repeat(0x06, 104)}));
}

// The radio comes on after 300 ms. With 100 ms read timeouts, two probes go unanswered, each
// followed by 0x15, before 0x20 and the probe that is answered. Block 0 therefore arrives during
// the upload and the counter stays 0.
TEST_F(SimProtocolTest, RadioSwitchedOnAnswersCheckAndSendsAfterPowerOn) {
    ShortReadTimeouts(100);
    Start({"--switch-on-after", "300"});
    ASSERT_TRUE(comm.SetCloneMode(param));
    EXPECT_EQ(param.blockCounter, 0);
    EXPECT_THAT(observer.texts,
                ElementsAre("Switch radio OFF, then back ON to start uploading", "Now uploading"));
    EXPECT_EQ(ReadBlocks(), 104);
    EXPECT_EQ(radio, start);
    EXPECT_EQ(Finish(), 0);
    EXPECT_EQ(sim->Received(), Join({{0x70, 0x15, 0x70, 0x15, 0x20, 0x70}, Repeat(0x06, 104)}));
}

// The simulator never answers, so the handshake gives up after two probes and leaves the error
// code at 0.
TEST_F(SimProtocolTest, SilentRadioEndsTheHandshakeWithoutAnError) {
    ShortReadTimeouts(100);
    Start({"--never-on"});
    EXPECT_FALSE(comm.SetCloneMode(param));
    EXPECT_EQ(param.errorCode, 0);
    EXPECT_EQ(Finish(), 0);
    EXPECT_THAT(sim->Received(), ElementsAre(0x70, 0x15, 0x70, 0x15));
}

TEST_F(SimProtocolTest, FaultyBlocksFromTheRadioEndTheUpload) {
    const struct {
        std::vector<std::string> fault;
        int failsAt;
        int errorCode;
        std::uint8_t lastSent; // what the computer sent last
    } cases[] = {
        {{"--bad-checksum", "5"}, 5, 3, 0x15},
        {{"--wrong-block", "5"}, 5, 1, 0x15},
        {{"--pull-cable", "50"}, 50, 2, 0x06},
        // Half a frame, then silence on a line that stays open.
        {{"--stall-read", "50"}, 50, 2, 0x15},
        {{"--bad-checksum", "0"}, 0, 3, 0x15},
    };
    // Each case resets the image and param, so the previous case's counter, error code and stored
    // blocks cannot carry over.
    for (const auto& c : cases) {
        radio.fill(0);
        param = HCommParam();
        auto options = c.fault;
        options.push_back("--clone-mode");
        Start(options);
        // Block 0 comes with the first probe; a fault there fails the handshake.
        const bool inCloneMode = comm.SetCloneMode(param);
        EXPECT_EQ(inCloneMode, c.failsAt > 0) << c.fault[0];
        // When the handshake fails no block is read, so 0 stands in as the failing block to
        // compare with failsAt.
        EXPECT_EQ(inCloneMode ? ReadBlocks() : 0, c.failsAt) << c.fault[0];
        EXPECT_EQ(param.errorCode, c.errorCode) << c.fault[0];
        EXPECT_EQ(param.blockCounter, c.failsAt) << c.fault[0];
        // Blocks before the failure match the start image, and everything from the faulty block on
        // must still be zero.
        EXPECT_EQ(BlocksOf(radio, 0, c.failsAt), BlocksOf(start, 0, c.failsAt)) << c.fault[0];
        EXPECT_EQ(BlocksOf(radio, c.failsAt, 104), Bytes((104 - c.failsAt) * 128, 0))
            << "nothing stored from the faulty block on";
        Finish();
        const auto received = sim->Received();
        ASSERT_FALSE(received.empty());
        // Per the table, the last byte sent is 0x15 after a bad frame or a stall, and 0x06 when
        // the cable is pulled after a good block.
        EXPECT_EQ(received.back(), c.lastSent) << c.fault[0];
    }
}

class SimDownloadTest : public SimProtocolTest {
  protected:
    // Uploads from a radio in clone mode, then switches it to taking blocks.
    void ReadThenChangeMode(std::vector<std::string> options) {
        options.push_back("--clone-mode");
        Start(options);
        ASSERT_TRUE(comm.SetCloneMode(param));
        ASSERT_EQ(ReadBlocks(), 104);
        // The upload must complete before the switch, so every download test starts from a fully
        // read radio.
        ASSERT_TRUE(comm.ChangeCloneMode(param));
    }
};

TEST_F(SimDownloadTest, RadioTakesAllBlocks) {
    ReadThenChangeMode({});
    const HImageBytes written = RandomImage(7);
    radio = written;
    EXPECT_EQ(WriteBlocks(), 104);
    EXPECT_EQ(param.blockCounter, 104);
    EXPECT_EQ(Finish(), 0);
    EXPECT_EQ(sim->Image(), Bytes(written.begin(), written.end()));
}

// A failure at block n leaves the simulator with the written blocks 0 to n-1 and the start image
// from block n on.
TEST_F(SimDownloadTest, RefusedOrLostBlockLeavesTheRadioHalfWritten) {
    const struct {
        std::vector<std::string> fault;
        int failsAt;
    } cases[] = {{{"--nak-write", "3"}, 3},
                 {{"--pull-cable-write", "50"}, 50},
                 {{"--stall-write", "50"}, 50}};
    for (const auto& c : cases) {
        radio.fill(0);
        param = HCommParam();
        ReadThenChangeMode(c.fault);
        const HImageBytes written = RandomImage(8);
        radio = written;
        EXPECT_EQ(WriteBlocks(), c.failsAt) << c.fault[0];
        EXPECT_EQ(param.blockCounter, c.failsAt);
        // Only the refusal case checks the error code; the lost-cable and stall cases leave it
        // unchecked.
        if (c.failsAt == 3) {
            EXPECT_EQ(param.errorCode, 0) << "a NAK leaves the error code alone";
        }
        Finish();
        const Bytes ends = sim->Image();
        ASSERT_EQ(ends.size(), static_cast<std::size_t>(kImageSize));
        EXPECT_EQ(Bytes(ends.begin(), ends.begin() + c.failsAt * 128),
                  BlocksOf(written, 0, c.failsAt));
        EXPECT_EQ(Bytes(ends.begin() + c.failsAt * 128, ends.end()),
                  BlocksOf(start, c.failsAt, 104));
    }
}

// With an all-zero image the last 132 bytes on the line (3 header bytes, 128 data bytes, 1 sum
// byte) are block 103's frame: number 0x67 is 103. The sum byte 0x09 equals the low byte of 0x20 +
// 0x82 + 0x67 = 0x109 when the data is zero.
TEST_F(SimDownloadTest, ZeroImageEndsWithTheBlock103FrameOnTheLine) {
    ReadThenChangeMode({});
    radio.fill(0);
    EXPECT_EQ(WriteBlocks(), 104);
    EXPECT_EQ(Finish(), 0);
    EXPECT_EQ(sim->Image(), Bytes(kImageSize, 0));
    const Bytes received = sim->Received();
    ASSERT_GE(received.size(), 132u);
    Bytes last103 = Join({{0x20, 0x82, 0x67}, Repeat(0, 128), {0x09}});
    EXPECT_EQ(Bytes(received.end() - 132, received.end()), last103);
}

// portType 1 with the --kli30 simulator wraps every write in the interface's packets. The
// simulator exits non-zero when the framing is broken, so the exit status is checked before the
// byte stream.
TEST_F(SimDownloadTest, UsbInterfacePacketsAndHeadersByteForByte) {
    param.portType = 1;
    ReadThenChangeMode({"--kli30"});
    const HImageBytes written = RandomImage(9);
    radio = written;
    EXPECT_EQ(WriteBlocks(), 104);
    EXPECT_EQ(Finish(), 0) << "the interface found the framing broken";
    EXPECT_EQ(sim->Image(), Bytes(written.begin(), written.end()));

    // An 8-byte header in front of each payload, whose last two bytes hold the payload length low
    // byte first; for example, a 132-byte frame gives 0x84, 0x00.
    const auto header = [](std::size_t n) {
        return Bytes{0x50,
                     0xAF,
                     0x00,
                     0x00,
                     0x8C,
                     0x00,
                     static_cast<std::uint8_t>(n & 0xFF),
                     static_cast<std::uint8_t>(n >> 8)};
    };
    // The stream opens with one 8-byte packet of 0x51, 0xAE and six zeros, which has no payload
    // after it.
    Bytes expected = {0x51, 0xAE, 0, 0, 0, 0, 0, 0};
    const auto append = [&expected, &header](const Bytes& data) {
        const Bytes h = header(data.size());
        expected.insert(expected.end(), h.begin(), h.end());
        expected.insert(expected.end(), data.begin(), data.end());
    };
    // Expected order: the probe, one 0x06 for each of the 104 uploaded blocks, the single 0x60
    // between upload and download, then the 104 written blocks.
    append({0x70});
    for (int i = 0; i < 104; ++i) {
        append({0x06});
    }
    append({0x60});
    for (int i = 0; i < 104; ++i) {
        // Written blocks go out in the same frame layout that RadioFrame builds for the radio's
        // own frames.
        append(RadioFrame(i, written.data() + i * 128));
    }
    EXPECT_EQ(sim->Received(), expected);
}

} // namespace
