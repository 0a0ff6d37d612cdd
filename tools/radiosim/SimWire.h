#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <optional>
#include <vector>

// Time on the wire. At a given baud rate every byte takes 10 bit times (start
// bit, 8 data bits, stop bit) in each direction; the pseudo-terminal moves
// bytes at once, so the wire holds them back until they would have arrived.
// With no baud rate set, nothing waits.
class SimWire {
  public:
    using Clock = std::chrono::steady_clock;

    // `chunk` > 1 hands the computer its bytes in chunks of that many, as a
    // UART's receive FIFO or a USB adapter does; the end of a transmission is
    // handed over as soon as it has arrived.
    explicit SimWire(int baud, int chunk = 1);

    Clock::duration ByteTime() const { return m_byteTime; }

    // Bytes the computer sent, read off the pty at `now`.
    void FromComputer(const std::vector<std::uint8_t>& bytes, Clock::time_point now);
    std::optional<Clock::time_point> NextArrival() const;
    // The next byte that has reached the radio by `now`, with its arrival time.
    bool TakeArrived(Clock::time_point now, std::uint8_t& byte, Clock::time_point& at);

    // The cable's echo of a byte reaches the computer as the byte reaches the radio.
    void Echo(std::uint8_t byte, Clock::time_point at);
    // The radio starts sending at `from` at the earliest.
    void FromRadio(const std::vector<std::uint8_t>& bytes, Clock::time_point from);
    std::optional<Clock::time_point> NextDelivery() const;
    // Bytes to hand to the computer by `now`, in order.
    std::vector<std::uint8_t> TakeDeliverable(Clock::time_point now);
    // Bytes the pty would not take yet go back to the front.
    void Undeliverable(const std::vector<std::uint8_t>& bytes, std::size_t from);

    void Clear();

  private:
    struct Timed {
        std::uint8_t byte;
        Clock::time_point at;
    };

    Clock::duration m_byteTime{};
    std::size_t m_chunk = 1;
    std::deque<Timed> m_toRadio;
    std::deque<Timed> m_toComputer;
    Clock::time_point m_lastToRadio{};
    Clock::time_point m_lastFromRadio{};
};
