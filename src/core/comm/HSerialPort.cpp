/*
 * Wraps an HSerialLine as a port of one of two types: a plain COM port, or kKli30, which sends an
 * 8-byte header before each write. Open clamps the port number and opens DeviceName, then sets
 * queue sizes, time-outs and line settings; for kKli30 it also sends a setup packet. Close
 * restores the handshake lines, lowers DTR, purges and closes. Write reads each write back as the
 * cable's echo unless m_echoSuppressed is non-zero. Read reports kTimeout for any short read.
 */
#include "comm/HSerialPort.h"

#include "comm/HSerialDevices.h"

#include <algorithm>

namespace {

constexpr std::size_t kQueueSize = 4096;
// The length of both the kKli30 setup packet and its write header.
constexpr std::size_t kPacketSize = 8;

} // namespace

HSerialPort::HSerialPort() : HSerialPort(MakePlatformSerialLine()) {}

// Takes ownership of any backend; tests hand in a fake line here.
HSerialPort::HSerialPort(std::unique_ptr<HSerialLine> line) : m_line(std::move(line)) {}

HSerialPort::~HSerialPort() {
    if (m_line->IsOpen()) {
        Close();
    }
}

std::string HSerialPort::DeviceName() const {
    // An explicit device path wins over the port number.
    if (!m_devicePath.empty()) {
        return m_devicePath;
    }
    // The number is clamped, so 0 opens port 1 and numbers past kMaxPortNumber open the last port.
    const auto number = std::clamp<std::uint32_t>(m_portNumber, 1, kMaxPortNumber);
    return HSerialDevices::PortDevicePath(static_cast<int>(number));
}

int HSerialPort::Open() {
    m_portNumber = std::clamp<std::uint32_t>(m_portNumber, 1, kMaxPortNumber);
    if (!m_line->Open(DeviceName())) {
        // Close still resets the line's own state after a failed open.
        Close();
        return kCommError;
    }
    m_line->SetQueueSizes(kQueueSize, kQueueSize);
    if (!m_line->SetTimeouts(m_timeouts)) {
        return kCommError;
    }
    // For kKli30, DTR and RTS are forced off in the stored settings before Configure. Port types
    // other than these two are refused.
    if (m_portType == kKli30) {
        // The interface drives its own handshake lines; ours stay low.
        m_lineSettings.fDtrControl = 0;
        m_lineSettings.fRtsControl = 0;
    } else if (m_portType != kComPort) {
        return kCommError;
    }
    if (!m_line->Configure(m_lineSettings)) {
        return kCommError;
    }
    if (m_portType == kKli30) {
        const std::uint8_t setup[kPacketSize] = {0x51, 0xAE, m_interfaceBytes[4], 0, 0, 0, 0, 0};
        WriteAll(setup, kPacketSize); // the interface copes without it
    }
    return kOk;
}

void HSerialPort::Close() {
    if (m_line->IsOpen()) {
        // Configure turns DTR and RTS on, then SetDtr lowers DTR for every type, so kKli30 ends
        // with RTS raised and DTR low.
        if (m_portType == kKli30) {
            m_lineSettings.fDtrControl = 1;
            m_lineSettings.fRtsControl = 1;
            m_line->Configure(m_lineSettings);
        }
        m_line->SetDtr(false);
        m_line->Purge();
        m_line->ClearEventMask();
    }
    // Runs even when the line is not open, so the backend's state is always reset.
    m_line->Close();
}

bool HSerialPort::WriteAll(const std::uint8_t* data, std::size_t count) {
    const long written = m_line->Write(data, count);
    // A short write counts as a failure, just like -1.
    return written >= 0 && static_cast<std::size_t>(written) == count;
}

int HSerialPort::Write(const std::uint8_t* data, std::size_t count) {
    // Counts above kMaxTransfer are refused before anything is sent. The header carries the count
    // low byte first, so 300 goes out as 0x2C, 0x01.
    if (count > kMaxTransfer) {
        return kCommError;
    }
    if (m_portType == kKli30) {
        const std::uint8_t header[kPacketSize] = {0x50,
                                                  0xAF,
                                                  m_interfaceBytes[0],
                                                  m_interfaceBytes[1],
                                                  m_interfaceBytes[2],
                                                  m_interfaceBytes[3],
                                                  static_cast<std::uint8_t>(count & 0xFF),
                                                  static_cast<std::uint8_t>(count >> 8)};
        if (!WriteAll(header, kPacketSize)) {
            return kCommError;
        }
    } else if (m_portType != kComPort) {
        return kCommError;
    }
    if (!WriteAll(data, count)) {
        return kCommError;
    }
    // The cable returns what we sent. Anything else means the bytes did not
    // go out as sent, or something answers in their place.
    if (m_echoSuppressed == 0 &&
        (Read(m_echo.data(), count) != kOk || !std::equal(data, data + count, m_echo.begin()))) {
        return kCommError;
    }
    return kOk;
}

void HSerialPort::DiscardInput() {
    if (m_line->IsOpen()) {
        m_line->Purge();
    }
}

int HSerialPort::WriteByte(std::uint8_t byte) {
    return Write(&byte, 1);
}

int HSerialPort::Read(std::uint8_t* data, std::size_t count) {
    if (!m_line->ClearErrors()) {
        return kCommError;
    }
    const long got = m_line->Read(data, count);
    // A device failure (-1) and a short read both come back as kTimeout.
    if (got < 0 || static_cast<std::size_t>(got) < count) {
        return kTimeout;
    }
    return kOk;
}

int HSerialPort::ReadByte(std::uint8_t& byte) {
    return Read(&byte, 1);
}
