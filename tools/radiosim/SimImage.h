#pragma once

#include <array>
#include <cstdint>
#include <string>

// The radio's memory: 104 blocks of 128 bytes.
class SimImage {
  public:
    static constexpr int kBlockSize = 128;
    static constexpr int kBlockCount = 104;
    static constexpr int kSize = kBlockSize * kBlockCount;

    // A pattern in which every block differs, with product number 0003 and
    // product type KH250S, so that an upload from it is accepted.
    SimImage();

    bool Load(const std::string& path, std::string& error);
    // Writes beside the target and renames, so a reader never sees half a file.
    bool Save(const std::string& path, std::string& error) const;

    void SetProductNumber(int number);
    void SetProductType(int type);

    std::uint8_t* Block(int n) { return bytes.data() + n * kBlockSize; }
    const std::uint8_t* Block(int n) const { return bytes.data() + n * kBlockSize; }

    std::array<std::uint8_t, kSize> bytes{};
};
