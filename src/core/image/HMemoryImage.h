#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

// The radio's programmable memory: what a data file holds and what a clone
// transfer moves, byte for byte.
inline constexpr int kImageSize = 13312;

using HImageBytes = std::array<std::uint8_t, kImageSize>;

// Product type lives in bit 7 of this byte; product number in the two bytes at 0004.
inline constexpr int kProductTypeOffset = 0x0007;
inline constexpr int kProductNumberOffset = 0x0004;

enum HProductType : int { KH250S = 0, KH350S = 1 };
