#pragma once

#include "params/EditFormat.h"

// Edit formats the pages install in their boxes; imports and scripted
// settings check values against the same formats.
class HEditFormats {
  public:
    // A text box of at most maxLength characters shown as typed.
    static EditFormat Text(int maxLength, int filter);
    // A box of digits only, as for MMSI, ATIS and SAME codes.
    static EditFormat DigitCode(int length);
    // The number text and the name of a channel.
    static EditFormat ChannelNumber();
    static EditFormat ChannelName();
    // A channel frequency: shown in MHz, held in hertz, limited to the marine band.
    static EditFormat Frequency();
};
