/*
 * Serves typed lookups over one parsed settings text. Each read asks the held document for the raw
 * value, then either cuts it to a byte limit without splitting a UTF-8 character or parses its
 * leading integer, and falls back to the caller's default when the key is missing.
 */
#include "ini/HIniReader.h"

#include <climits>

namespace {

std::string CutUtf8(std::string_view text, std::size_t maxLength) {
    if (text.size() <= maxLength) {
        return std::string(text);
    }
    // With maxLength 3, the bytes 61 62 C3 A9 have a continuation byte at index 3, so cut backs
    // off to 2 and only the first two bytes are kept.
    std::size_t cut = maxLength;
    // Do not split a UTF-8 sequence: back off to the start of the character.
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) {
        --cut;
    }
    return std::string(text.substr(0, cut));
}

} // namespace

std::string HIniReader::ReadString(std::string_view section, std::string_view key,
                                   std::string_view defaultValue, std::size_t maxLength) const {
    if (auto value = m_document.Find(section, key)) {
        return CutUtf8(*value, maxLength);
    }
    return CutUtf8(defaultValue, maxLength);
}

int HIniReader::ReadInt(std::string_view section, std::string_view key, int defaultValue) const {
    const auto value = m_document.Find(section, key);
    if (!value || value->empty()) {
        return defaultValue;
    }
    return ParseLeadingInt(*value);
}

int HIniReader::ParseLeadingInt(std::string_view text) {
    std::size_t pos = 0;
    bool negative = false;
    if (pos < text.size() && (text[pos] == '-' || text[pos] == '+')) {
        negative = text[pos] == '-';
        ++pos;
    }
    long long value = 0;
    for (; pos < text.size() && text[pos] >= '0' && text[pos] <= '9'; ++pos) {
        value = value * 10 + (text[pos] - '0');
        // The cap at INT_MAX + 1 stops overflow on long digit runs and keeps "-2147483648" exact;
        // "12abc" gives 12 and "abc" gives 0.
        if (value > static_cast<long long>(INT_MAX) + 1) {
            value = static_cast<long long>(INT_MAX) + 1;
        }
    }
    if (negative) {
        return static_cast<int>(-value);
    }
    return value > INT_MAX ? INT_MAX : static_cast<int>(value);
}
