#pragma once

#include "image/HMemoryImage.h"

#include <cstddef>
#include <cstdint>
#include <gtest/gtest.h>
#include <initializer_list>
#include <random>
#include <vector>

// Images that start from a pattern rather than zeros, so that a store which
// touches bits it does not own shows up.
inline HImageBytes FilledImage(std::uint8_t byte) {
    HImageBytes image;
    image.fill(byte);
    return image;
}

inline HImageBytes RandomImage(std::uint32_t seed) {
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> byte(0, 255);
    HImageBytes image;
    for (auto& b : image) {
        b = static_cast<std::uint8_t>(byte(random));
    }
    return image;
}

inline void PutBytes(HImageBytes& image, int offset, std::initializer_list<int> bytes) {
    for (int b : bytes) {
        image[static_cast<std::size_t>(offset++)] = static_cast<std::uint8_t>(b);
    }
}

inline std::vector<int> GetBytes(const HImageBytes& image, int offset, int count) {
    std::vector<int> bytes;
    for (int k = 0; k < count; ++k) {
        bytes.push_back(image[static_cast<std::size_t>(offset + k)]);
    }
    return bytes;
}

// Bits of the image a settings class may write.
struct OwnedBits {
    int first; // first byte
    int count; // bytes
    std::uint8_t mask;
};

// Fails for every byte in which a bit outside `owned` differs.
inline void ExpectOnlyOwnedBitsChanged(const HImageBytes& before, const HImageBytes& after,
                                       const std::vector<OwnedBits>& owned) {
    std::vector<std::uint8_t> allowed(before.size(), 0);
    for (const OwnedBits& area : owned) {
        for (int k = 0; k < area.count; ++k) {
            allowed[static_cast<std::size_t>(area.first + k)] |= area.mask;
        }
    }
    for (std::size_t at = 0; at < before.size(); ++at) {
        const int stray = (before[at] ^ after[at]) & ~allowed[at];
        EXPECT_EQ(stray, 0) << "byte 0x" << std::hex << at << " changed bits 0x" << stray;
    }
}
