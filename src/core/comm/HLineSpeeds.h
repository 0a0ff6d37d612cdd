#pragma once

#include <array>
#include <cstdint>

// The line speeds a port can be set to: the rates termios has a code for,
// from 300 to 230400 baud. The Win32 line would take any rate, but a setting
// must work on every platform the program runs on.
class HLineSpeeds {
  public:
    static constexpr std::array<std::uint32_t, 11> kRates = {
        300, 600, 1200, 2400, 4800, 9600, 19200, 38400, 57600, 115200, 230400};
};
