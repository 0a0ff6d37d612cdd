/*
 * FormatText starts the argument list and hands it to FormatTextV. FormatTextV formats into a
 * 512-byte stack buffer first, and formats a second time into a string of the exact length when
 * the text is longer.
 */
#include "text/HFormatText.h"

#include <array>
#include <charconv>
#include <cstdio>

std::string FormatText(const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::string text = FormatTextV(format, args);
    va_end(args);
    return text;
}

std::string FormatTextV(const char* format, va_list args) {
    if (format == nullptr) {
        return {};
    }
    char small[512];
    va_list copy;
    // The first pass uses up its argument list, so it works on a copy and `args` stays whole for
    // the second pass.
    va_copy(copy, args);
    const int length = std::vsnprintf(small, sizeof small, format, copy);
    va_end(copy);
    if (length < 0) {
        // An encoding error: the raw format still tells the reader something.
        return format;
    }
    // The length excludes the terminator: 511 characters fit here, while 512 need the second pass.
    if (static_cast<std::size_t>(length) < sizeof small) {
        return std::string(small, static_cast<std::size_t>(length));
    }
    std::string text(static_cast<std::size_t>(length), '\0');
    // The +1 lets vsnprintf put its terminator in the string's own terminating slot, so all
    // `length` characters are written.
    std::vsnprintf(text.data(), text.size() + 1, format, args);
    return text;
}

std::string FixedText(double value, int decimals, int width) {
    std::array<char, 64> digits{};
    const auto [end, error] = std::to_chars(digits.data(), digits.data() + digits.size(), value,
                                            std::chars_format::fixed, decimals);
    if (error != std::errc()) {
        // Only a value too long for the buffer: printf has no such limit.
        return FormatText("%*.*f", width, decimals, value);
    }
    const auto length = static_cast<std::size_t>(end - digits.data());
    // With 3.14159, 2 decimals and width 8, the digits "3.14" take 4 characters and get 4 leading
    // blanks. A longer text is not cut.
    const auto padding = static_cast<std::size_t>(width) > length
                             ? static_cast<std::size_t>(width) - length
                             : std::size_t{0};
    std::string text(padding, ' ');
    text.append(digits.data(), length);
    return text;
}
