#include "image/HChannelAccessor.h"

#include <string_view>

namespace {
// Codes 36..46, in code order.
constexpr std::string_view kSymbols = "[]_ %<>*+-/";
constexpr std::uint8_t kFirstSymbolCode = 36;
constexpr std::uint8_t kLastCode = 46;

constexpr char CodeChar(std::uint8_t code) {
    if (code <= 9) {
        return static_cast<char>('0' + code);
    }
    if (code <= 35) {
        return static_cast<char>('A' + code - 10);
    }
    if (code <= kLastCode) {
        return kSymbols[code - kFirstSymbolCode];
    }
    return '0';
}

constexpr std::uint8_t CharCode(char c) {
    if (c >= '0' && c <= '9') {
        return static_cast<std::uint8_t>(c - '0');
    }
    // Letters map by their character code minus 55; lower case lands above
    // the upper-case range, as the radio does it.
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) {
        return static_cast<std::uint8_t>(c - 55);
    }
    const auto pos = kSymbols.find(c);
    if (pos != std::string_view::npos) {
        return static_cast<std::uint8_t>(kFirstSymbolCode + pos);
    }
    return HChannelAccessor::kSpaceCode;
}

} // namespace

// Made at compile time: no other static initialiser can read them unfilled.
constinit const std::array<char, 256> HChannelAccessor::kCodeChars = [] {
    std::array<char, 256> chars{};
    for (std::size_t code = 0; code < chars.size(); ++code) {
        chars[code] = CodeChar(static_cast<std::uint8_t>(code));
    }
    return chars;
}();

constinit const std::array<std::uint8_t, 256> HChannelAccessor::kCharCodes = [] {
    std::array<std::uint8_t, 256> codes{};
    for (std::size_t c = 0; c < codes.size(); ++c) {
        codes[c] = CharCode(static_cast<char>(c));
    }
    return codes;
}();

int HChannelAccessor::FromStored(const HFieldDesc& row, std::uint32_t stored) const {
    return ValueOf(row, stored);
}

std::uint32_t HChannelAccessor::ToStored(const HFieldDesc& row, int value) const {
    return StoredOf(row, value);
}
