#pragma once

#include <string>
#include <vector>

class HChannelParams;

// Channel rows as tab-separated text with a header line, as spreadsheets
// read and write it: what Copy puts on the clipboard and Paste takes back.
class HChannelRowsText {
  public:
    // The column titles, in the order of the channel grid.
    static std::vector<std::string> Header();
    // The header line, then one line per channel index.
    static std::string Copy(const HChannelParams& table, const std::vector<int>& channels);

    // Applies text to the channels from `channels` on, in order: the name,
    // TX Power, Duplex On/Off and Scan Memory columns, by the rules of the
    // single-channel page. Numbers and frequencies stay the group's own.
    // Every row is checked first; when any row cannot be taken nothing is
    // changed and the result names each refused row and why.
    struct Result {
        int applied = 0;
        std::vector<std::string> refused;
    };
    static Result Paste(HChannelParams& table, int productType, const std::vector<int>& channels,
                        const std::string& text);
};
