#include "comm/HPosixSerialLine.h"

#include "comm/HLineSpeeds.h"
#include "comm/HPortAdvice.h"
#include "comm/HSerialPort.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <sys/resource.h>
#include <thread>
#include <unistd.h>

using ::testing::ElementsAre;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

namespace {

// A pseudo-terminal pair: the port opens the slave by name, the test plays
// the far end on the master.
class PtyPortTest : public ::testing::Test {
  protected:
    void SetUp() override {
        char name[256] = {};
        ASSERT_EQ(::openpty(&m_master, &m_slave, name, nullptr, nullptr), 0);
        termios raw{};
        ::tcgetattr(m_slave, &raw);
        ::cfmakeraw(&raw);
        ::tcsetattr(m_slave, TCSANOW, &raw);
        port.SetDevicePath(name);
        m_name = name;
    }
    void TearDown() override {
        port.Close();
        if (m_far.joinable()) {
            m_far.join();
        }
        CloseMaster();
        ::close(m_slave);
    }

    void CloseMaster() {
        if (m_master >= 0) {
            ::close(m_master);
            m_master = -1;
        }
    }
    void Send(std::initializer_list<std::uint8_t> bytes) {
        const std::vector<std::uint8_t> v(bytes);
        ASSERT_EQ(::write(m_master, v.data(), v.size()), static_cast<ssize_t>(v.size()));
    }
    std::vector<std::uint8_t> Receive(std::size_t count) {
        std::vector<std::uint8_t> got;
        while (got.size() < count) {
            pollfd pfd{m_master, POLLIN, 0};
            if (::poll(&pfd, 1, 2000) <= 0) {
                break;
            }
            std::uint8_t buffer[256];
            const ssize_t n = ::read(m_master, buffer, std::min(sizeof buffer, count - got.size()));
            if (n <= 0) {
                break;
            }
            got.insert(got.end(), buffer, buffer + n);
        }
        return got;
    }
    // The far end runs on its own thread, joined at tear-down.
    template <typename F> void FarEnd(F&& f) { m_far = std::thread(std::forward<F>(f)); }

