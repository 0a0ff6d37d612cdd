/*
 * Plays the radio's side of the clone protocol a byte at a time: Hear passes each byte to
 * HearByte, whose state decides whether it starts a send, answers a sent block or fills a frame
 * being taken. SendBlock appends a whole frame to the line and moves to Sending. TakeFrame checks
 * a full frame, copies it into the image and answers ACK or NAK. m_block is shared: while Sending
 * it is the block sent last, while Taking the next one expected.
 */
#include "HonestRadio.h"

#include "comm/HPlCommonCommunication.h"

#include <algorithm>

namespace {

using Protocol = HPlCommonCommunication;
constexpr std::uint8_t kPowerOn = 0x20;
constexpr std::uint8_t kSend = 0x70;
constexpr std::uint8_t kModeChange = 0x60;

} // namespace

void HonestRadio::Hear(const std::uint8_t* data, std::size_t count,
                       std::vector<std::uint8_t>& line) {
    for (std::size_t i = 0; i < count; ++i) {
        HearByte(data[i], line);
    }
}

void HonestRadio::HearByte(std::uint8_t byte, std::vector<std::uint8_t>& line) {
    switch (m_state) {
    case State::Ready:
        // In Ready, any byte other than these two is ignored.
        if (byte == kSend) {
            SendBlock(0, line);
        } else if (byte == kModeChange) {
            m_modeChanged = true;
            m_state = State::Taking;
            m_block = 0;
            m_frame.clear();
        }
        break;
    case State::Sending:
        // An ACK after the last block, or a NAK at any block, ends the send; other bytes are
        // ignored.
        if (byte == Protocol::kAck && m_block + 1 < Protocol::kBlockCount) {
            SendBlock(m_block + 1, line);
        } else if (byte == Protocol::kAck || byte == Protocol::kNak) {
            m_state = State::Ready;
        }
        break;
    case State::Taking:
        m_frame.push_back(byte);
        // Frames are cut by count alone, so one stray byte spoils this frame and shifts every
        // later one.
        if (m_frame.size() == static_cast<std::size_t>(Protocol::kFrameSize)) {
            TakeFrame(line);
            m_frame.clear();
        }
        break;
    }
}

void HonestRadio::SendBlock(int n, std::vector<std::uint8_t>& line) {
    const std::size_t start = line.size();
    line.resize(start + Protocol::kFrameSize);
    std::uint8_t* frame = line.data() + start;
    frame[0] = kPowerOn;
    frame[1] = Protocol::kFrameMark;
    frame[2] = static_cast<std::uint8_t>(n);
    // Frame layout: power-on byte, mark, block number, kBlockSize bytes of image from n *
    // kBlockSize, sum last.
    std::copy_n(m_image.begin() + n * Protocol::kBlockSize, Protocol::kBlockSize, frame + 3);
    frame[Protocol::kFrameSize - 1] = Protocol::FrameSum(frame);
    m_block = n;
    m_state = State::Sending;
}

void HonestRadio::TakeFrame(std::vector<std::uint8_t>& line) {
    const bool intact = m_frame[0] == kPowerOn && m_frame[1] == Protocol::kFrameMark &&
                        m_frame[2] == m_block &&
                        Protocol::FrameSum(m_frame.data()) == m_frame.back();
    // m_block stays, so the same block is expected again.
    if (!intact) {
        line.push_back(Protocol::kNak);
        return;
    }
    std::copy_n(m_frame.begin() + 3, Protocol::kBlockSize,
                m_image.begin() + m_block * Protocol::kBlockSize);
    ++m_taken;
    line.push_back(Protocol::kAck);
    if (++m_block == Protocol::kBlockCount) {
        m_state = State::Ready;
    }
}
