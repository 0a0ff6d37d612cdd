#pragma once

#include <string>

// How one edit box accepts, converts and shows its value. The defaults are
// those of a box whose page has not installed its own format yet.
struct EditFormat {
    enum Kind : int { kInteger = 0, kReal = 1, kText = 2 };
    enum Operation : int { kNone = 0, kAdd = 1, kSubtract = 2, kMultiply = 3, kDivide = 4 };

    int kind = kReal;
    int maxLength = 0;  // most characters the box takes; 0 installs no limit
    double minimum = 0; // clamping applies only when minimum or maximum is non-zero
    double maximum = 0;
    std::string format;    // printf-style format of the shown text
    int filter = 0;        // character filter kind
    int operand = 0;       // operand of the display conversion
    int operation = kNone; // stored -> shown conversion; its inverse runs on commit
    std::string suffix;    // unit text appended to shown numbers

    friend bool operator==(const EditFormat&, const EditFormat&) = default;
};
