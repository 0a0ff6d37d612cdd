/*
 * Maps page ids to the page they open, and channels to page ids, using one table of back-to-back
 * id ranges for the four groups that have channel nodes. Of checks those ranges before the fixed
 * ids. PageIdOfChannel inverts the same ranges, and ChannelCount reads their sizes, so the three
 * agree on every channel node.
 */
#include "navigation/HPageTarget.h"

#include "navigation/HPageId.h"
#include "params/HChannelLayout.h"

namespace {

struct ChannelRange {
    int groupId;
    int firstPageId;
    int count;
};

// The ranges touch end to end: 13+81=94, 94+81=175, 175+81=256, and 256+40=296 is one past kLast,
// so every id from 13 to 295 is a channel node.
constexpr ChannelRange kChannelRanges[] = {
    {kGroupUSA, HPageId::kFirstUsaChannel, 81},
    {kGroupINTL, HPageId::kFirstIntlChannel, 81},
    {kGroupCANADA, HPageId::kFirstCanadaChannel, 81},
    {kGroupEXP, HPageId::kFirstExpChannel, 40},
};

HPageTarget Page(HPageKind kind, bool sendShow, int groupId = -1, int channelIndex = -1) {
    return HPageTarget{kind, sendShow, groupId, channelIndex};
}

} // namespace

std::optional<HPageTarget> HPageTarget::Of(int pageId) {
    if (pageId > HPageId::kLast) {
        return std::nullopt;
    }
    for (const ChannelRange& range : kChannelRanges) {
        // Example: page id 100 falls in INTL (94..174) and gives channel index 100-94=6.
        if (pageId >= range.firstPageId && pageId < range.firstPageId + range.count) {
            return Page(HPageKind::ChannelIndividual, true, range.groupId,
                        pageId - range.firstPageId);
        }
    }
    switch (pageId) {
    case HPageId::kExpChannel:
        return Page(HPageKind::Channels, true, kGroupEXP);
    case HPageId::kUsa:
        return Page(HPageKind::Channels, true, kGroupUSA);
    case HPageId::kIntl:
        return Page(HPageKind::Channels, true, kGroupINTL);
    case HPageId::kCanada:
        return Page(HPageKind::Channels, true, kGroupCANADA);
    case HPageId::kWeather:
        return Page(HPageKind::WXChannel, true);
    case HPageId::kAvailableSetup:
        return Page(HPageKind::AvailableCh, true);
    case HPageId::kCommonSetup:
        return Page(HPageKind::Common, true);
    case HPageId::kDscSetup:
        return Page(HPageKind::DSC, true);
    case HPageId::kAtisSetup:
        return Page(HPageKind::ATIS, true);
    case HPageId::kSameSetup:
        return Page(HPageKind::SameCode, true);
    // Ids 1 and 2, zero and negative ids land here and show General with sendShow false.
    default:
        return Page(HPageKind::General, false);
    }
}

int HPageTarget::PageIdOfChannel(int groupCode, int channelIndex) {
    for (const ChannelRange& range : kChannelRanges) {
        if (range.groupId == groupCode) {
            if (channelIndex < 0 || channelIndex >= range.count) {
                return -1;
            }
            return range.firstPageId + channelIndex;
        }
    }
    return -1;
}

int HPageTarget::ChannelCount(int groupId) {
    for (const ChannelRange& range : kChannelRanges) {
        if (range.groupId == groupId) {
            return range.count;
        }
    }
    // WX has ten channels but no range, so PageIdOfChannel gives -1 for any WX channel.
    return groupId == kGroupWX ? 10 : 0;
}
