#pragma once

#include "params/EditFormat.h"

// Edit formats the pages install in their boxes.
class HEditFormats {
  public:
    // A text box of at most maxLength characters shown as typed.
    static EditFormat Text(int maxLength, int filter);
    // A box of digits only, as for MMSI, ATIS and SAME codes.
    static EditFormat DigitCode(int length);
};
