#pragma once

#include "image/HRecordAccessor.h"

#include <array>
#include <cstdint>

// Record accessor for channel tables: numbers pass through the row's scale
// (frequencies in hertz) and texts through the radio's channel character code.
class HChannelAccessor : public HRecordAccessor {
  public:
    using HRecordAccessor::HRecordAccessor;

    // Looked up in tables: a decode reads some ten thousand name characters.
    static char CodeToChar(std::uint8_t code) { return kCodeChars[code]; }
    static std::uint8_t CharToCode(char c) { return kCharCodes[static_cast<unsigned char>(c)]; }

    static constexpr std::uint8_t kSpaceCode = 39;

    // A row's value from its stored bits and back: frequencies in hertz.
    // Written here, as a table's load or store converts thousands of values.
    static int ValueOf(const HFieldDesc& row, std::uint32_t stored) {
        return row.scale != 0 ? static_cast<int>(stored) * row.scale : static_cast<int>(stored);
    }
    static std::uint32_t StoredOf(const HFieldDesc& row, int value) {
        return static_cast<std::uint32_t>(row.scale != 0 ? value / row.scale : value);
    }

  protected:
    int FromStored(const HFieldDesc& row, std::uint32_t stored) const override;
    std::uint32_t ToStored(const HFieldDesc& row, int value) const override;
    char ByteToChar(std::uint8_t byte) const override { return CodeToChar(byte); }
    std::uint8_t CharToByte(char c) const override { return CharToCode(c); }

  private:
    static const std::array<char, 256> kCodeChars;
    static const std::array<std::uint8_t, 256> kCharCodes;
};
