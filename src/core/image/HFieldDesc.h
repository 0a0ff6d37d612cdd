#pragma once

// One setting of the memory image. Parameter classes own constant tables of
// these rows and read or write their settings by row index.
struct HFieldDesc {
    int offset;              // first byte, added to the accessor's record offset
    int bitPos;              // LSB position within the big-endian number at offset
    int width;               // bits for numbers, bytes for texts
    int defaultNumber;       // value a numeric field takes by default
    const char* defaultText; // default of a text field (" " for numbers)
    int invert;              // 1: stored bits are the logical negation of the value
    int keepPosition;        // 1: value is not shifted down by the bit position
    int byteOrder;           // 1: big-endian, 0: little-endian gathering
    int readOnly;            // 1: writes are ignored
    int padCode;             // byte written into unused bytes of a text field
    int scale;               // 0, or multiplier between stored value and caller value
};

// Shorthands that keep the tables readable: a numeric row and a text row.
constexpr HFieldDesc NumberRow(int offset, int bitPos, int width, int defaultNumber, int invert = 0,
                               int readOnly = 0, int scale = 0) {
    return HFieldDesc{offset, bitPos, width, defaultNumber, " ", invert, 0, 1, readOnly, 0, scale};
}

constexpr HFieldDesc TextRow(int offset, int width, const char* defaultText, int padCode,
                             int readOnly = 0) {
    return HFieldDesc{offset, 0, width, 0, defaultText, 0, 0, 1, readOnly, padCode, 0};
}
