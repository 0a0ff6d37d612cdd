#pragma once

#include "SimImage.h"
#include "SimOptions.h"
#include "SimRadioHost.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The radio's side of the clone protocol. Off, the radio ignores the line;
// once the user switches it on in clone mode it sends Check (50) until the
// computer answers Power On (20). In clone mode, Send (70) makes it send its
// 104 blocks, each after the computer's ACK (06) of the one before; a NAK
// (15) stops it. The mode change (60) makes it take 104 written blocks, each
// answered with ACK, or NAK when the frame is not the next block intact.
class SimRadio {
  public:
    using Clock = std::chrono::steady_clock;

    SimRadio(SimImage& image, const SimOptions& options, SimRadioHost& host);

    // A new session: the radio as the options say it starts.
    void Reset();
    // One byte from the computer, as it arrives at the radio at time `at`.
    void OnByte(std::uint8_t byte, Clock::time_point at);
    // When OnTimer wants to run next, if at all.
    std::optional<Clock::time_point> NextTimer() const;
    void OnTimer(Clock::time_point now);

    int BlocksSent() const { return m_blocksSent; }
    int BlocksWritten() const { return m_blocksWritten; }

  private:
    enum class State { Off, Checking, Ready, AwaitingAck, Receiving, Gone };

    void SendBlock(int n);
    void TakeFrameByte(std::uint8_t byte, Clock::time_point at);
    void FrameDone();
    void Answer(std::uint8_t byte);
    // The radio stops in the middle of a frame and stays silent.
    void HangMidFrame(const std::string& where);

    SimImage& m_image;
    const SimOptions& m_options;
    SimRadioHost& m_host;

    State m_state = State::Off;
    bool m_heardComputer = false;
    Clock::time_point m_lastByte;
    Clock::time_point m_nextCheck;
    Clock::time_point m_lastFrameByte;
    int m_block = 0; // block being sent, or the next block expected
    std::vector<std::uint8_t> m_frame;
    int m_blocksSent = 0;
    int m_blocksWritten = 0;
};
