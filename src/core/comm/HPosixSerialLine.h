#pragma once

#include "comm/HSerialLine.h"

#include <array>
#include <chrono>
#include <termios.h>

// A serial line over termios (Linux, macOS). Waits use poll() with the
// remaining time-out, never a busy loop. Pseudo-terminals work too: they have
// no modem lines, and that is not counted as a failure.
//
// Reading wakes once for the first byte of a frame and once more for its
// rest, not once per byte: the terminal reports the line readable only when
// VMIN bytes are there. The gap between two bytes is therefore judged when
// the rest is due (its line time at the configured speed) plus the gap
// limit. A radio answers each of our writes with a frame of the same length
// as the last one, which the protocol takes a byte at a time; so once its
// first byte is there, a read also waits for the rest of the expected frame
// (the bytes that came between our last two writes), at most for its line
// time, and keeps it for the next reads. A hang-up ends every wait at once.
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
    using Clock = std::chrono::steady_clock;

    bool SetModemLine(int line, bool raised);
    std::size_t TakeBuffered(std::uint8_t* data, std::size_t count);
    // Waits until `count` bytes can be read, the device fails or hangs up, or
    // `waitMs` pass; the revents, 0 on time-out, -1 on failure.
    int WaitForBytes(std::size_t count, int waitMs);
    // Takes whatever has arrived into the read-ahead buffer; false when the
    // other end is gone or the device failed.
    bool Fill();
    // Waits for the rest of the frame under way, at most for its line time.
    void ReadAheadFrame(Clock::time_point deadline);
    // How long `count` characters take on the line at its speed.
    std::chrono::nanoseconds LineTime(std::size_t count) const { return m_charTime * count; }

    int m_fd = -1;
    // Bytes read from the device ahead of the caller: m_buffer[m_taken..m_filled).
    std::array<std::uint8_t, 4096> m_buffer{};
    std::size_t m_taken = 0;
    std::size_t m_filled = 0;
    HSerialTimeouts m_timeouts;
    // One character on the line: start, data, parity and stop bits.
    std::chrono::nanoseconds m_charTime{std::chrono::nanoseconds(std::chrono::seconds(10)) / 9600};
    // The VMIN the device has now; 0 until a read sets one.
    cc_t m_wakeCount = 0;
    // Bytes received since our last write, and how many came between the two
    // writes before: the length of frame expected now.
    std::size_t m_frameSoFar = 0;
    std::size_t m_frameExpected = 0;
};
