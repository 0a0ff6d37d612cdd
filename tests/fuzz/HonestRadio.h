#pragma once

#include "image/HMemoryImage.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// A radio in clone mode that keeps to the protocol: Send (70) makes it send
// its blocks, each after the ACK of the one before; a NAK stops it. The mode
// change (60) makes it take written blocks, each answered with ACK when it is
// the next block intact, else with NAK. It knows what it really took, which
// is what a transfer's claims are checked against.
class HonestRadio {
  public:
    explicit HonestRadio(const HImageBytes& image) : m_image(image) {}

    // Bytes from the computer; the radio's answers go to the end of `line`.
    void Hear(const std::uint8_t* data, std::size_t count, std::vector<std::uint8_t>& line);

    const HImageBytes& Image() const { return m_image; }
    int BlocksTaken() const { return m_taken; }
    bool ModeChanged() const { return m_modeChanged; }

  private:
    enum class State { Ready, Sending, Taking };

    void HearByte(std::uint8_t byte, std::vector<std::uint8_t>& line);
    void SendBlock(int n, std::vector<std::uint8_t>& line);
    void TakeFrame(std::vector<std::uint8_t>& line);

    HImageBytes m_image;
    State m_state = State::Ready;
    int m_block = 0; // the block sent last, or the next one expected
    std::vector<std::uint8_t> m_frame;
    int m_taken = 0;
    bool m_modeChanged = false;
};
