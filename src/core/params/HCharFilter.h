#pragma once

// Which typed characters an edit box accepts. Filters 0 to 5 are common to
// every box; the higher ones are decided by the box's own class, which uses
// the character classes below.
class HCharFilter {
  public:
    enum Filter : int {
        kAny = 0,
        kDigits = 1, // with "." and "," in a real box
        kOctal = 2,  // "0" to "7"
        kHex = 3,    // hexadecimal digits
        kAlphaNumeric = 4,
        kSigned = 5,        // digits and "-", with "." and "," in a real box
        kDecimal = 7,       // digits and "."
        kChannelName = 9,   // letters, digits, space and % * + - / < > [ ] _
        kChannelNumber = 10 // digits and "A"
    };

    // True when `filter` is one of the common kinds 0 to 5.
    static bool IsCommon(int filter);
    // Decision of a common filter for a box of the given EditFormat kind.
    static bool AcceptsCommon(int filter, int kind, char32_t ch);

    static bool IsDecimal(char32_t ch);
    static bool IsChannelName(char32_t ch);
    static bool IsChannelNumber(char32_t ch);
    // A Tab never goes into a box, whatever its filter.
    static bool IsNeverInserted(char32_t ch) { return ch == U'\t'; }
};
