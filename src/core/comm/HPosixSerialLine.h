#pragma once

#include "comm/HSerialLine.h"

#include <array>
#include <termios.h>

// A serial line over termios (Linux, macOS). Waits use poll() with the
// remaining time-out, never a busy loop. Pseudo-terminals work too: they
// have no modem lines, and that is not counted as a failure.
class HPosixSerialLine final : public HSerialLine {
  public:
    HPosixSerialLine() = default;
    ~HPosixSerialLine() override;

    HPosixSerialLine(const HPosixSerialLine&) = delete;
    HPosixSerialLine& operator=(const HPosixSerialLine&) = delete;

    bool Open(const std::string& device) override;
    bool IsOpen() const override { return m_fd >= 0; }
    void Close() override;

    bool SetQueueSizes(std::size_t receive, std::size_t transmit) override;
    bool SetTimeouts(const HSerialTimeouts& timeouts) override;
    bool Configure(const HLineSettings& settings) override;
    bool SetDtr(bool raised) override;

    long Write(const std::uint8_t* data, std::size_t count) override;
    long Read(std::uint8_t* data, std::size_t count) override;

    bool ClearErrors() override { return IsOpen(); }
    void Purge() override;
    void ClearEventMask() override {}

    // The termios form of a settings record; false for a speed or character
    // size termios cannot express.
    static bool ToTermios(const HLineSettings& settings, termios& tio);
    // Takes the advisory lock every program that uses a serial device should
    // ask for; false with errno EBUSY when another open file holds it.
    static bool LockExclusive(int fd);

  private:
    bool SetModemLine(int line, bool raised);
    std::size_t TakeBuffered(std::uint8_t* data, std::size_t count);

    int m_fd = -1;
    // Bytes read from the device ahead of the caller: m_buffer[m_taken..m_filled).
    std::array<std::uint8_t, 4096> m_buffer{};
    std::size_t m_taken = 0;
    std::size_t m_filled = 0;
    HSerialTimeouts m_timeouts;
};
