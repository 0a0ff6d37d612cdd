#pragma once

#include "params/ListItem.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The cells of channel rows as text, the same in a CSV file and on the
// clipboard: words in any letter case, frequencies in MHz with "." or "," as
// the decimal point, whatever the C locale says.
class HCellText {
  public:
    static constexpr const char* kYes = "Yes";
    static constexpr const char* kNo = "No";

    // Digits and one "." or "," in MHz, as hertz; no band check (the rules do it).
    static std::optional<double> Hertz(std::string_view cell);
    // Four decimals: a 6.25 kHz step survives the trip.
    static std::string Megahertz(int hertz);

    // A text a spreadsheet would change on opening, marked with a leading
    // apostrophe, which spreadsheets read as "this is text": one starting
    // with + - = @ (read as a formula), and with `digits` also one read as a
    // number, date or time and written back otherwise ("007", "1-2").
    // Unmarked takes off a mark that Marked would write.
    static std::string Marked(std::string_view text, bool digits);
    static std::string_view Unmarked(std::string_view cell);

    static std::string YesNo(bool value);
    static std::optional<bool> ParseYesNo(std::string_view cell);

    // The value of the item the cell names.
    static std::optional<int> ItemValue(const std::vector<ListItem>& items, std::string_view cell);
    // "a, b or c" of the items' names.
    static std::string Choices(const std::vector<ListItem>& items);

    // Scramble values by their text: "off", then the codes 0 to 3.
    static std::vector<ListItem> ScrambleItems();
};
