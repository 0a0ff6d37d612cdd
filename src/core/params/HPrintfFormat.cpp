/*
 * Applies a format string chosen at run time to one value of a known type. Format copies plain
 * text through and turns "%%" into "%". It hands the first well-formed conversion to PrintValue,
 * which drops any length modifier, picks a letter that suits the value and adds "ll" for integers
 * before calling snprintf. Later conversions and malformed ones are copied literally.
 */
#include "params/HPrintfFormat.h"

#include <cctype>
#include <clocale>
#include <cstddef>
#include <cstdio>
#include <string_view>
#include <vector>

namespace {

enum class ArgType { kReal, kInteger, kText };

// One conversion "%[flags][width][.precision][length]conv" split into the
// part that is passed on (without the length modifier) and its letter.
struct Conversion {
    std::string directive; // "%" flags width precision, no conversion letter
    char letter = 0;
    std::size_t end = 0; // index after the conversion in the format
};

// Widths and precisions this long would only make huge texts.
constexpr std::size_t kMaxNumberDigits = 2;

// Copies the digits at pos into directive and advances pos. More than two digits fail the
// conversion, so "%100d" is copied as text; having no digits passes.
bool ReadDigits(std::string_view format, std::size_t& pos, std::string& directive) {
    const std::size_t first = pos;
    while (pos < format.size() && std::isdigit(static_cast<unsigned char>(format[pos]))) {
        directive += format[pos++];
    }
    return pos - first <= kMaxNumberDigits;
}

// Parses a conversion starting at format[pos] == '%'; false when it is malformed.
bool ParseConversion(std::string_view format, std::size_t pos, Conversion& out) {
    out.directive = "%";
    ++pos;
    while (pos < format.size() &&
           std::string_view("-+ #0").find(format[pos]) != std::string_view::npos) {
        out.directive += format[pos++];
    }
    if (!ReadDigits(format, pos, out.directive)) {
        return false;
    }
    if (pos < format.size() && format[pos] == '.') {
        out.directive += format[pos++];
        if (!ReadDigits(format, pos, out.directive)) {
            return false;
        }
    }
    // Length modifiers are skipped, not copied, because the letter is set later from the value's
    // real type: "%5ld" on a real prints with "%5f".
    while (pos < format.size() &&
           std::string_view("hlLqjzt").find(format[pos]) != std::string_view::npos) {
        ++pos;
    }
    // Any letter passes here, 'n' included; SuitableLetter replaces one that does not fit the
    // value. A conversion that ends without a letter, such as a trailing "%5", is malformed.
    if (pos >= format.size() || !std::isalpha(static_cast<unsigned char>(format[pos]))) {
        return false;
    }
    out.letter = format[pos];
    out.end = pos + 1;
    return true;
}

// Keeps the letter when it suits the type and otherwise gives the plain conversion: "%x" on a real
// becomes "%f", and any letter on text becomes "%s".
char SuitableLetter(char letter, ArgType type) {
    switch (type) {
    case ArgType::kReal:
        return std::string_view("fFeEgGaA").find(letter) != std::string_view::npos ? letter : 'f';
    case ArgType::kInteger:
        return std::string_view("diouxX").find(letter) != std::string_view::npos ? letter : 'd';
    case ArgType::kText:
        return 's';
    }
    return 's';
}

// Measures with a null buffer first, then prints into a buffer one byte longer for the terminator.
// An empty or failed print gives an empty text.
template <typename T> std::string Print(const std::string& directive, T value) {
    const int length = std::snprintf(nullptr, 0, directive.c_str(), value);
    if (length <= 0) {
        return {};
    }
    std::vector<char> buffer(static_cast<std::size_t>(length) + 1);
    std::snprintf(buffer.data(), buffer.size(), directive.c_str(), value);
    return std::string(buffer.data(), static_cast<std::size_t>(length));
}

struct Value {
    ArgType type;
    double real = 0;
    long long integer = 0;
    const std::string* text = nullptr;
};

// The GUI toolkit adopts the user's locale, which may write "156,800"; shown
// numbers are read back with a ".", so they are always written with one.
std::string WithDecimalPoint(std::string text) {
    const char* point = std::localeconv()->decimal_point;
    const std::string_view localPoint = point != nullptr ? point : ".";
    if (localPoint.empty() || localPoint == ".") {
        return text;
    }
    const std::size_t at = text.find(localPoint);
    if (at != std::string::npos) {
        text.replace(at, localPoint.size(), ".");
    }
    return text;
}

std::string PrintValue(const Conversion& conversion, const Value& value) {
    const char letter = SuitableLetter(conversion.letter, value.type);
    std::string directive = conversion.directive;
    switch (value.type) {
    case ArgType::kReal:
        return WithDecimalPoint(Print(directive + letter, value.real));
    case ArgType::kInteger:
        // Only d and i print signed. o, u, x and X get the value as unsigned long long, so -1 with
        // "%x" prints with every bit set.
        if (letter == 'd' || letter == 'i') {
            return Print(directive + "ll" + letter, value.integer);
        }
        return Print(directive + "ll" + letter, static_cast<unsigned long long>(value.integer));
    case ArgType::kText:
        return Print(directive + letter, value.text->c_str());
    }
    return {};
}

std::string Format(std::string_view format, const Value& value) {
    std::string out;
    bool used = false;
    std::size_t pos = 0;
    while (pos < format.size()) {
        if (format[pos] != '%') {
            out += format[pos++];
            continue;
        }
        // Without this check, "%%" would fail to parse and be copied as two percent signs.
        if (pos + 1 < format.size() && format[pos + 1] == '%') {
            out += '%';
            pos += 2;
            continue;
        }
        Conversion conversion;
        // Once the value is used, each later '%' is copied and the rest of its conversion follows
        // as plain text: "%d %d" with 5 gives "5 %d".
        if (used || !ParseConversion(format, pos, conversion)) {
            out += format[pos++];
            continue;
        }
        out += PrintValue(conversion, value);
        used = true;
        pos = conversion.end;
    }
    return out;
}

} // namespace

std::string HPrintfFormat::Real(const std::string& format, double value) {
    return Format(format, Value{ArgType::kReal, value});
}

std::string HPrintfFormat::Integer(const std::string& format, long long value) {
    return Format(format, Value{ArgType::kInteger, 0, value});
}

std::string HPrintfFormat::Text(const std::string& format, const std::string& value) {
    return Format(format, Value{ArgType::kText, 0, 0, &value});
}
