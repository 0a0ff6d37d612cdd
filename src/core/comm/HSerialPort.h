#pragma once

#include "comm/HLineSettings.h"
#include "comm/HSerialLine.h"
#include "comm/HSerialTimeouts.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

// The one serial line to the radio, either a COM port wired to the
// programming cable (port type 0) or the USB programming interface "KLI-30"
// (port type 1), which wants a setup packet after opening and a header in
// front of every write. Every operation returns a result code; nothing throws
// and nothing is logged here. Used by one thread at a time.
class HSerialPort {
  public:
    enum Result : int { kOk = 0, kCommError = 1, kTimeout = 2 };
    enum PortType : int { kComPort = 0, kKli30 = 1 };

    static constexpr std::size_t kMaxTransfer = 4096;
    static constexpr int kMaxPortNumber = 256;
    using InterfaceBytes = std::array<std::uint8_t, 6>;

    HSerialPort();
    explicit HSerialPort(std::unique_ptr<HSerialLine> line);
    virtual ~HSerialPort();

    HSerialPort(const HSerialPort&) = delete;
    HSerialPort& operator=(const HSerialPort&) = delete;

    void SetPortNumber(std::uint32_t number) { m_portNumber = number; }
    std::uint32_t PortNumber() const { return m_portNumber; }
    void SetEchoSuppressed(int flag) { m_echoSuppressed = flag; }
    int EchoSuppressed() const { return m_echoSuppressed; }
    void SetPortType(int type) { m_portType = type; }
    int PortType() const { return m_portType; }

    // A device path to open in place of the one the port number names
    // (a pseudo-terminal, a /dev/serial/by-id link); empty to use the number.
    void SetDevicePath(std::string path) { m_devicePath = std::move(path); }
    const std::string& DevicePath() const { return m_devicePath; }
    // The device Open will open.
    std::string DeviceName() const;

    void GetLineSettings(HLineSettings& out) const { out = m_lineSettings; }
    void SetLineSettings(const HLineSettings& in) { m_lineSettings = in; }
    void GetInterfaceBytes(InterfaceBytes& out) const { out = m_interfaceBytes; }
    void SetInterfaceBytes(const InterfaceBytes& in) { m_interfaceBytes = in; }
    const HSerialTimeouts& Timeouts() const { return m_timeouts; }
    // Takes effect at the next Open.
    void SetTimeouts(const HSerialTimeouts& timeouts) { m_timeouts = timeouts; }

    bool IsOpen() const { return m_line->IsOpen(); }

    int Open();
    void Close();
    int Write(const std::uint8_t* data, std::size_t count);
    int WriteByte(std::uint8_t byte);
    int Read(std::uint8_t* data, std::size_t count);
    // Drops whatever the line holds, so the next read sees only what comes
    // after it.
    void DiscardInput();
    int ReadByte(std::uint8_t& byte);

  private:
    bool WriteAll(const std::uint8_t* data, std::size_t count);

    std::unique_ptr<HSerialLine> m_line;
    std::uint32_t m_portNumber = 1;
    int m_echoSuppressed = 1;
    HLineSettings m_lineSettings;
    HSerialTimeouts m_timeouts;
    InterfaceBytes m_interfaceBytes{};
    int m_portType = kComPort;
    std::string m_devicePath;
    std::array<std::uint8_t, kMaxTransfer> m_echo{};
};
