/*
 * Converts between the number or raw text an edit box stores and the text it shows, following the
 * operation, operand, limits, format and suffix of one EditFormat. Display goes stored value, then
 * ToShown, then NumberText; input goes text, then CutAtSuffix, then LeadingNumber, then FromShown
 * or FromShownExact, then Clamp. SnapToWhole keeps multiplications by a million from landing one
 * hertz short, and the int32 helpers saturate rather than overflow.
 */
#include "params/HEditFormatter.h"

#include "params/HPrintfFormat.h"
#include "text/HTrimText.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <system_error>

namespace {

// 156.825 is held as 156.82499999...; times a million it must still give
// 156,825,000 and not 156,824,999. Results this close to a whole number are
// taken as that number.
double SnapToWhole(double value) {
    // Near 156,825,000 the tolerance is about 156,825,000 × 8 × 2.2e-16 ≈ 2.8e-7. A product off by
    // about 1e-8 therefore snaps to the whole number.
    const double nearest = std::round(value);
    const double tolerance =
        std::max(1e-7, std::abs(value) * 8 * std::numeric_limits<double>::epsilon());
    return std::abs(value - nearest) <= tolerance ? nearest : value;
}

double TruncateTowardZero(double value) {
    return std::trunc(SnapToWhole(value));
}

// Truncation to a 32-bit integer that saturates instead of overflowing.
double TruncateToInt32(double value) {
    // NaN gives 0; infinities and values beyond the int32 range clamp, so 3e9 becomes 2147483647.
    if (std::isnan(value)) {
        return 0;
    }
    constexpr double kLow = std::numeric_limits<std::int32_t>::min();
    constexpr double kHigh = std::numeric_limits<std::int32_t>::max();
    return std::clamp(TruncateTowardZero(value), kLow, kHigh);
}

bool IsBlank(char ch) {
    return std::isspace(static_cast<unsigned char>(ch)) != 0;
}

bool IsDigit(char ch) {
    return ch >= '0' && ch <= '9';
}

} // namespace

double HEditFormatter::Clamp(double number) const {
    // With the frequency format, NaN becomes 0 here and is then raised to 155,000,000.
    if (!std::isfinite(number)) {
        number = 0;
    }
    // Both limits 0 means no limits. If only one limit is set, both are still checked, so with
    // minimum 5 and maximum 0 every number ends up 0.
    if (m_format.minimum == 0 && m_format.maximum == 0) {
        return number;
    }
    if (number < m_format.minimum) {
        return m_format.minimum;
    }
    if (number > m_format.maximum) {
        return m_format.maximum;
    }
    return number;
}

double HEditFormatter::ToShown(double stored) const {
    const double operand = m_format.operand;
    switch (m_format.operation) {
    case EditFormat::kAdd:
        return stored + operand;
    case EditFormat::kSubtract:
        return stored - operand;
    case EditFormat::kMultiply:
        return stored * operand;
    case EditFormat::kDivide:
        // A zero operand would show "inf"; such a box shows the number as it is.
        return operand != 0 ? stored / operand : stored;
    default:
        return stored;
    }
}

std::string HEditFormatter::NumberText(double stored) const {
    const double shown = ToShown(stored);
    std::string text;
    if (m_format.kind == EditFormat::kReal) {
        text = HPrintfFormat::Real(m_format.format, shown);
    } else {
        // Integer and text kinds truncate toward zero and saturate to int32 before formatting.
        text =
            HPrintfFormat::Integer(m_format.format, static_cast<long long>(TruncateToInt32(shown)));
    }
    // Only number kinds get the suffix; a text box never shows one.
    if (m_format.kind == EditFormat::kInteger || m_format.kind == EditFormat::kReal) {
        text += m_format.suffix;
    }
    return text;
}

std::string HEditFormatter::RawTextShown(const std::string& raw) const {
    std::string text = HPrintfFormat::Text(m_format.format, raw);
    if (m_format.kind == EditFormat::kInteger || m_format.kind == EditFormat::kReal) {
        text += m_format.suffix;
    }
    // Trailing blanks come from padding in the format string.
    return WithoutTrailingBlanks(std::move(text));
}

