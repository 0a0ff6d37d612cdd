#pragma once

#include <span>
#include <string>

// The line speeds a transfer may use: the ones the radio and its cable
// answer at. Arguments, the configuration and the transfer all ask here.
class HBaudRates {
  public:
    // Slowest first.
    static std::span<const int> Supported();
    static bool IsSupported(int rate);
    // "4800, 9600, 19200, 38400", for messages that name them.
    static std::string Listed();
};
