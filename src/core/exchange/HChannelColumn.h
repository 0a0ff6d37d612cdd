#pragma once

#include <string>
#include <string_view>

class HChannelParams;
class HImageModel;

// The columns of the channel CSV: for each, the text a channel shows in it
// (as its page shows the value) and how a new value is read and handed to the
// channel's rules (HChannelRules).
class HChannelColumn {
  public:
    enum Id : int {
        kGroup = 0,
        kIndex,
        kNumber,
        kName,
        kUsed,
        kTxMHz,
        kRxMHz,
        kPower,
        kDuplex,
        kScan,
        kScramble,
        kCount
    };

    static const char* Name(int column);
    // The column of a header name (any letter case), or -1.
    static int Find(std::string_view name);

    // Channel i's cell of a value column; empty where its group has no such value.
    static std::string Text(int column, const HChannelParams& table, int i);

    // Checks a non-empty cell of a value column and applies it to channel i
    // of `table` (one of model's tables). A value equal to the channel's own
    // changes nothing; a new one must be one the page would accept. Returns
    // the rule the value breaks (nothing is changed then), or an empty text.
    static std::string Apply(int column, HImageModel& model, HChannelParams& table, int i,
                             std::string_view cell);
};