std::string HEditFormatter::CutAtSuffix(const std::string& text) const {
    if (m_format.suffix.empty()) {
        return text;
    }
    // find_first_of stops at any character of the suffix, not only at the whole suffix; when none
    // occurs the whole text is kept.
    return text.substr(0, text.find_first_of(m_format.suffix));
}

// Example: " -156,8 MHz" skips the blank, takes the sign, collects "156.8" and returns -156.8. For
// "abc" or "." no digits are collected, from_chars fails and the result is 0.
double HEditFormatter::LeadingNumber(const std::string& text) {
    std::size_t pos = 0;
    while (pos < text.size() && IsBlank(text[pos])) {
        ++pos;
    }
    bool negative = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        negative = text[pos] == '-';
        ++pos;
    }
    // Only plain decimals: no exponent, no "inf" or "nan", whatever the locale.
    std::string number;
    while (pos < text.size() && IsDigit(text[pos])) {
        number += text[pos++];
    }
    // The boxes take "," for the decimal point as well.
    if (pos < text.size() && (text[pos] == '.' || text[pos] == ',')) {
        number += '.';
        ++pos;
        while (pos < text.size() && IsDigit(text[pos])) {
            number += text[pos++];
        }
    }
    double value = 0;
    const char* end = number.data() + number.size();
    const auto [stop, error] = std::from_chars(number.data(), end, value, std::chars_format::fixed);
    // An overflowing number becomes the largest double, with its sign applied below.
    if (error == std::errc::result_out_of_range) {
        value = std::numeric_limits<double>::max();
    } else if (error != std::errc() || stop == number.data()) {
        return 0;
    }
    return negative ? -value : value;
}

double HEditFormatter::FromShown(double shown) const {
    const double operand = m_format.operand;
    switch (m_format.operation) {
    case EditFormat::kAdd:
        // Add and subtract saturate to int32; multiply and divide truncate but do not saturate.
        return TruncateToInt32(shown - operand);
    case EditFormat::kSubtract:
        return TruncateToInt32(shown + operand);
    case EditFormat::kMultiply:
        return operand != 0 ? TruncateTowardZero(shown / operand) : shown;
    case EditFormat::kDivide:
        // 156.825 times 1,000,000 snaps before truncating, giving 156,825,000 rather than
        // 156,824,999.
        return TruncateTowardZero(shown * operand);
    default:
        return shown;
    }
}

// Unlike FromShown, only the divide case is rounded, and only when it lies within SnapToWhole's
// tolerance.
double HEditFormatter::FromShownExact(double shown) const {
    const double operand = m_format.operand;
    switch (m_format.operation) {
    case EditFormat::kAdd:
        return shown - operand;
    case EditFormat::kSubtract:
        return shown + operand;
    case EditFormat::kMultiply:
        return operand != 0 ? shown / operand : shown;
    case EditFormat::kDivide:
        // Hertz come back whole: 156.8 MHz times a million is 156,800,000, not a hair off.
        return SnapToWhole(shown * operand);
    default:
        return shown;
    }
}

double HEditFormatter::TruncateToChannelStep(double megahertz) {
    constexpr double kHertzPerMegahertz = 1e6;
    // Beyond this a number is no frequency; keep the arithmetic in range.
    constexpr double kLimitHz = 1e15;
    if (std::isnan(megahertz)) {
        return 0;
    }
    const double hertz =
        std::clamp(TruncateTowardZero(megahertz * kHertzPerMegahertz), -kLimitHz, kLimitHz);
    // Integer division truncates toward zero: 156.8374 MHz gives 156,837,400 Hz, which divides to
    // 6273 steps, that is 156,825,000 Hz or 156.825 MHz.
    const long long stepped = static_cast<long long>(hertz) / kChannelStepHz * kChannelStepHz;
    return static_cast<double>(stepped) / kHertzPerMegahertz;
}

std::string HEditFormatter::PadCode(const std::string& text) const {
    std::string padded = text;
    // "1234" in a box of length 9 becomes "123400000". Longer texts stay unchanged, and a
    // maxLength of 0 means no padding.
    if (m_format.maxLength > 0 && padded.size() < static_cast<std::size_t>(m_format.maxLength)) {
        padded.resize(static_cast<std::size_t>(m_format.maxLength), '0');
    }
    return padded;
}
