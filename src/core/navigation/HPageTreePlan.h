#pragma once

#include <string>
#include <vector>

class HPageDataSource;

// One node of the page tree: its page id, its parent's page id (0 for the
// root) and its label.
struct HPageNode {
    int pageId;
    int parentPageId;
    std::string label;

    friend bool operator==(const HPageNode&, const HPageNode&) = default;
};

// The nodes of the page tree in insertion order, which is also the order shown.
// Groups that are not in use contribute no nodes.
class HPageTreePlan {
  public:
    static std::vector<HPageNode> Build(const HPageDataSource& source);

    // "CH<number>" for USA, INTL and CANADA, "EXP<index + 1>" for EXP, with
    // "[Enable]" appended when the channel is in use.
    static std::string ChannelLabel(const HPageDataSource& source, int groupId, int channelIndex);
};
