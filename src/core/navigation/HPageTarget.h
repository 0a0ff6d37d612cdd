#pragma once

#include <optional>

// The nine page classes of the right pane.
enum class HPageKind {
    General,
    Channels,
    ChannelIndividual,
    WXChannel,
    AvailableCh,
    Common,
    DSC,
    ATIS,
    SameCode,
};

// What a page id opens: which page, whether that page is told to load, and
// which channel table (group id) or channel (group id and index) it is given.
struct HPageTarget {
    HPageKind kind = HPageKind::General;
    bool sendShow = false;
    int groupId = -1;      // table or channel group, -1 for pages without one
    int channelIndex = -1; // channel within the group, -1 for a whole table

    // Ids below the first real page show the General page; ids past the last
    // channel open nothing.
    static std::optional<HPageTarget> Of(int pageId);

    // Page id of a channel node, from a group code (0 USA, 1 INTL, 2 CANADA,
    // 4 EXP) and a channel index; -1 for any other group or an index outside
    // the group, so a bad request can never land on another group's node.
    static int PageIdOfChannel(int groupCode, int channelIndex);

    static int ChannelCount(int groupId);

    friend bool operator==(const HPageTarget&, const HPageTarget&) = default;
};
