/*
 * Strips the framing a USB programming interface adds around the radio's bytes. Feed collects
 * 8-byte packets, which PacketDone checks, and passes the counted data bytes after a good header
 * through unchecked. A rejected packet leaves the stage as it was, so decoding waits for the next
 * setup packet or header.
 */
#include "SimKli30Decoder.h"

#include <cstdio>

namespace {

std::string Hex(const std::array<std::uint8_t, 8>& packet) {
    std::string text;
    char digits[4];
    for (std::uint8_t b : packet) {
        std::snprintf(digits, sizeof digits, "%02X ", b);
        text += digits;
    }
    // Drops the space after the last byte.
    text.pop_back();
    return text;
}

} // namespace

void SimKli30Decoder::Feed(std::uint8_t byte, std::vector<std::uint8_t>& data,
                           std::vector<std::string>& faults) {
    if (m_stage == Stage::Data) {
        data.push_back(byte);
        // After a header announcing n bytes, exactly the next n bytes count as data, whatever
        // their values.
        if (--m_dataLeft == 0) {
            m_stage = Stage::Header;
        }
        return;
    }
    // Resynchronise on the packet's first byte, so one stray byte costs one fault.
    const std::uint8_t first = m_stage == Stage::Setup ? 0x51 : 0x50;
    if (m_fill == 0 && byte != first) {
        char text[64];
        std::snprintf(text, sizeof text, "KLI-30: stray byte %02X where a %s was due", byte,
                      m_stage == Stage::Setup ? "setup packet" : "header");
        faults.emplace_back(text);
        return;
    }
    m_packet[m_fill++] = byte;
    if (m_fill == m_packet.size()) {
        m_fill = 0;
        PacketDone(faults);
    }
}

void SimKli30Decoder::PacketDone(std::vector<std::string>& faults) {
    const auto& p = m_packet;
    if (m_stage == Stage::Setup) {
        const bool good =
            p[1] == 0xAE && p[3] == 0 && p[4] == 0 && p[5] == 0 && p[6] == 0 && p[7] == 0;
        if (!good) {
            faults.push_back("KLI-30: bad setup packet " + Hex(p));
            return;
        }
        m_setupSeen = true;
        m_stage = Stage::Header;
        return;
    }
    // The count is little-endian: nL = 0x80 and nH = 0x00 give 128 data bytes, while zero or more
    // than 4096 is refused.
    const std::size_t count = p[6] | (static_cast<std::size_t>(p[7]) << 8);
    if (p[1] != 0xAF || count == 0 || count > 4096) {
        faults.push_back("KLI-30: bad header " + Hex(p));
        return;
    }
    ++m_headers;
    m_dataLeft = count;
    m_stage = Stage::Data;
}
