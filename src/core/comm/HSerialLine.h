#pragma once

#include "comm/HLineSettings.h"
#include "comm/HSerialTimeouts.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

// The platform side of a serial line: what HSerialPort needs from the device
// and nothing more. The termios and Win32 backends implement it; tests put a
// fake line behind the port to make the line fail, drop bytes or talk back.
class HSerialLine {
  public:
    virtual ~HSerialLine() = default;

    // Opens an existing device for exclusive reading and writing.
    virtual bool Open(const std::string& device) = 0;
    virtual bool IsOpen() const = 0;
    virtual void Close() = 0;

    virtual bool SetQueueSizes(std::size_t receive, std::size_t transmit) = 0;
    virtual bool SetTimeouts(const HSerialTimeouts& timeouts) = 0;
    // Replaces the device's settings whole, DTR and RTS included.
    virtual bool Configure(const HLineSettings& settings) = 0;
    virtual bool SetDtr(bool raised) = 0;

    // Bytes written under the write time-out, or -1 when the device failed.
    virtual long Write(const std::uint8_t* data, std::size_t count) = 0;
    // Bytes read under the read time-outs (fewer than asked when they ran
    // out), or -1 when the device failed.
    virtual long Read(std::uint8_t* data, std::size_t count) = 0;

    // Clears the device's pending error state; false when that is impossible.
    virtual bool ClearErrors() = 0;
    // Drops whatever waits in either direction.
    virtual void Purge() = 0;
    virtual void ClearEventMask() = 0;
};

// The backend of the platform this program was built for.
std::unique_ptr<HSerialLine> MakePlatformSerialLine();
