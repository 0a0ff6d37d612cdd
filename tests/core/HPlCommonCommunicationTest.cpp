/*
 * Drives HPlCommonCommunication's clone protocol over a fake serial line whose written bytes are
 * recorded and whose answers are scripted. Each test runs one step: opening the port, the
 * clone-mode handshake, a mode change, or reading or writing one 128-byte block. It then checks
 * the bytes written, the error code and block counter left in the HCommParam record, the radio
 * image, the observer's texts and the log. Block transfers work on the block in param.blockCounter
 * and advance it by one only when they succeed.
 */
#include "comm/HPlCommonCommunication.h"

#include "CommTestSupport.h"
#include "FakeSerialLine.h"
#include "LogCapture.h"
#include "comm/HSerialDevices.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using ::testing::ElementsAre;
using Bytes = std::vector<std::uint8_t>;

namespace {

// The protocol against a line in memory: every byte it sends is visible and
// the radio's answers are scripted.
class CloneProtocolTest : public ::testing::Test {
  protected:
    // OpenPort writes bytes of its own, so the record is cleared to leave only what each test
    // causes.
    void SetUp() override {
        comm.SetObserver(&observer);
        comm.SetTiming(ShortPauses());
        ASSERT_TRUE(comm.OpenPort(param));
        line->written.clear();
    }

    // The 128 bytes of block n as held in the radio image.
    Bytes Block(int n) const {
        return Bytes(radio.begin() + n * 128, radio.begin() + n * 128 + 128);
    }
    // Answers the computer's n-th write with `answer`.
    void AnswerWrite(std::size_t which, Bytes answer) {
        // The counter sits behind a shared_ptr because the lambda's call operator is const and the
        // lambda may be copied; every copy then counts the same writes. Only the write with the
        // zero-based number which gets the answer, and later writes get nothing.
        auto count = std::make_shared<std::size_t>(0);
        line->respond = [count, which, answer](FakeSerialLine::State& s, const Bytes&) {
            if ((*count)++ == which) {
                s.incoming.insert(s.incoming.end(), answer.begin(), answer.end());
            }
        };
    }

