/*
 * Holds the radio's 13312-byte memory image, starts it from a built-in pattern, and moves it to
 * and from disk whole. Load accepts only a file of exactly that size. Save writes a sibling .part
 * file and renames it over the target. The two setters patch single header bytes in place, so they
 * can be applied after Load to override what the file holds.
 */
#include "SimImage.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <vector>

namespace {

constexpr int kProductNumberOffset = 4;
constexpr int kProductTypeOffset = 7;

} // namespace

SimImage::SimImage() {
    for (int i = 0; i < kSize; ++i) {
        // Byte i is i*7 plus its block number, truncated to 8 bits: index 0 gives 0, and index 128
        // (block 1, byte 0) gives 896 + 1 = 897, stored as 129.
        bytes[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i * 7 + i / kBlockSize);
    }
    SetProductNumber(0x0003);
    SetProductType(0);
}

bool SimImage::Load(const std::string& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot open " + path;
        return false;
    }
    const std::vector<char> data((std::istreambuf_iterator<char>(in)),
                                 std::istreambuf_iterator<char>());
    // The size check comes before any copy, so a rejected file leaves the current image untouched.
    if (data.size() != bytes.size()) {
        error =
            path + " holds " + std::to_string(data.size()) + " bytes, not " + std::to_string(kSize);
        return false;
    }
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        bytes[i] = static_cast<std::uint8_t>(data[i]);
    }
    return true;
}

bool SimImage::Save(const std::string& path, std::string& error) const {
    const std::string temporary = path + ".part";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
        if (!out.flush()) {
            error = "cannot write " + temporary;
            return false;
        }
    }
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        error = "cannot rename " + temporary + " to " + path;
        std::remove(temporary.c_str());
        return false;
    }
    return true;
}

void SimImage::SetProductNumber(int number) {
    bytes[kProductNumberOffset] = static_cast<std::uint8_t>(number >> 8);
    bytes[kProductNumberOffset + 1] = static_cast<std::uint8_t>(number & 0xFF);
}

void SimImage::SetProductType(int type) {
    auto& b = bytes[kProductTypeOffset];
    // Only bit 7 changes: any nonzero type sets it, zero clears it, and the other seven bits keep
    // their value.
    b = static_cast<std::uint8_t>(type != 0 ? (b | 0x80) : (b & 0x7F));
}
