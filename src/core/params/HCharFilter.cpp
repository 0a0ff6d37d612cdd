/*
 * Decides which typed characters edit boxes accept. AcceptsCommon handles the common filters 0 to
 * 5 and admits "." and "," only in a box of EditFormat kind kReal. IsDecimal, IsChannelName and
 * IsChannelNumber serve the boxes that decide their own filters. Every test compares code points
 * with ASCII ranges only.
 */
#include "params/HCharFilter.h"

#include "params/EditFormat.h"

#include <string_view>

namespace {

// Only ASCII counts: the radio stores plain 8-bit characters.
bool IsDigit(char32_t ch) {
    return ch >= U'0' && ch <= U'9';
}

bool IsLetter(char32_t ch) {
    return (ch >= U'A' && ch <= U'Z') || (ch >= U'a' && ch <= U'z');
}

bool IsHexDigit(char32_t ch) {
    return IsDigit(ch) || (ch >= U'A' && ch <= U'F') || (ch >= U'a' && ch <= U'f');
}

// Either "." or "," is taken as the decimal separator.
bool IsRealSeparator(int kind, char32_t ch) {
    return kind == EditFormat::kReal && (ch == U'.' || ch == U',');
}

} // namespace

bool HCharFilter::IsCommon(int filter) {
    return filter >= kAny && filter <= kSigned;
}

bool HCharFilter::AcceptsCommon(int filter, int kind, char32_t ch) {
    switch (filter) {
    case kAny:
        return true;
    case kDigits:
        return IsDigit(ch) || IsRealSeparator(kind, ch);
    case kOctal:
        return ch >= U'0' && ch <= U'7';
    case kHex:
        return IsHexDigit(ch);
    case kAlphaNumeric:
        return IsLetter(ch) || IsDigit(ch);
    case kSigned:
        return IsDigit(ch) || ch == U'-' || IsRealSeparator(kind, ch);
    // Filters above 5, such as kDecimal, are refused here; their box decides with the functions
    // below.
    default:
        return false;
    }
}

bool HCharFilter::IsDecimal(char32_t ch) {
    return IsDigit(ch) || ch == U'.';
}

bool HCharFilter::IsChannelName(char32_t ch) {
    constexpr std::u32string_view kSymbols = U" %*+-/<>[]_";
    return IsLetter(ch) || IsDigit(ch) || kSymbols.find(ch) != std::u32string_view::npos;
}

bool HCharFilter::IsChannelNumber(char32_t ch) {
    return IsDigit(ch) || ch == U'A' || ch == U'a';
}
