#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// The USB programming interface's side of its link to the computer: after
// opening, the computer sends the setup packet 51 AE p4 00 00 00 00 00; in
// front of every write it sends the header 50 AF p0 p1 p2 p3 nL nH, followed
// by n data bytes. Only the data goes on to the radio. Anything else is a
// fault of the computer's side and is reported.
class SimKli30Decoder {
  public:
    // Takes one byte from the computer; data bytes land in `data`, faults in
    // `faults`, one line each.
    void Feed(std::uint8_t byte, std::vector<std::uint8_t>& data, std::vector<std::string>& faults);
    void Reset() { *this = SimKli30Decoder(); }

    int Headers() const { return m_headers; }
    bool SetupSeen() const { return m_setupSeen; }

  private:
    enum class Stage { Setup, Header, Data };
    void PacketDone(std::vector<std::string>& faults);

    Stage m_stage = Stage::Setup;
    std::array<std::uint8_t, 8> m_packet{};
    std::size_t m_fill = 0;
    std::size_t m_dataLeft = 0;
    int m_headers = 0;
    bool m_setupSeen = false;
};
