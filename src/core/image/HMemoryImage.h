#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

// The radio's programmable memory: what a data file holds and what a clone
// transfer moves, byte for byte.
inline constexpr int kImageSize = 13312;

using HImageBytes = std::array<std::uint8_t, kImageSize>;
