/*
 * Drives HSerialPort against FakeSerialLine, whose shared State records what the port did to the
 * line and scripts how the line answers. Open opens the device, sets timeouts, then configures the
 * line. Write may add a USB interface header and, unless echo is suppressed, reads the echo back
 * and compares it. Close restores the modem lines, drops DTR, purges and closes. The tests cover
 * port numbering, both port types, echo handling, the 4096-byte write limit, partial failures and
 * read results.
 */
#include "comm/HSerialPort.h"

#include "FakeSerialLine.h"
#include "comm/HSerialDevices.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <numeric>

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using Bytes = std::vector<std::uint8_t>;

namespace {

class SerialPortTest : public ::testing::Test {
  protected:
    // The test keeps this State while the port owns the FakeSerialLine, so every expectation reads
    // the line's record through it.
    std::shared_ptr<FakeSerialLine::State> line = std::make_shared<FakeSerialLine::State>();
    HSerialPort port{std::make_unique<FakeSerialLine>(line)};

    // The interface bytes a transfer sets.
    void UseTransferInterfaceBytes() { port.SetInterfaceBytes({0, 0, 0x8C, 0, 0, 0}); }
};

// Port numbers below 1 are raised to 1 and those above 256 are lowered to 256. For example, 0
// opens COM1 and 300 opens COM256, and PortNumber then reports the clamped value.
TEST_F(SerialPortTest, PortNumberIsForcedIntoRangeAndNamesTheDevice) {
    const struct {
        std::uint32_t number;
        std::uint32_t opened;
    } cases[] = {{0, 1}, {1, 1}, {16, 16}, {256, 256}, {300, 256}};
    for (const auto& c : cases) {
        port.SetPortNumber(c.number);
        EXPECT_EQ(port.Open(), HSerialPort::kOk) << c.number;
        // The platform's name of the port (COM1 is /dev/ttyS0 or \\.\COM1).
        EXPECT_EQ(line->device, HSerialDevices::PortDevicePath(static_cast<int>(c.opened)))
            << c.number;
        EXPECT_EQ(port.PortNumber(), c.opened) << c.number;
        port.Close();
    }
}

TEST_F(SerialPortTest, DevicePathTakesThePlaceOfThePortNumber) {
    // A number is set first so that the path can be seen to win over it.
    port.SetPortNumber(3);
    port.SetDevicePath("/dev/pts/7");
    ASSERT_EQ(port.Open(), HSerialPort::kOk);
    EXPECT_EQ(line->device, "/dev/pts/7");
}

TEST_F(SerialPortTest, ConstructionValues) {
    HLineSettings s;
    port.GetLineSettings(s);
    EXPECT_EQ(s.BaudRate, 9600u);
    EXPECT_EQ(s.ByteSize, 8);
    EXPECT_EQ(s.Parity, 0);
    EXPECT_EQ(s.StopBits, 0);
    EXPECT_EQ(s.fDtrControl, 1u);
    EXPECT_EQ(s.fRtsControl, 1u);
    EXPECT_EQ(s.XonLim, 100);
    EXPECT_EQ(s.XoffChar, 0x13);
    EXPECT_EQ(port.EchoSuppressed(), 1);
    EXPECT_EQ(port.PortNumber(), 1u);
    // Open hands these same timeout values to the line, as OpenAppliesTimeoutsAndSettings checks.
    EXPECT_EQ(port.Timeouts(), (HSerialTimeouts{100, 5, 1000, 100, 5000}));
    HSerialPort::InterfaceBytes bytes;
    port.GetInterfaceBytes(bytes);
    EXPECT_THAT(bytes, ElementsAre(0, 0, 0, 0, 0, 0));
}

TEST_F(SerialPortTest, OpenAppliesTimeoutsAndSettings) {
    HLineSettings s;
    s.BaudRate = 38400;
    port.SetLineSettings(s);
    ASSERT_EQ(port.Open(), HSerialPort::kOk);
    EXPECT_TRUE(line->timeoutsSet);
    EXPECT_EQ(line->timeouts, port.Timeouts());
    ASSERT_EQ(line->configured.size(), 1u);
    EXPECT_EQ(line->configured[0], s);
    // Only a kKli30 port writes a setup packet on open.
    EXPECT_TRUE(line->written.empty()) << "a COM port gets no setup packet";
}

// A COM port keeps DTR and RTS on while open and needs no restore. A kKli30 port opens with both
// off, so Close configures once more to turn them back on. Either way, Close drops DTR once,
// purges once and closes.
TEST_F(SerialPortTest, ModemLinesFollowThePortType) {
    const struct {
        int type;
        std::uint32_t whileOpen;
        std::size_t configures; // a second one restores the lines on close
    } cases[] = {{HSerialPort::kComPort, 1, 1}, {HSerialPort::kKli30, 0, 2}};
    // Each case resets the line record so the configure count starts from zero.
    for (const auto& c : cases) {
        *line = {};
        port.SetPortType(c.type);
        ASSERT_EQ(port.Open(), HSerialPort::kOk);
        ASSERT_EQ(line->configured.size(), 1u);
        EXPECT_EQ(line->configured[0].fDtrControl, c.whileOpen) << c.type;
        EXPECT_EQ(line->configured[0].fRtsControl, c.whileOpen) << c.type;
        port.Close();
        ASSERT_EQ(line->configured.size(), c.configures) << c.type;
        EXPECT_EQ(line->configured.back().fDtrControl, 1u);
        EXPECT_EQ(line->configured.back().fRtsControl, 1u);
        EXPECT_THAT(line->dtrChanges, ElementsAre(false)) << "DTR drops on close";
        EXPECT_EQ(line->purges, 1);
        EXPECT_FALSE(line->open);
    }
}

TEST_F(SerialPortTest, UnknownPortTypeFailsAfterTheDeviceWasOpened) {
    // An unknown type is rejected only after the device is opened and its timeouts are set. Open
    // therefore reports kCommError with the line still open, writes then fail without reaching the
    // line, and Close still closes it.
    port.SetPortType(2);
    EXPECT_EQ(port.Open(), HSerialPort::kCommError);
    EXPECT_TRUE(line->open);
    EXPECT_TRUE(line->timeoutsSet);
    EXPECT_TRUE(line->configured.empty());
    const std::uint8_t b = 0x70;
    EXPECT_EQ(port.Write(&b, 1), HSerialPort::kCommError);
    EXPECT_TRUE(line->written.empty());
    port.Close();
    EXPECT_FALSE(line->open);
}

TEST_F(SerialPortTest, FailedOpenLeavesThePortReadyForAnotherOpen) {
    line->failOpen = true;
    // After a failed open the port is not marked open, so a second Open is attempted rather than
    // refused, and the fake counts both attempts.
    EXPECT_EQ(port.Open(), HSerialPort::kCommError);
    EXPECT_FALSE(port.IsOpen());
    line->failOpen = false;
    EXPECT_EQ(port.Open(), HSerialPort::kOk);
    EXPECT_EQ(line->opens, 2);
}

TEST_F(SerialPortTest, FailingSetupStepsFailOpen) {
    // One case fails on setting timeouts and the other on configuring. Each must fail Open, and
    // Close must still close the device that was opened.
    for (bool timeouts : {true, false}) {
        *line = {};
        line->failTimeouts = timeouts;
        line->failConfigure = !timeouts;
        EXPECT_EQ(port.Open(), HSerialPort::kCommError) << timeouts;
        port.Close();
        EXPECT_FALSE(line->open);
    }
}

TEST_F(SerialPortTest, UsbInterfaceSetupPacketCarriesP4) {
    port.SetPortType(HSerialPort::kKli30);
    port.SetInterfaceBytes({0x11, 0x22, 0x33, 0x44, 0x5A, 0x66});
    ASSERT_EQ(port.Open(), HSerialPort::kOk);
    // The setup packet is eight bytes: two fixed bytes, then the interface byte at index 4 (0x5A
    // here), then zeros. The other interface bytes are not sent.
    EXPECT_THAT(line->written, ElementsAre(0x51, 0xAE, 0x5A, 0, 0, 0, 0, 0));
}

TEST_F(SerialPortTest, UsbInterfaceHeaderPrecedesEveryWrite) {
    // nL and nH are the byte count, low byte first. For example, 300 = 0x012C gives 0x2C and 0x01,
    // and 4096 gives 0x00 and 0x10.
    const struct {
        std::size_t count;
        std::uint8_t nL, nH;
    } cases[] = {{1, 0x01, 0x00}, {132, 0x84, 0x00}, {300, 0x2C, 0x01}, {4096, 0x00, 0x10}};
    port.SetPortType(HSerialPort::kKli30);
    port.SetEchoSuppressed(0);
    // Because headers are not echoed, an empty incoming queue after each write shows that the port
    // read back exactly the data bytes and not the header.
    line->echoHeaders = false; // the interface echoes the data only
    UseTransferInterfaceBytes();
    ASSERT_EQ(port.Open(), HSerialPort::kOk);
    // These interface bytes have 0 at index 4, so the setup packet carries 0 in that place.
    EXPECT_THAT(line->written, ElementsAre(0x51, 0xAE, 0, 0, 0, 0, 0, 0));
    for (const auto& c : cases) {
        line->written.clear();
        Bytes data(c.count);
        std::iota(data.begin(), data.end(), std::uint8_t{1});
        EXPECT_EQ(port.Write(data.data(), data.size()), HSerialPort::kOk) << c.count;
        // The header carries the 0x8C from the interface bytes set above, followed by the count.
        Bytes expected = {0x50, 0xAF, 0x00, 0x00, 0x8C, 0x00, c.nL, c.nH};
        expected.insert(expected.end(), data.begin(), data.end());
        EXPECT_EQ(line->written, expected) << c.count;
        EXPECT_TRUE(line->incoming.empty()) << "echo taken off the line";
    }
}

TEST_F(SerialPortTest, ComPortWritesTheBytesAlone) {
    UseTransferInterfaceBytes();
    ASSERT_EQ(port.Open(), HSerialPort::kOk);
    // The interface bytes are set, but a COM port sends no header; only the data byte goes out.
    EXPECT_EQ(port.WriteByte(0x70), HSerialPort::kOk);
    EXPECT_THAT(line->written, ElementsAre(0x70));
}

TEST_F(SerialPortTest, WriteLimitIs4096Bytes) {
    port.SetEchoSuppressed(0);
    ASSERT_EQ(port.Open(), HSerialPort::kOk);
    Bytes data(4097, 0x55);
    // 4097 bytes are refused before anything is written or read.
    EXPECT_EQ(port.Write(data.data(), 4097), HSerialPort::kCommError);
    EXPECT_TRUE(line->written.empty());
    EXPECT_TRUE(line->readSizes.empty());
    EXPECT_EQ(port.Write(data.data(), 4096), HSerialPort::kOk);
    EXPECT_EQ(line->written.size(), 4096u);
    // Read-back asks for the whole echo in one read of the written size.
    EXPECT_THAT(line->readSizes, ElementsAre(4096u));
    EXPECT_TRUE(line->incoming.empty());
}

// With read-back on, a missing echo or an echo one byte short fails the write. With suppression at
// 1 no read is made, so a silent cable goes unnoticed.
TEST_F(SerialPortTest, EchoReadBack) {
    const struct {
        const char* what;
        int suppressed;
        bool echo;
        std::size_t dropped;
        int result;
        std::size_t reads;
    } cases[] = {
        {"echo read back", 0, true, 0, HSerialPort::kOk, 1},
        {"silent cable", 0, false, 0, HSerialPort::kCommError, 1},
        {"echo byte lost", 0, true, 1, HSerialPort::kCommError, 1},
        {"read-back off, silent cable", 1, false, 0, HSerialPort::kOk, 0},
    };
    const Bytes frame = {0x20, 0x82, 0x05, 0x11};
    for (const auto& c : cases) {
        *line = {};
        line->echo = c.echo;
        line->echoBytesToDrop = c.dropped;
        port.SetEchoSuppressed(c.suppressed);
        ASSERT_EQ(port.Open(), HSerialPort::kOk);
        EXPECT_EQ(port.Write(frame.data(), frame.size()), c.result) << c.what;
        EXPECT_EQ(line->readSizes.size(), c.reads) << c.what;
        EXPECT_EQ(line->written, frame) << c.what;
        port.Close();
    }
}

TEST_F(SerialPortTest, EchoMustBeTheBytesSent) {
    const struct {
        const char* what;
        Bytes echo;
        int result;
    } cases[] = {
        {"echo as sent", {1, 2, 3}, HSerialPort::kOk},
        {"garbled echo", {0xEE, 0xEE, 0xEE}, HSerialPort::kCommError},
        // A line that answers every byte with ACK stands in for the echo.
        {"ACK for every byte", {0x06, 0x06, 0x06}, HSerialPort::kCommError},
        {"last byte wrong", {1, 2, 4}, HSerialPort::kCommError},
    };
    port.SetEchoSuppressed(0);
    line->echo = false;
    ASSERT_EQ(port.Open(), HSerialPort::kOk);
    for (const auto& c : cases) {
        line->incoming.clear();
        // Each write makes the line queue this case's echo, followed by one ACK byte.
        line->respond = [&c](FakeSerialLine::State& s, const Bytes&) {
            s.incoming.insert(s.incoming.end(), c.echo.begin(), c.echo.end());
            s.Queue({0x06});
        };
        const Bytes frame = {1, 2, 3};
        // The echo is compared byte for byte, so three ACKs, a garbled echo or a wrong last byte
        // all fail even though the length matches.
        EXPECT_EQ(port.Write(frame.data(), frame.size()), c.result) << c.what;
        std::uint8_t answer = 0;
        // Even when the write fails, all three echo bytes have been consumed, so the next read
        // yields the ACK that followed them.
        EXPECT_EQ(port.ReadByte(answer), HSerialPort::kOk) << "the echo is taken off: " << c.what;
        EXPECT_EQ(answer, 0x06) << c.what;
    }
}

TEST_F(SerialPortTest, LineFailingPartWayFailsTheWrite) {
    // Budgets 4 and 8 stop a kKli30 write inside its eight-byte header and right at its end, and
    // 60 stops it inside the data.
    const struct {
        int type;
        long budget; // bytes the line takes before it fails
    } cases[] = {{HSerialPort::kComPort, 0},
                 {HSerialPort::kComPort, 100},
                 {HSerialPort::kKli30, 4},
                 {HSerialPort::kKli30, 8},
                 {HSerialPort::kKli30, 60}};
    const Bytes frame(132, 0x42);
    for (const auto& c : cases) {
        *line = {};
        port.SetPortType(c.type);
        port.SetEchoSuppressed(0);
        ASSERT_EQ(port.Open(), HSerialPort::kOk);
        // The setup packet written on open is cleared so the count covers only this write.
        line->written.clear();
        line->writeBudget = c.budget;
        EXPECT_EQ(port.Write(frame.data(), frame.size()), HSerialPort::kCommError)
            << c.type << " " << c.budget;
        // The port sends nothing past the failure, so exactly the budget reached the line.
        EXPECT_EQ(line->written.size(), static_cast<std::size_t>(c.budget));
        port.Close();
    }
}

// A short read or a failing read call reports kTimeout. An error state that cannot be cleared
// reports kCommError even when all the bytes are queued.
TEST_F(SerialPortTest, ReadResults) {
    const struct {
        const char* what;
        Bytes queued;
        bool failRead;
        bool failClear;
        int result;
    } cases[] = {
        {"all bytes", {1, 2, 3}, false, false, HSerialPort::kOk},
        {"too few bytes", {1, 2}, false, false, HSerialPort::kTimeout},
        {"nothing", {}, false, false, HSerialPort::kTimeout},
        {"read call fails", {1, 2, 3}, true, false, HSerialPort::kTimeout},
        {"error state cannot be cleared", {1, 2, 3}, false, true, HSerialPort::kCommError},
    };
    for (const auto& c : cases) {
        *line = {};
        ASSERT_EQ(port.Open(), HSerialPort::kOk);
        line->incoming.assign(c.queued.begin(), c.queued.end());
        line->failRead = c.failRead;
        line->failClearErrors = c.failClear;
        std::uint8_t buffer[3] = {};
        EXPECT_EQ(port.Read(buffer, 3), c.result) << c.what;
        if (c.result == HSerialPort::kOk) {
            // Data is compared only on success; after a failed read the buffer contents are not
            // checked.
            EXPECT_THAT(buffer, ElementsAreArray(c.queued));
        }
        port.Close();
    }
}

TEST_F(SerialPortTest, ClosedPortFailsReadsAndWrites) {
    std::uint8_t b = 0;
    // The port was never opened, so both calls fail with kCommError.
    EXPECT_EQ(port.WriteByte(0x70), HSerialPort::kCommError);
    EXPECT_EQ(port.ReadByte(b), HSerialPort::kCommError);
}

TEST_F(SerialPortTest, DestructorClosesAnOpenLine) {
    {
        HSerialPort scoped(std::make_unique<FakeSerialLine>(line));
        ASSERT_EQ(scoped.Open(), HSerialPort::kOk);
    }
    // Leaving the scope closes the line and purges it once, as Close does.
    EXPECT_FALSE(line->open);
    EXPECT_EQ(line->purges, 1);
}

} // namespace
