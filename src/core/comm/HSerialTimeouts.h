#pragma once

#include <cstdint>

// Time-outs of the serial line in milliseconds, with the meaning the Win32
// serial interface gives them. A read of n bytes ends when more than
// readInterval passes between two bytes (once one has arrived) or when
// readConstant + readMultiplier * n has passed in all; a write of n bytes may
// take writeConstant + writeMultiplier * n. Zero switches a limit off.
struct HSerialTimeouts {
    std::uint32_t readInterval = 100;
    std::uint32_t readMultiplier = 5;
    std::uint32_t readConstant = 1000;
    std::uint32_t writeMultiplier = 100;
    std::uint32_t writeConstant = 5000;

    bool operator==(const HSerialTimeouts&) const = default;
};
