/*
 * Plays the radio's side of the clone protocol as a state machine. OnByte feeds it one byte at a
 * time, and OnTimer wakes it at the time NextTimer names. Frames and single-byte answers go out
 * through the host's Transmit. Fault options are compared with the current block number at each
 * step, and the faults that pull the cable or hang leave the radio in Gone, where it ignores
 * everything until Reset.
 */
#include "SimRadio.h"

#include <algorithm>
#include <numeric>

namespace {

constexpr std::uint8_t kSend = 0x70;
constexpr std::uint8_t kCheck = 0x50;
constexpr std::uint8_t kPowerOn = 0x20;
constexpr std::uint8_t kModeChange = 0x60;
constexpr std::uint8_t kAck = 0x06;
constexpr std::uint8_t kNak = 0x15;
constexpr std::uint8_t kFrameMark = 0x82;
// A frame holds 20, 82, the block number, 128 data bytes and a checksum: 132 bytes.
constexpr std::size_t kFrameSize = 3 + SimImage::kBlockSize + 1;
// A frame that stalls this long is dropped, so the next one starts clean.
constexpr auto kFrameGap = std::chrono::milliseconds(1000);

// Adds the first 131 bytes and keeps the low 8 bits; the last byte is left out because it holds
// the sum.
std::uint8_t Sum(const std::vector<std::uint8_t>& frame) {
    return static_cast<std::uint8_t>(
        std::accumulate(frame.begin(), frame.begin() + kFrameSize - 1, 0u));
}

} // namespace

SimRadio::SimRadio(SimImage& image, const SimOptions& options, SimRadioHost& host)
    : m_image(image), m_options(options), m_host(host) {
    Reset();
}

void SimRadio::Reset() {
    m_state = m_options.cloneMode ? State::Ready : State::Off;
    m_heardComputer = false;
    m_block = 0;
    m_frame.clear();
    m_blocksSent = 0;
    m_blocksWritten = 0;
}

void SimRadio::OnByte(std::uint8_t byte, Clock::time_point at) {
    m_heardComputer = true;
    // Updated in every state, Off included, so each byte restarts the quiet period the switch-on
    // timer waits for.
    m_lastByte = at;
    switch (m_state) {
    case State::Off:
    case State::Gone:
        break;
    case State::Checking:
        if (byte == kPowerOn) {
            m_host.Note("Power On received; in clone mode");
            m_state = State::Ready;
        }
        break;
    case State::Ready:
        if (byte == kSend) {
            m_host.Note("Send received");
            SendBlock(0);
        } else if (byte == kModeChange) {
            m_host.Note("mode change received; taking blocks");
            m_state = State::Receiving;
            m_block = 0;
            m_frame.clear();
        }
        break;
    case State::AwaitingAck:
        if (byte == kAck) {
            if (m_block + 1 < SimImage::kBlockCount) {
                SendBlock(m_block + 1);
            } else {
                m_host.Note("all blocks sent");
                m_state = State::Ready;
            }
        } else if (byte == kNak) {
            m_host.Note("NAK for block " + std::to_string(m_block));
            m_state = State::Ready;
        }
        break;
    case State::Receiving:
        TakeFrameByte(byte, at);
        break;
    }
}

void SimRadio::SendBlock(int n) {
    if (n == m_options.pullReadBlock) {
        m_host.Note("cable pulled before block " + std::to_string(n));
        m_state = State::Gone;
        m_host.PullCable();
        return;
    }
    std::vector<std::uint8_t> frame(kFrameSize);
    frame[0] = kPowerOn;
    frame[1] = kFrameMark;
    // --wrong-block labels block n as n + 1 while still carrying block n's data.
    frame[2] = static_cast<std::uint8_t>(n == m_options.wrongBlockBlock ? n + 1 : n);
    std::copy_n(m_image.Block(n), SimImage::kBlockSize, frame.begin() + 3);
    frame.back() = Sum(frame);
    if (n == m_options.badChecksumBlock) {
        // Added after the sum is taken, so the frame is otherwise intact and only its checksum is
        // off by one.
        ++frame.back();
    }
    if (n == m_options.stallReadBlock) {
        // Only 66 of the 132 bytes go out, then HangMidFrame below silences the radio.
        frame.resize(kFrameSize / 2);
    }
    m_block = n;
    m_state = State::AwaitingAck;
    ++m_blocksSent;
    m_host.Transmit(frame);
    if (n == m_options.stallReadBlock) {
        HangMidFrame("sending block " + std::to_string(n));
    }
}