    std::shared_ptr<FakeSerialLine::State> line = std::make_shared<FakeSerialLine::State>();
    HPlCommonCommunication comm{std::make_unique<FakeSerialLine>(line)};
    RecordingObserver observer;
    HCommParam param;
    // A reference into param, so what a test puts here is the image the protocol reads and writes.
    HImageBytes& radio = param.radioImage;
};

TEST_F(CloneProtocolTest, ZeroImageBlock103FrameIsSentByteForByte) {
    param.blockCounter = 103;
    AnswerWrite(0, {0x06});
    EXPECT_TRUE(comm.WriteSpecifiedBlock(param, 103));
    // Header 0x20 0x82, then the block number 103 = 0x67 and 128 zero bytes. The checksum is 0x20
    // + 0x82 + 0x67 = 0x109, which keeps 0x09 modulo 256.
    Bytes expected = {0x20, 0x82, 0x67};
    expected.resize(131, 0x00);
    expected.push_back(0x09);
    EXPECT_EQ(line->written, expected);
    EXPECT_EQ(param.blockCounter, 104);
}

TEST_F(CloneProtocolTest, WrittenFrameCarriesTheBlocksBytesAndTheirSum) {
    for (int i = 0; i < 128; ++i) {
        radio[7 * 128 + i] = static_cast<std::uint8_t>(0x80 + i);
    }
    param.blockCounter = 7;
    AnswerWrite(0, {0x06});
    // The frame carries the block named by blockCounter, 7, not the argument 0.
    ASSERT_TRUE(comm.WriteSpecifiedBlock(param, 0));
    ASSERT_EQ(line->written.size(), 132u);
    EXPECT_EQ(line->written, RadioFrame(7, radio.data() + 7 * 128));
    // 0x20 + 0x82 + 7 + sum(0x80..0xFF) = 0xA9 + 0x5FC0, modulo 256.
    EXPECT_EQ(line->written.back(), 0x69);
}

TEST_F(CloneProtocolTest, AnswersToAWrittenBlock) {
    const struct {
        const char* what;
        Bytes answer;
        bool echo;
        Bytes stale; // waiting on the line before the block is written
        bool ok;
        int errorCode;
        const char* logged;
    } cases[] = {
        {"ACK", {0x06}, true, {}, true, 0, "ブロックデータ書き込み成功[BLOCK:4]"},
        {"NAK", {0x15}, true, {}, false, 0, "ブロックデータ書き込み失敗[BLOCK:4]"},
        {"stray byte", {0x33}, true, {}, false, 0, "想定外コマンド受信[BLOCK:4][CMD:33]"},
        {"silence", {}, true, {}, false, 2, "ACK受信タイムアウト[BLOCK:4]"},
        {"no echo", {0x06}, false, {}, false, 1, "ブロックデータ送信処理失敗[BLOCK:4]"},
        // A line that answers every byte with ACK has taken nothing.
        {"ACK for every byte",
         Bytes(133, 0x06),
         false,
         {},
         false,
         1,
         "ブロックデータ送信処理失敗[BLOCK:4]"},
        {"late NAK still waiting",
         {0x06},
         true,
         {0x15},
         true,
         0,
         "ブロックデータ書き込み成功[BLOCK:4]"},
    };
    // The scripted answer follows the first write, the frame. Success logs at level 3 and failure
    // at level 1. Silence sets code 2 and a missing or wrong echo code 1, while NAK and a stray
    // byte fail with code 0. A NAK already waiting before the write is not taken as the answer.
    for (const auto& c : cases) {
        LogCapture log;
        line->echo = c.echo;
        line->incoming.assign(c.stale.begin(), c.stale.end());
        param.errorCode = 0;
        param.blockCounter = 4;
        AnswerWrite(0, c.answer);
        EXPECT_EQ(comm.WriteSpecifiedBlock(param, 4), c.ok) << c.what;
        EXPECT_EQ(param.errorCode, c.errorCode) << c.what;
        EXPECT_EQ(param.blockCounter, c.ok ? 5 : 4) << c.what;
        EXPECT_EQ(c.ok, log.Has(3, c.logged)) << c.what;
        EXPECT_EQ(!c.ok, log.Has(1, c.logged)) << c.what;
    }
}

TEST_F(CloneProtocolTest, ReceivedFramesAreCheckedBeforeTheyAreStored) {
    Bytes data(128);
    for (int i = 0; i < 128; ++i) {
        data[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i * 3);
    }
    const struct {
        const char* what;
        Bytes frame;
        bool stored;
        int errorCode;
    } cases[] = {
        {"intact", RadioFrame(4, data.data()), true, 0},
        {"checksum off by one", RadioFrame(4, data.data(), -1, 1), false, 3},
        {"next block's number", RadioFrame(4, data.data(), 5), false, 1},
        {"wrong number and checksum", RadioFrame(4, data.data(), 5, 1), false, 3},
        {"cut short", Bytes(50, 0x20), false, 2},
        {"nothing", {}, false, 2},
    };
    // Each case starts from a block filled with 0xEE, so a rejected frame visibly leaves it
    // untouched. A bad checksum gives code 3 even when the block number is also wrong, so the
    // checksum is judged first. A wrong number gives 1, and a short or empty frame gives 2. Only a
    // stored frame is answered with 0x06; every other gets 0x15.
    for (const auto& c : cases) {
        radio.fill(0xEE);
        line->written.clear();
        line->incoming.assign(c.frame.begin(), c.frame.end());
        param.errorCode = 0;
        param.blockCounter = 4;
        EXPECT_EQ(comm.ReadSpecifiedBlock(param, 4), c.stored) << c.what;
        EXPECT_EQ(param.errorCode, c.errorCode) << c.what;
        EXPECT_EQ(param.blockCounter, c.stored ? 5 : 4) << c.what;
        EXPECT_EQ(Block(4), c.stored ? data : Bytes(128, 0xEE)) << c.what;
        EXPECT_THAT(line->written, ElementsAre(c.stored ? 0x06 : 0x15)) << c.what;
    }
}

// Block 103 is the last one a write accepts, so counter 104 lies past the image. Reading answers
// 0x15 with code 1, and writing sends nothing.
TEST_F(CloneProtocolTest, BlockCounterPastTheImageStoresNothing) {
    const Bytes data(128, 0x5A);
    param.blockCounter = 104;
    const auto frame = RadioFrame(104, data.data());
    line->incoming.assign(frame.begin(), frame.end());
    EXPECT_FALSE(comm.ReadSpecifiedBlock(param, 104));
    EXPECT_EQ(param.errorCode, 1);
    EXPECT_THAT(line->written, ElementsAre(0x15));
    line->written.clear();
    EXPECT_FALSE(comm.WriteSpecifiedBlock(param, 104));
    EXPECT_TRUE(line->written.empty());
}

TEST_F(CloneProtocolTest, ReceivedBlockIsLoggedWithItsBytes) {
    LogCapture log;
    const Bytes data(128, 0xAB);
    const auto frame = RadioFrame(10, data.data(), -1, 1);
    param.blockCounter = 10;
    line->incoming.assign(frame.begin(), frame.end());
    comm.ReadSpecifiedBlock(param, 10);
    // The frame dump names the block in hex, A for 10, before the received bytes; the other
    // entries give it in decimal.
    std::string hex = "[BLOCK:A]受信データ20820A";
    for (int i = 0; i < 128; ++i) {
        hex += "AB";
    }
    char tail[8];
    std::snprintf(tail, sizeof tail, "%02X", frame.back());
    EXPECT_TRUE(log.Has(1, "BCC Error![BLOCK:10]"));
    char sum[8];
    // The frame's checksum was raised by one, so the logged BCC, one below the frame's last byte,
    // is the sum computed from the received bytes.
    std::snprintf(sum, sizeof sum, "%02X", static_cast<std::uint8_t>(frame.back() - 1));
    EXPECT_TRUE(log.Has(1, "[BLOCK:10]受信データ[" + hex + tail + "]BCC[" + sum + "]"));
    // The rejected frame is still answered, and the answer is logged with its hex value 15.
    EXPECT_TRUE(log.Has(3, "応答送信成功[CMD:15]"));
}

TEST_F(CloneProtocolTest, RadioAlreadyInCloneModeAnswersTheFirstProbe) {
    const Bytes data(128, 0x11);
    // A block-0 frame coming back for the first probe means the radio is already in clone mode.
    // The block is stored at once and acknowledged, and the counter moves to 1.
    AnswerWrite(0, RadioFrame(0, data.data()));
    EXPECT_TRUE(comm.SetCloneMode(param));
    EXPECT_EQ(param.blockCounter, 1);
    EXPECT_THAT(line->written, ElementsAre(0x70, 0x06));
    EXPECT_EQ(Block(0), data);
    EXPECT_THAT(observer.texts, ElementsAre("Now uploading"));
}

TEST_F(CloneProtocolTest, SilentRadioIsProbedTwiceThenWaitedForTwentyTimes) {
    LogCapture log;
    // With no answer, the handshake writes probe and NAK twice, then waits for Check twenty times,
    // logging each timeout at level 3. It gives up with a reset error while errorCode stays 0.
    EXPECT_FALSE(comm.SetCloneMode(param));
    EXPECT_EQ(param.errorCode, 0);
    EXPECT_THAT(line->written, ElementsAre(0x70, 0x15, 0x70, 0x15));
    const auto infos = log.At(3);
    EXPECT_EQ(
        std::count(infos.begin(), infos.end(), "Check コマンド受信タイムアウト。継続して待機。"),
        20);
    EXPECT_TRUE(log.Has(1, "リセットエラー!"));
    EXPECT_THAT(observer.texts, ElementsAre("Switch radio OFF, then back ON to start uploading"));
}

TEST_F(CloneProtocolTest, CheckAfterOtherBytesIsAnsweredWithPowerOnThenSend) {
    // After the second probe's NAK the radio sends a stray byte, then Check.
    AnswerWrite(3, {0x33, 0x50});
    // The answer comes after the fourth write, the second NAK. The stray 0x33 is passed over, and
    // Check is answered with 0x20 then 0x70. The counter stays 0 because no block has arrived yet.
    EXPECT_TRUE(comm.SetCloneMode(param));
    EXPECT_THAT(line->written, ElementsAre(0x70, 0x15, 0x70, 0x15, 0x20, 0x70));
    EXPECT_EQ(param.blockCounter, 0);
    EXPECT_THAT(observer.texts,
                ElementsAre("Switch radio OFF, then back ON to start uploading", "Now uploading"));
}

TEST_F(CloneProtocolTest, LineFailuresDuringTheHandshake) {
    const struct {
        const char* what;
        long writeBudget; // bytes the line takes before it fails
        std::size_t checkAfterWrite;
        int errorCode;
    } cases[] = {
        // Both probes fail to write; the radio never sends Check.
        {"dead line, no Check", 0, 99, 0},
        // Check comes but Power On cannot be written.
        {"Power On lost", 4, 3, 1},
        // Power On written, the final Send is not.
        {"Send lost", 5, 3, 1},
    };
    for (const auto& c : cases) {
        line->written.clear();
        line->incoming.clear();
        param.errorCode = 0;
        // writeBudget is how many bytes the line takes before its writes fail, and -1 lifts the
        // limit again for the next case. A failure before Check leaves code 0; one after it sets
        // 1.
        line->writeBudget = c.writeBudget;
        AnswerWrite(c.checkAfterWrite, {0x50});
        EXPECT_FALSE(comm.SetCloneMode(param)) << c.what;
        EXPECT_EQ(param.errorCode, c.errorCode) << c.what;
        line->writeBudget = -1;
    }
}

TEST_F(CloneProtocolTest, ModeChange) {
    LogCapture log;
    // The mode change is the single byte 0x60. When it cannot be written, the log names it in
    // decimal, 96.
    EXPECT_TRUE(comm.ChangeCloneMode(param));
    EXPECT_THAT(line->written, ElementsAre(0x60));
    line->writeBudget = 0;
    EXPECT_FALSE(comm.ChangeCloneMode(param));
    EXPECT_EQ(param.errorCode, 1);
    EXPECT_TRUE(log.Has(1, "Mode Change Error[CMD:96]"));
}

TEST(CloneProtocolOpenTest, RecordSettingsReachTheLine) {
    LogCapture log;
    auto line = std::make_shared<FakeSerialLine::State>();
    HPlCommonCommunication comm{std::make_unique<FakeSerialLine>(line)};
    HCommParam param;
    // Port type 1 takes the device from the port number through HSerialDevices::PortDevicePath.
    param.portType = 1;
    param.baudRate = 38400;
    param.portNumber = 5;
    ASSERT_TRUE(comm.OpenPort(param));
    EXPECT_EQ(line->device, HSerialDevices::PortDevicePath(5));
    ASSERT_EQ(line->configured.size(), 1u);
    EXPECT_EQ(line->configured[0].BaudRate, 38400u);
    EXPECT_EQ(line->configured[0].ByteSize, 8);
    EXPECT_EQ(comm.Port().EchoSuppressed(), 0);
    HSerialPort::InterfaceBytes bytes;
    comm.Port().GetInterfaceBytes(bytes);
    EXPECT_THAT(bytes, ElementsAre(0, 0, 0x8C, 0, 0, 0));
    // Opening already sends these eight bytes, which is why the fixture clears the record after
    // OpenPort.
    EXPECT_THAT(line->written, ElementsAre(0x51, 0xAE, 0, 0, 0, 0, 0, 0));
    // Every member before the change, then the five the transfer sets.
    const auto details = log.At(5);
    // Level-5 entries first list 28 settings as read from the line, so BaudRate still shows 9600.
    // The five the transfer changes follow, baud rate last.
    ASSERT_EQ(details.size(), 28u + 5u);
    EXPECT_EQ(details[1], "[DCB]BaudRate is 9600");
    EXPECT_EQ(details[6], "[DCB]fDtrControl is 1");
    EXPECT_EQ(details[23], "[DCB]XoffChar is 13");
    EXPECT_THAT(std::vector<std::string>(details.end() - 5, details.end()),
                ElementsAre("[DCB]ByteSize is 8", "[DCB]StopBits is 0", "[DCB]Parity is 0",
                            "[DCB]fParity is 0", "[DCB]BaudRate is 38400"));
}

TEST(CloneProtocolOpenTest, DevicePathInTheRecordWins) {
    auto line = std::make_shared<FakeSerialLine::State>();
    HPlCommonCommunication comm{std::make_unique<FakeSerialLine>(line)};
    HCommParam param;
    // A set devicePath is opened in place of any path built from the port number. A failed open
    // returns false and leaves errorCode as it was.
    param.devicePath = "/dev/ttyUSB0";
    ASSERT_TRUE(comm.OpenPort(param));
    EXPECT_EQ(line->device, "/dev/ttyUSB0");
    line->failOpen = true;
    EXPECT_FALSE(comm.OpenPort(param));
    EXPECT_EQ(param.errorCode, 0) << "opening leaves the error code alone";
}

} // namespace
