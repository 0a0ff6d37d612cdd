#pragma once

#include "comm/HSerialLine.h"

#include <array>
#include <chrono>
#include <optional>
#include <termios.h>

// A serial line over termios (Linux, macOS). Waits use poll() with the
// remaining time-out, never a busy loop. Pseudo-terminals work too: they have
// no modem lines, and that is not counted as a failure.
//
// A terminal wakes whoever waits for input at every byte that comes in, so
// reading wakes on data only for the first byte after a write (and for bytes
// that are late): a hang-up drops the input, and what came before it must
// have been taken. For the rest the line sleeps without asking for input
// until it is due at the configured speed. A radio answers each of our writes
// with a frame of the same length as the last one (the bytes that came
// between our last two writes, echo included), which the protocol takes a
// byte at a time; so once that frame has begun, a read sleeps until all of it
// is nearly due (timers fire late; the last bytes wake it as they come) and
// keeps it for the next reads. An answer that follows our write at once is
// due that long after the write. A hang-up that the device reports
// ends every wait at once; one that it tells only to readers of data shows
// within the gap limit, as a silent line would.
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
    // Sleeps until `until` without waking for the bytes that come meanwhile;
    // the revents of a hang-up or failure, 0 when the time is up, -1 when
    // the wait itself failed.
    int SleepUntil(Clock::time_point until) const;
    // Takes whatever has arrived into the read-ahead buffer; false when the
    // other end is gone or the device failed. `ready`: what the wait before
    // reported (0 when its time was up). `woken`: the wait ended as the bytes
    // came, so now is when they came.
    bool Fill(int ready, bool woken);
    // When `rest` more bytes can all be here, if anyone can tell: after their
    // line time from the last byte seen as it came, or from our last write.
    std::optional<Clock::time_point> DueTime(std::size_t rest) const;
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
    // Bytes received since our last write, and how many came between the two
    // writes before: the length of frame expected now.
    std::size_t m_frameSoFar = 0;
    std::size_t m_frameExpected = 0;
    // The sleep for this frame's rest has ended: its last bytes wake the read.
    bool m_finishing = false;
    // When our last write began; nothing before it since the port opened.
    std::optional<Clock::time_point> m_wroteAt;
    // When the last bytes came, if a wait ended as they came.
    std::optional<Clock::time_point> m_cameAt;
};