void SimRadio::HangMidFrame(const std::string& where) {
    m_host.Note("hung half way through " + where);
    m_state = State::Gone;
    m_host.Stall();
}

void SimRadio::TakeFrameByte(std::uint8_t byte, Clock::time_point at) {
    // A byte arriving more than one second after the previous one starts a fresh frame; OnTimer
    // drops the stale bytes too, even if no new byte comes.
    if (!m_frame.empty() && at - m_lastFrameByte > kFrameGap) {
        m_host.Note("partial frame dropped");
        m_frame.clear();
    }
    if (m_frame.empty() && m_block == m_options.pullWriteBlock) {
        m_host.Note("cable pulled at written block " + std::to_string(m_block));
        m_state = State::Gone;
        m_host.PullCable();
        return;
    }
    m_lastFrameByte = at;
    m_frame.push_back(byte);
    // Each of the first 131 bytes is answered with ACK; the 132nd gets FrameDone's answer instead.
    if (m_block == m_options.ackFloodWriteBlock && m_frame.size() < kFrameSize) {
        if (m_frame.size() == 1) {
            m_host.Note("ACK flood during written block " + std::to_string(m_block));
        }
        Answer(kAck);
    }
    if (m_block == m_options.stallWriteBlock && m_frame.size() == kFrameSize / 2) {
        HangMidFrame("written block " + std::to_string(m_block));
        return;
    }
    if (m_frame.size() == kFrameSize) {
        FrameDone();
        m_frame.clear();
    }
}

void SimRadio::FrameDone() {
    const int n = m_frame[2];
    const bool intact =
        m_frame[0] == kPowerOn && m_frame[1] == kFrameMark && Sum(m_frame) == m_frame.back();
    // On refusal m_block stays put, so the computer can send the same block again.
    if (!intact || n != m_block || n == m_options.nakWriteBlock) {
        m_host.Note("written block " + std::to_string(n) + " refused (expected " +
                    std::to_string(m_block) + (intact ? "" : ", frame damaged") + ")");
        Answer(kNak);
        return;
    }
    // The data is stored before the inversion, so --corrupt-write keeps the bitwise complement of
    // what arrived while still answering ACK.
    std::copy_n(m_frame.begin() + 3, SimImage::kBlockSize, m_image.Block(n));
    if (n == m_options.corruptWriteBlock) {
        m_host.Note("written block " + std::to_string(n) + " kept corrupted");
        std::for_each(m_image.Block(n), m_image.Block(n) + SimImage::kBlockSize,
                      [](std::uint8_t& byte) { byte = static_cast<std::uint8_t>(~byte); });
    }
    ++m_blocksWritten;
    Answer(kAck);
    if (++m_block == SimImage::kBlockCount) {
        m_host.Note("all blocks written");
        m_state = State::Ready;
        m_host.DownloadComplete();
    }
}

void SimRadio::Answer(std::uint8_t byte) {
    m_host.Transmit({byte});
}

std::optional<SimRadio::Clock::time_point> SimRadio::NextTimer() const {
    switch (m_state) {
    case State::Off:
        // With the default 1500 ms, a last byte at time t switches the radio on at t + 1.5 s,
        // unless another byte moves t.
        if (m_heardComputer && !m_options.neverOn) {
            return m_lastByte + std::chrono::milliseconds(m_options.switchOnAfterMs);
        }
        return std::nullopt;
    case State::Checking:
        return m_nextCheck;
    case State::Receiving:
        if (!m_frame.empty()) {
            return m_lastFrameByte + kFrameGap;
        }
        return std::nullopt;
    default:
        return std::nullopt;
    }
}

void SimRadio::OnTimer(Clock::time_point now) {
    const auto due = NextTimer();
    if (!due || now < *due) {
        return;
    }
    if (m_state == State::Off) {
        m_host.Note("switched on in clone mode; sending Check");
        // There is no return here: the Checking branch below sends the first Check at once and
        // schedules the next one checkRepeatMs later.
        m_state = State::Checking;
    }
    if (m_state == State::Checking) {
        m_nextCheck = now + std::chrono::milliseconds(m_options.checkRepeatMs);
        m_host.Transmit({kCheck});
    } else if (m_state == State::Receiving) {
        m_host.Note("partial frame dropped");
        m_frame.clear();
    }
}
