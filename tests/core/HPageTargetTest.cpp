/*
 * Checks the mapping both ways between page ids and what each page shows. HPageTarget::Of turns an
 * id into a page kind, a flag for sending a show request, and a group and channel index where they
 * apply. PageIdOfChannel turns a group code and channel index back into an id, or -1.
 */
#include "navigation/HPageTarget.h"

#include "navigation/HPageId.h"
#include "params/HChannelLayout.h"

#include <gtest/gtest.h>

namespace {

TEST(HPageTargetTest, PageIdsMapToTheirPageAndData) {
    struct Case {
        int pageId;
        HPageKind kind;
        bool sendShow;
        int groupId;
        int channelIndex;
    };
    // Channel pages start at 13 and run in blocks of 81. USA index 80 is 13 + 80 = 93, INTL starts
    // at 94, CANADA index 80 ends at 255, and EXP holds 40 pages, 256 to 295. Ids at or below 2,
    // negative ones too, fall back to General without a show.
    const Case cases[] = {
        {-5, HPageKind::General, false, -1, -1},
        {0, HPageKind::General, false, -1, -1},
        {1, HPageKind::General, false, -1, -1},
        {2, HPageKind::General, false, -1, -1},
        {3, HPageKind::Channels, true, kGroupEXP, -1},
        {4, HPageKind::Channels, true, kGroupUSA, -1},
        {5, HPageKind::Channels, true, kGroupINTL, -1},
        {6, HPageKind::Channels, true, kGroupCANADA, -1},
        {7, HPageKind::WXChannel, true, -1, -1},
        {8, HPageKind::AvailableCh, true, -1, -1},
        {9, HPageKind::Common, true, -1, -1},
        {10, HPageKind::DSC, true, -1, -1},
        {11, HPageKind::ATIS, true, -1, -1},
        {12, HPageKind::SameCode, true, -1, -1},
        {13, HPageKind::ChannelIndividual, true, kGroupUSA, 0},
        {93, HPageKind::ChannelIndividual, true, kGroupUSA, 80},
        {94, HPageKind::ChannelIndividual, true, kGroupINTL, 0},
        {175, HPageKind::ChannelIndividual, true, kGroupCANADA, 0},
        {255, HPageKind::ChannelIndividual, true, kGroupCANADA, 80},
        {256, HPageKind::ChannelIndividual, true, kGroupEXP, 0},
        {295, HPageKind::ChannelIndividual, true, kGroupEXP, 39},
    };
    for (const Case& c : cases) {
        const auto target = HPageTarget::Of(c.pageId);
        ASSERT_TRUE(target.has_value()) << c.pageId;
        EXPECT_EQ(*target, (HPageTarget{c.kind, c.sendShow, c.groupId, c.channelIndex}))
            << c.pageId;
    }
    // One past the last EXP page has no target at all, and neither has any larger id.
    EXPECT_FALSE(HPageTarget::Of(296).has_value());
    EXPECT_FALSE(HPageTarget::Of(100000).has_value());
}

TEST(HPageTargetTest, ChannelPageIdsComeOnlyFromValidGroupCodesAndIndices) {
    struct Case {
        int groupCode;
        int index;
        int pageId;
    };
    // Codes 0, 1, 2 and 4 land on the first pages of the blocks in the table above. Codes 3 and 5,
    // negative codes, and indices past 80 (past 39 for code 4) give -1.
    const Case cases[] = {
        {0, 0, 13}, {0, 80, 93}, {1, 0, 94},  {2, 80, 255}, {4, 0, 256}, {4, 39, 295},
        {3, 0, -1}, {5, 0, -1},  {-1, 0, -1}, {0, 81, -1},  {0, -1, -1}, {4, 40, -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(HPageTarget::PageIdOfChannel(c.groupCode, c.index), c.pageId)
            << c.groupCode << "/" << c.index;
    }
}

} // namespace
