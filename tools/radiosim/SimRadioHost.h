#pragma once

#include <cstdint>
#include <string>
#include <vector>

// What the simulated radio needs from the program around it.
class SimRadioHost {
  public:
    virtual ~SimRadioHost() = default;
    // Bytes the radio puts on the line, in order.
    virtual void Transmit(const std::vector<std::uint8_t>& bytes) = 0;
    // The user pulls the cable out: the line is gone for good.
    virtual void PullCable() = 0;
    // The radio hangs: the port stays open, but nothing comes back any more,
    // not even the cable's echo, until the computer closes the port.
    virtual void Stall() = 0;
    // All 104 blocks have been written into the radio.
    virtual void DownloadComplete() = 0;
    virtual void Note(const std::string& text) = 0;
};
