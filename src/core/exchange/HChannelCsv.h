#pragma once

#include "image/HMemoryImage.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class HImageModel;

// Every channel of the five groups as CSV (one header line, then one line per
// channel: Group,Index,Number,Name,Used,TxMHz,RxMHz,Power,Duplex,Scan,Scramble),
// and such a CSV applied back to the channels it names.
class HChannelCsv {
  public:
    // Every channel of the five groups takes some 18 KB; a file past this
    // is not a channel CSV, and reading it whole would only fill memory.
    static constexpr std::uintmax_t kMaxSize = 1024u * 1024u;

    static std::string Export(const HImageModel& decoded);

    // Applies the rows to the channels named by Group and Index, with the
    // single-channel page's rules. Rows and header columns may come in any
    // order; an empty cell or a column the header lacks keeps the channel's
    // value. Every row has as many fields as the header. Every row is checked first: on any problem
    // (one message per line and column, naming the rule) the settings are left as they were.
    static bool Import(std::string_view csv, HImageModel& model,
                       std::vector<std::string>& problems);
    // The same on the settings of an image.
    static bool Import(std::string_view csv, HImageBytes& image,
                       std::vector<std::string>& problems);

    // The group names of the Group column, in the order Export writes them.
    static const std::vector<std::string>& GroupNames();
};
