#pragma once

#include "image/HMemoryImage.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class HImageModel;

// Every channel of the five groups as CSV (one header line, then one line per
// channel: Group,Index,Number,Name,Used,TxMHz,RxMHz,Power,Duplex,Scan,Scramble),
// and such a CSV applied back to the channels it names. A name or an EXP
// number a spreadsheet would change on opening is written marked as text.
class HChannelCsv {
  public:
    // Every channel of the five groups takes some 18 KB; a file past this
    // is not a channel CSV, and reading it whole would only fill memory.
    static constexpr std::uintmax_t kMaxSize = 1024u * 1024u;

    static std::string Export(const HImageModel& decoded, std::string_view lineEnd = "\r\n");

    // Applies the rows to the channels named by Group and Index, with the
    // single-channel page's rules. Rows and header columns may come in any
    // order; an empty cell or a column the header lacks keeps the channel's
    // value. Every row has as many fields as the header (empty cells past it
    // are a spreadsheet's padding). As spreadsheets save them, group names
    // come in any case, fixed numbers without leading zeros, and names and
    // numbers after the apostrophe Export writes. Every row is checked first:
    // on any problem (one message per line and column, naming the rule) the
    // image is left as it was.
    static bool Import(std::string_view csv, HImageBytes& image,
                       std::vector<std::string>& problems);

    // The group names of the Group column, in the order Export writes them.
    static const std::vector<std::string>& GroupNames();
};