    HSerialPort port;
    std::string m_name;
    int m_master = -1;
    int m_slave = -1;
    std::thread m_far;
};

TEST_F(PtyPortTest, OpensAPseudoTerminalWithoutModemLines) {
    port.SetPortType(HSerialPort::kComPort);
    EXPECT_EQ(port.Open(), HSerialPort::kOk);
    port.Close();
    port.SetPortType(HSerialPort::kKli30);
    EXPECT_EQ(port.Open(), HSerialPort::kOk);
    EXPECT_THAT(Receive(8), ElementsAre(0x51, 0xAE, 0, 0, 0, 0, 0, 0));
}

TEST_F(PtyPortTest, SecondProgramOnTheLineIsRefusedAndToldItIsInUse) {
    // Root passes TIOCEXCL, so this holds for root as well.
    ASSERT_EQ(port.Open(), HSerialPort::kOk);
    HSerialPort second;
    second.SetDevicePath(port.DevicePath());
    EXPECT_EQ(second.Open(), HSerialPort::kCommError);
    EXPECT_EQ(HPortAdvice::Explain(port.DevicePath()),
              port.DevicePath() +
                  " is in use by another program. Close that program and try again.");
    port.Close();
    EXPECT_EQ(second.Open(), HSerialPort::kOk) << "free again once closed";
    second.Close();
    EXPECT_EQ(HPortAdvice::Explain(port.DevicePath()), "") << "opens while nobody else has it";
}

TEST_F(PtyPortTest, WriteReadsTheEchoBackAndReadGetsTheAnswer) {
    port.SetEchoSuppressed(0);
    ASSERT_EQ(port.Open(), HSerialPort::kOk);
    FarEnd([this] {
        const auto got = Receive(3);
        ::write(m_master, got.data(), got.size()); // the cable's echo
        Send({0x06});
    });
    const std::uint8_t frame[3] = {0x20, 0x82, 0x00};
    EXPECT_EQ(port.Write(frame, 3), HSerialPort::kOk);
    std::uint8_t answer = 0;
    EXPECT_EQ(port.ReadByte(answer), HSerialPort::kOk);
    EXPECT_EQ(answer, 0x06);
}

TEST_F(PtyPortTest, SilentLineTimesOutAfterTheTotalTime) {
    ASSERT_EQ(port.Open(), HSerialPort::kOk);
    const auto start = Clock::now();
    std::uint8_t b = 0;
    EXPECT_EQ(port.ReadByte(b), HSerialPort::kTimeout);
    EXPECT_GE(Clock::now() - start, 1005ms);
}

TEST_F(PtyPortTest, GapBetweenBytesEndsTheRead) {
    ASSERT_EQ(port.Open(), HSerialPort::kOk);
    // The late bytes come well inside the total time of 1020 ms, so only the
    // 100 ms between bytes can end this read.
    FarEnd([this] {
        Send({1, 2});
        std::this_thread::sleep_for(600ms);
        Send({3, 4});
    });
    std::uint8_t buffer[4] = {};
    EXPECT_EQ(port.Read(buffer, 4), HSerialPort::kTimeout);
    EXPECT_EQ(buffer[0], 1);
    EXPECT_EQ(buffer[2], 0) << "bytes after the gap were taken";
}

TEST_F(PtyPortTest, TrickleIsCutByTheTotalTime) {
    ASSERT_EQ(port.Open(), HSerialPort::kOk);
    // One byte every 40 ms never trips the gap limit; 100 bytes would take
    // 4 s but the read may last 1000 + 5 * 100 ms only.
    std::atomic<bool> done{false};
    FarEnd([this, &done] {
        for (int i = 0; i < 100 && !done; ++i) {
            const std::uint8_t b = static_cast<std::uint8_t>(i);
            if (::write(m_master, &b, 1) != 1) {
                break;
            }
            std::this_thread::sleep_for(40ms);
        }
    });
    std::vector<std::uint8_t> buffer(100);
    EXPECT_EQ(port.Read(buffer.data(), buffer.size()), HSerialPort::kTimeout);
    done = true;
    m_far.join();
}

TEST_F(PtyPortTest, BytesReadAheadComeInOrderAndGoWithClose) {
    ASSERT_EQ(port.Open(), HSerialPort::kOk);
    Send({10, 11, 12, 13, 14, 15});
    std::uint8_t b = 0;
    ASSERT_EQ(port.ReadByte(b), HSerialPort::kOk);
    EXPECT_EQ(b, 10);
    std::uint8_t two[2] = {};
    ASSERT_EQ(port.Read(two, 2), HSerialPort::kOk);
    EXPECT_THAT(two, ElementsAre(11, 12));
    // What was read ahead belongs to the session it came in; a closed port forgets it.
    port.Close();
    HSerialTimeouts quick;
    quick.readConstant = 50;
    port.SetTimeouts(quick);
    ASSERT_EQ(port.Open(), HSerialPort::kOk);
    EXPECT_EQ(port.ReadByte(b), HSerialPort::kTimeout);
    Send({20});
    ASSERT_EQ(port.ReadByte(b), HSerialPort::kOk);
    EXPECT_EQ(b, 20);
}

TEST_F(PtyPortTest, FarEndGoneFailsReadsAndWrites) {
    port.SetEchoSuppressed(0);
    ASSERT_EQ(port.Open(), HSerialPort::kOk);
    ::close(m_slave); // only the port holds the slave now
    m_slave = -1;
    CloseMaster();
    std::uint8_t b = 0;
    EXPECT_EQ(port.ReadByte(b), HSerialPort::kTimeout);
    EXPECT_EQ(port.WriteByte(0x70), HSerialPort::kCommError);
}

// Each write is answered by a frame that the reader takes a byte at a time,
// as the protocol does. The line reads ahead for a frame as long as the last
// one; shorter and longer answers must still come whole and in order.
TEST_F(PtyPortTest, ByteWiseReadsGetEveryAnswerWholeWhateverItsLength) {
    const std::vector<std::size_t> answers = {5, 5, 1, 40, 40, 3, 3};
    HPosixSerialLine line;
    ASSERT_TRUE(line.Open(m_name));
    ASSERT_TRUE(line.SetTimeouts(HSerialTimeouts{}));
    FarEnd([this, answers] {
        std::uint8_t next = 0;
        for (const std::size_t length : answers) {
            if (Receive(1).size() != 1) {
                return;
            }
            for (std::size_t i = 0; i < length; ++i, ++next) {
                ::write(m_master, &next, 1);
                std::this_thread::sleep_for(1ms);
            }
        }
    });
    std::uint8_t expected = 0;
    for (const std::size_t length : answers) {
        const std::uint8_t ask = 0x55;
        ASSERT_EQ(line.Write(&ask, 1), 1);
        for (std::size_t i = 0; i < length; ++i, ++expected) {
            std::uint8_t b = 0;
            ASSERT_EQ(line.Read(&b, 1), 1) << "answer of " << length << ", byte " << i;
            EXPECT_EQ(b, expected) << "answer of " << length << ", byte " << i;
        }
    }
    std::uint8_t extra = 0;
    HSerialTimeouts quick;
    quick.readConstant = 50;
    line.SetTimeouts(quick);
    EXPECT_EQ(line.Read(&extra, 1), 0) << "no byte may be made up";
}

// A far end that stops half way through a frame: the rest is waited for
// once, not again for every byte the reader takes from the half that came.
TEST_F(PtyPortTest, FrameThatStopsShortIsWaitedForOnce) {
    HPosixSerialLine line;
    ASSERT_TRUE(line.Open(m_name));
    HLineSettings slow;
    slow.BaudRate = 300; // 33 ms a character: the missing 10 take 330 ms
    ASSERT_TRUE(line.Configure(slow));
    ASSERT_TRUE(line.SetTimeouts(HSerialTimeouts{}));
    FarEnd([this] {
        Receive(1);
        std::vector<std::uint8_t> frame(20, 0x11);
        ::write(m_master, frame.data(), frame.size());
        Receive(1);
        ::write(m_master, frame.data(), 10);
    });
    const std::uint8_t ask = 0x55;
    std::uint8_t frame[20] = {};
    ASSERT_EQ(line.Write(&ask, 1), 1);
    ASSERT_EQ(line.Read(frame, 20), 20);
    ASSERT_EQ(line.Write(&ask, 1), 1);
    m_far.join();
    const auto start = Clock::now();
    for (int i = 0; i < 10; ++i) {
        std::uint8_t b = 0;
        ASSERT_EQ(line.Read(&b, 1), 1) << i;
    }
    EXPECT_LT(Clock::now() - start, 1500ms) << "waited for the missing bytes more than once";
    HSerialTimeouts quick;
    quick.readConstant = 50;
    line.SetTimeouts(quick);
    std::uint8_t extra = 0;
    EXPECT_EQ(line.Read(&extra, 1), 0);
}

// A terminal wakes whoever waits for input at every byte. A frame that comes
// a byte at a time, as long as the answer before it, must wake the reader a
// few times only, or a transfer keeps a processor busy for nothing.
TEST_F(PtyPortTest, FrameComingByteByByteWakesTheReaderAFewTimesOnly) {
#if defined(RUSAGE_THREAD)
    constexpr std::size_t kFrame = 132;
    HPosixSerialLine line;
    ASSERT_TRUE(line.Open(m_name));
    HLineSettings settings;
    settings.BaudRate = 2400; // 4.2 ms a character: the far end keeps ahead of the line
    ASSERT_TRUE(line.Configure(settings));
    ASSERT_TRUE(line.SetTimeouts(HSerialTimeouts{}));
    FarEnd([this] {
        for (int answer = 0; answer < 2; ++answer) {
            if (Receive(1).size() != 1) {
                return;
            }
            for (std::size_t i = 0; i < kFrame; ++i) {
                const std::uint8_t b = static_cast<std::uint8_t>(i);
                ::write(m_master, &b, 1);
                std::this_thread::sleep_for(1ms);
            }
        }
    });
    // The first answer tells the line how long answers are.
    long wakes = 0;
    for (int answer = 0; answer < 2; ++answer) {
        rusage before{};
        ::getrusage(RUSAGE_THREAD, &before);
        const std::uint8_t ask = 0x55;
        ASSERT_EQ(line.Write(&ask, 1), 1);
        for (std::size_t i = 0; i < kFrame; ++i) {
            std::uint8_t b = 0;
            ASSERT_EQ(line.Read(&b, 1), 1) << "answer " << answer << ", byte " << i;
            ASSERT_EQ(b, static_cast<std::uint8_t>(i)) << "answer " << answer;
        }
        rusage after{};
        ::getrusage(RUSAGE_THREAD, &after);
        wakes = after.ru_nvcsw - before.ru_nvcsw;
    }
    EXPECT_LT(wakes, static_cast<long>(kFrame / 4))
        << wakes << " wake-ups for an answer of " << kFrame << " bytes";
#else
    GTEST_SKIP() << "this system counts no wake-ups per thread";
#endif
}

// A pulled cable while the line waits for the rest of a frame ends the wait
// at once, not when the frame's line time is over.
TEST_F(PtyPortTest, HangUpEndsTheWaitForTheRestOfAFrame) {
    HPosixSerialLine line;
    ASSERT_TRUE(line.Open(m_name));
    HLineSettings slow;
    slow.BaudRate = 300; // 33 ms a character: 19 characters take 630 ms
    ASSERT_TRUE(line.Configure(slow));
    ASSERT_TRUE(line.SetTimeouts(HSerialTimeouts{}));
    std::atomic<Clock::time_point> hungUp{};
    FarEnd([this, &hungUp] {
        Receive(1);
        std::vector<std::uint8_t> frame(20, 0x11);
        ::write(m_master, frame.data(), frame.size());
        Receive(1);
        Send({0x22});
        std::this_thread::sleep_for(20ms);
        hungUp = Clock::now();
        CloseMaster();
    });
    const std::uint8_t ask = 0x55;
    std::uint8_t frame[20] = {};
    ASSERT_EQ(line.Write(&ask, 1), 1);
    ASSERT_EQ(line.Read(frame, 20), 20);
    ASSERT_EQ(line.Write(&ask, 1), 1);
    std::uint8_t b = 0;
    ASSERT_EQ(line.Read(&b, 1), 1);
    EXPECT_EQ(b, 0x22);
    EXPECT_EQ(line.Read(&b, 1), -1);
    const auto ended = Clock::now();
    m_far.join();
    EXPECT_LT(ended - hungUp.load(), 300ms) << "waited on after the hang-up";
}

TEST(PosixSerialLineTest, OpenFailsOnMissingDevicesAndPlainFiles) {
    const auto file = std::filesystem::temp_directory_path() / "pl46-not-a-tty";
    std::ofstream(file) << "x";
    for (const std::string& path : {std::string("/dev/pl46-no-such-device"), file.string()}) {
        HSerialPort port;
        port.SetDevicePath(path);
        EXPECT_EQ(port.Open(), HSerialPort::kCommError) << path;
        port.Close();
    }
    std::filesystem::remove(file);
}

TEST(PosixSerialLineTest, EveryOfferedSpeedHasATermiosCodeOfItsOwn) {
    speed_t previous = 0;
    for (const std::uint32_t rate : HLineSpeeds::kRates) {
        HLineSettings s;
        s.BaudRate = rate;
        termios tio{};
        ASSERT_TRUE(HPosixSerialLine::ToTermios(s, tio)) << rate;
        // The codes rise with the rates, so a code paired with the wrong rate shows here.
        EXPECT_GT(::cfgetospeed(&tio), previous) << rate;
        previous = ::cfgetospeed(&tio);
    }
}

TEST(PosixSerialLineTest, SettingsMapOntoTermios) {
    const struct {
        std::uint32_t baud;
        std::uint8_t size, parity, stop;
        bool ok;
        speed_t speed;
        tcflag_t cflagSet, cflagClear;
    } cases[] = {
        {9600, 8, 0, 0, true, B9600, CS8 | CREAD | CLOCAL, PARENB | CSTOPB | CRTSCTS},
        {38400, 7, 2, 2, true, B38400, CS7 | PARENB | CSTOPB, PARODD},
        {4800, 8, 1, 0, true, B4800, CS8 | PARENB | PARODD, CSTOPB},
        {1234, 8, 0, 0, false, 0, 0, 0},
        {9600, 9, 0, 0, false, 0, 0, 0},
    };
    for (const auto& c : cases) {
        HLineSettings s;
        s.BaudRate = c.baud;
        s.ByteSize = c.size;
        s.Parity = c.parity;
        s.StopBits = c.stop;
        termios tio{};
        tio.c_lflag = ICANON | ECHO;
        tio.c_oflag = OPOST;
        ASSERT_EQ(HPosixSerialLine::ToTermios(s, tio), c.ok) << c.baud;
        if (!c.ok) {
            continue;
        }
        EXPECT_EQ(::cfgetospeed(&tio), c.speed) << c.baud;
        EXPECT_EQ(tio.c_cflag & c.cflagSet, c.cflagSet) << c.baud;
        EXPECT_EQ(tio.c_cflag & c.cflagClear, 0u) << c.baud;
        EXPECT_EQ(tio.c_lflag, 0u) << "raw: no echo, no line editing";
        EXPECT_EQ(tio.c_oflag, 0u);
        EXPECT_EQ(tio.c_iflag & (IXON | IXOFF | ICRNL), 0u);
    }
}

} // namespace
