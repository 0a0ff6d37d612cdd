#pragma once

#include "params/EditFormat.h"
#include "params/ListFormat.h"
#include "params/ListItem.h"

#include <vector>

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

    // The lists of one channel, the same on the channel's page and in the
    // channel grid.
    static ListFormat PowerList();
    static std::vector<ListItem> PowerItems();
    // OFF, then codes 0 to 3: the stored value is the list position.
    static ListFormat ScrambleList();
    // Two named values, 0 and 1, as Duplex On/Off and Scan Memory show them.
    static ListFormat OnOffList();
    static std::vector<ListItem> DuplexItems();
    static std::vector<ListItem> ScanItems();
};
