#pragma once

#include <string>

// Sent by the single-channel page when a channel's tree label may have
// changed; only records of kind kChannelLabel are acted on.
struct ChannelKeyRecord {
    static constexpr int kChannelLabel = 7;

    int kind = kChannelLabel;
    std::string text;  // unused
    int groupCode = 0; // 0 USA, 1 INTL, 2 CANADA, 4 EXP
    int channelIndex = 0;
};
