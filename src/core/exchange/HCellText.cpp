/*
 * Converts channel cell values between their stored form and text for CSV files and the clipboard:
 * frequencies, yes/no words, list items by name, and a leading apostrophe that keeps spreadsheets
 * from reinterpreting a cell. Parsing never looks at the locale, and names match in any letter
 * case.
 */
#include "exchange/HCellText.h"

#include "params/HChannelParams.h"
#include "params/HCharFilter.h"
#include "params/HEditFormats.h"
#include "text/HTextCase.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>

std::optional<double> HCellText::Hertz(std::string_view cell) {
    std::string text(cell);
    for (char& ch : text) {
        // A comma becomes the decimal point first, so "146,5" and "146.5" read the same; any
        // character the filter rejects ends the parse with nothing.
        ch = ch == ',' ? '.' : ch;
        if (!HCharFilter::IsDecimal(static_cast<unsigned char>(ch))) {
            return std::nullopt;
        }
    }
    double megahertz = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] =
        std::from_chars(text.data(), end, megahertz, std::chars_format::fixed);
    // The whole text must be one number, so empty text or trailing characters give nothing.
    if (error != std::errc() || stop != end) {
        return std::nullopt;
    }
    return megahertz * HEditFormats::Frequency().operand;
}

std::string HCellText::Megahertz(int hertz) {
    std::array<char, 32> text{};
    // Example: 146012500 Hz gives "146.0125".
    const auto result = std::to_chars(text.data(), text.data() + text.size(), hertz / 1e6,
                                      std::chars_format::fixed, 4);
    return std::string(text.data(), result.ptr);
}

namespace {

constexpr char kTextMark = '\'';

bool IsDigit(char ch) {
    return ch >= '0' && ch <= '9';
}

// Characters of numbers, dates, times and percentages as spreadsheets read them.
bool IsNumberLike(char ch) {
    return IsDigit(ch) || std::string_view("./-:%Ee").find(ch) != std::string_view::npos;
}

// What a spreadsheet reads as a formula, or as a number, date or time it
// would write back in its own way ("007" as 7, "1-2" as a date).
bool WouldChange(std::string_view text, bool digits) {
    if (text.empty()) {
        return false;
    }
    if (std::string_view("+-=@").find(text.front()) != std::string_view::npos) {
        return true;
    }
    if (!digits || !IsDigit(text.front())) {
        return false;
    }
    // Long ones come back in exponent form.
    constexpr std::size_t kLongestPlainNumber = 10;
    // Trace: "146" is plain and stays as it is. "007" has a leading zero, "12345678901" has eleven
    // digits and "1-2" has a dash, so none of them is plain; each is made only of number-like
    // characters, so each is marked. "1A" holds a character that is not number-like and stays
    // unmarked.
    const bool plainNumber = std::all_of(text.begin(), text.end(), IsDigit) &&
                             (text.front() != '0' || text.size() == 1) &&
                             text.size() <= kLongestPlainNumber;
    return !plainNumber && std::all_of(text.begin(), text.end(), IsNumberLike);
}

} // namespace

std::string HCellText::Marked(std::string_view text, bool digits) {
    return WouldChange(text, digits) ? kTextMark + std::string(text) : std::string(text);
}

std::string_view HCellText::Unmarked(std::string_view cell) {
    // Only a mark that Marked could have written comes off.
    if (cell.size() > 1 && cell.front() == kTextMark && WouldChange(cell.substr(1), true)) {
        return cell.substr(1);
    }
    return cell;
}

std::string HCellText::YesNo(bool value) {
    return value ? kYes : kNo;
}

std::optional<bool> HCellText::ParseYesNo(std::string_view cell) {
    // Matched ignoring case, so "yes" and "NO" both parse; anything else gives nullopt.
    const std::optional<int> value = ItemValue({{kNo, 0, true}, {kYes, 1, true}}, cell);
    return value ? std::optional<bool>(*value != 0) : std::nullopt;
}

std::optional<int> HCellText::ItemValue(const std::vector<ListItem>& items, std::string_view cell) {
    for (const ListItem& item : items) {
        if (EqualsIgnoringCase(cell, item.name)) {
            return item.value;
        }
    }
    return std::nullopt;
}

std::string HCellText::Choices(const std::vector<ListItem>& items) {
    std::string text;
    for (std::size_t i = 0; i < items.size(); ++i) {
        // Items a, b and c give "a, b or c"; two items give "a or b"; one gives its name alone;
        // none give an empty text.
        text += (i == 0 ? "" : i + 1 == items.size() ? " or " : ", ") + items[i].name;
    }
    return text;
}

std::vector<ListItem> HCellText::ScrambleItems() {
    std::vector<ListItem> items;
    for (int value = 0; value < HChannelParams::kScrambleValueCount; ++value) {
        items.push_back({HChannelParams::ScrambleText(value), value, true});
    }
    return items;
}
