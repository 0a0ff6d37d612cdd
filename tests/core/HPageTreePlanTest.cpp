/*
 * Tests HPageTreePlan::Build, which lists the navigation pages as nodes of page id, parent page id
 * and label. It runs against a fake data source whose groups can be switched off and whose
 * channels can be marked used. The tests pin down the order of the nodes, which nodes vanish with
 * a group, and the channel labels. Those labels match what ChannelLabel builds on its own.
 */
#include "navigation/HPageTreePlan.h"

#include "params/HChannelLayout.h"
#include "navigation/HPageDataSource.h"
#include "navigation/HPageId.h"
#include "navigation/HPageTarget.h"

#include <algorithm>
#include <array>
#include <gtest/gtest.h>
#include <set>

namespace {

// Groups and channels as a test wants them; number texts are "<group><index>".
class FakeSource : public HPageDataSource {
  public:
    // Indexed by group id through at(), so an id outside 0 to 4 throws instead of reading past the
    // array.
    std::array<bool, 5> inUse{true, true, true, true, true};
    // Pairs of group id and channel index that report as used; every other channel reads as
    // unused.
    std::set<std::pair<int, int>> used;

    bool IsGroupInUse(int groupId) const override { return inUse.at(groupId); }
    std::string ChannelNumberText(int groupId, int channelIndex) const override {
        return std::to_string(groupId) + "-" + std::to_string(channelIndex);
    }
    bool IsChannelUsed(int groupId, int channelIndex) const override {
        return used.count({groupId, channelIndex}) != 0;
    }
    // No table or channel is offered; these tests rest only on group use, number texts and the
    // used flags.
    HChannelParams* ChannelTable(int) override { return nullptr; }
    HChannelData* Channel(int, int) override { return nullptr; }
};

// Number of nodes whose parent is the given page id.
int CountChildren(const std::vector<HPageNode>& nodes, int parent) {
    return static_cast<int>(std::count_if(nodes.begin(), nodes.end(), [parent](const HPageNode& n) {
        return n.parentPageId == parent;
    }));
}

// The node with the given page id, or nullptr when the plan left it out.
const HPageNode* Find(const std::vector<HPageNode>& nodes, int pageId) {
    for (const HPageNode& n : nodes) {
        if (n.pageId == pageId) {
            return &n;
        }
    }
    return nullptr;
}

TEST(HPageTreePlanTest, OnlyUsaInUseGivesGeneralProgrammableUsaAndItsChannels) {
    FakeSource source;
    source.inUse = {true, false, false, false, false};
    const auto nodes = HPageTreePlan::Build(source);

    // With USA alone, the first eight nodes are the two roots, the five setup pages under General
    // and the USA group page under Programmable Channel. The remaining 81 are the USA channels.
    const std::vector<HPageNode> head(nodes.begin(), nodes.begin() + 8);
    const std::vector<HPageNode> expected = {
        {1, 0, "General"},
        {2, 0, "Programmable Channel"},
        {8, 1, "Available CH Group Setup"},
        {9, 1, "Common Setup"},
        {10, 1, "DSC Setup"},
        {11, 1, "ATIS Setup"},
        {12, 1, "SAME Setup"},
        {4, 2, "USA"},
    };
    EXPECT_EQ(head, expected);
    ASSERT_EQ(nodes.size(), 8u + 81u);
    EXPECT_EQ(CountChildren(nodes, HPageId::kUsa), 81);
    EXPECT_EQ(Find(nodes, HPageId::kExpChannel), nullptr);
    EXPECT_EQ(nodes[8].pageId, HPageId::kFirstUsaChannel);
    EXPECT_EQ(nodes.back().pageId, HPageId::kFirstUsaChannel + 80);
}

TEST(HPageTreePlanTest, AllGroupsInUseKeepInsertionOrder) {
    FakeSource source;
    const auto nodes = HPageTreePlan::Build(source);
    // 12 group and setup nodes, 81 channels each for USA, INTL and CANADA, and 40 for EXP: 295 in
    // all.
    ASSERT_EQ(nodes.size(), 12u + 3 * 81u + 40u);
    std::vector<int> firstIds;
    for (std::size_t i = 0; i < 12; ++i) {
        firstIds.push_back(nodes[i].pageId);
    }
    // Page 3, the EXP group node, comes right after the two roots and ahead of the setup pages,
    // while 4 to 7 come after them.
    EXPECT_EQ(firstIds, (std::vector<int>{1, 2, 3, 8, 9, 10, 11, 12, 4, 5, 6, 7}));
    // Channel blocks follow in group order USA, INTL, CANADA, EXP.
    EXPECT_EQ(nodes[12].pageId, HPageId::kFirstUsaChannel);
    EXPECT_EQ(nodes[12 + 81].pageId, HPageId::kFirstIntlChannel);
    EXPECT_EQ(nodes[12 + 162].pageId, HPageId::kFirstCanadaChannel);
    EXPECT_EQ(nodes[12 + 243].pageId, HPageId::kFirstExpChannel);
    EXPECT_EQ(nodes.back().pageId, HPageId::kLast);
    EXPECT_EQ(CountChildren(nodes, HPageId::kExpChannel), 40);
    // Weather gets a node of its own but no channel children.
    EXPECT_EQ(CountChildren(nodes, HPageId::kWeather), 0);
}

TEST(HPageTreePlanTest, EachSwitchedOffGroupRemovesOnlyItsOwnNodes) {
    struct Case {
        int groupId;
        int groupNode;
        int channelNodes;
    };
    const Case cases[] = {
        {kGroupUSA, HPageId::kUsa, 81},
        {kGroupINTL, HPageId::kIntl, 81},
        {kGroupCANADA, HPageId::kCanada, 81},
        {kGroupEXP, HPageId::kExpChannel, 40},
        {kGroupWX, HPageId::kWeather, 0},
    };
    FakeSource all;
    const std::size_t full = HPageTreePlan::Build(all).size();
    // Switching off one group drops its group node and its channel nodes. The count falls by 1 +
    // 81, by 1 + 40 for EXP, or by just 1 for WX.
    for (const Case& c : cases) {
        FakeSource source;
        source.inUse[c.groupId] = false;
        const auto nodes = HPageTreePlan::Build(source);
        EXPECT_EQ(Find(nodes, c.groupNode), nullptr) << c.groupId;
        EXPECT_EQ(nodes.size(), full - 1 - c.channelNodes) << c.groupId;
    }
}

TEST(HPageTreePlanTest, ChannelLabelsCarryNumberTextOrExpIndexAndEnable) {
    FakeSource source;
    source.used = {{kGroupINTL, 5}, {kGroupEXP, 0}};
    struct Case {
        int groupId;
        int index;
        const char* label;
    };
    // Labels are CH plus the number text, or EXP plus the index counted from 1, with [Enable]
    // added for used channels.
    const Case cases[] = {
        {kGroupUSA, 0, "CH0-0"},      {kGroupINTL, 5, "CH1-5[Enable]"},
        {kGroupCANADA, 80, "CH2-80"}, {kGroupEXP, 0, "EXP1[Enable]"},
        {kGroupEXP, 39, "EXP40"},
    };
    const auto nodes = HPageTreePlan::Build(source);
    for (const Case& c : cases) {
        EXPECT_EQ(HPageTreePlan::ChannelLabel(source, c.groupId, c.index), c.label);
        // The node in the built plan carries the same label that ChannelLabel gives for that
        // channel.
        const HPageNode* node = Find(nodes, HPageTarget::PageIdOfChannel(c.groupId, c.index));
        ASSERT_NE(node, nullptr) << c.label;
        EXPECT_EQ(node->label, c.label);
    }
}

} // namespace
