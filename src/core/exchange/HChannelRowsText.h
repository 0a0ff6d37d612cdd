#pragma once

#include "radio/HRadioModel.h"

#include <string>
#include <string_view>
#include <vector>

class HChannelParams;

// Channel rows as tab-separated text with a header line, as spreadsheets
// read and write it: what Copy puts on the clipboard and Paste takes back.
class HChannelRowsText {
  public:
    // The column titles, in the order of the channel grid, then CH Enable.
    static std::vector<std::string> Header();
    // The header line, then one line per channel index.
    static std::string Copy(const HChannelParams& table, const std::vector<int>& channels);

    // Applies text to the channels from `channels` on, in order, by the
    // channel rules (HChannelRules): every column it has, named by a header
    // line in any order, or all of them in Copy's order without one. A
    // standard group keeps its own numbers and frequencies: rows land on
    // other channels there. An empty cell keeps the channel's value, except
    // a name, which a row without one clears. A row of a disabled channel
    // (CH Enable No) takes its values as an enabled channel would, then
    // switches the channel off, so that a copied block pastes back whole.
    // When any row cannot be taken,
    // nothing is changed and the result names each refused row and why.
    struct Result {
        int applied = 0;
        std::vector<std::string> refused;
    };
    static Result Paste(HChannelParams& table, HProductType productType,
                        const std::vector<int>& channels, std::string_view text);
};
