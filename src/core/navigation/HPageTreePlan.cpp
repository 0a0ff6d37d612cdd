/*
 * Builds the page tree as a flat node list from the data source's group-in-use flags and channel
 * labels. Build adds the root pages first, then the setup pages under General, then the group
 * nodes under Programmable Channel, and only then the channel nodes. Each parent is therefore
 * already in the list when its child is added. Page ids come from HPageId and HPageTarget, so
 * every node opens what HPageTarget::Of maps its id to.
 */
#include "navigation/HPageTreePlan.h"

#include "params/HChannelLayout.h"
#include "navigation/HPageDataSource.h"
#include "navigation/HPageId.h"
#include "navigation/HPageTarget.h"

namespace {

// Ids come from the same ranges HPageTarget::Of reads. Example: USA channel 0 gets page 13 under
// parent 4.
void AddChannels(const HPageDataSource& source, std::vector<HPageNode>& nodes, int groupId,
                 int parentPageId) {
    const int count = HPageTarget::ChannelCount(groupId);
    for (int i = 0; i < count; ++i) {
        nodes.push_back({HPageTarget::PageIdOfChannel(groupId, i), parentPageId,
                         HPageTreePlan::ChannelLabel(source, groupId, i)});
    }
}

} // namespace

std::vector<HPageNode> HPageTreePlan::Build(const HPageDataSource& source) {
    const bool usa = source.IsGroupInUse(kGroupUSA);
    const bool intl = source.IsGroupInUse(kGroupINTL);
    const bool canada = source.IsGroupInUse(kGroupCANADA);
    const bool exp = source.IsGroupInUse(kGroupEXP);
    const bool wx = source.IsGroupInUse(kGroupWX);

    std::vector<HPageNode> nodes;
    nodes.push_back({HPageId::kGeneral, 0, "General"});
    nodes.push_back({HPageId::kProgrammableChannel, 0, "Programmable Channel"});
    if (exp) {
        nodes.push_back({HPageId::kExpChannel, 0, "EXP Channel"});
    }
    nodes.push_back({HPageId::kAvailableSetup, HPageId::kGeneral, "Available CH Group Setup"});
    nodes.push_back({HPageId::kCommonSetup, HPageId::kGeneral, "Common Setup"});
    nodes.push_back({HPageId::kDscSetup, HPageId::kGeneral, "DSC Setup"});
    nodes.push_back({HPageId::kAtisSetup, HPageId::kGeneral, "ATIS Setup"});
    nodes.push_back({HPageId::kSameSetup, HPageId::kGeneral, "SAME Setup"});
    if (usa) {
        nodes.push_back({HPageId::kUsa, HPageId::kProgrammableChannel, "USA"});
    }
    if (intl) {
        nodes.push_back({HPageId::kIntl, HPageId::kProgrammableChannel, "INTL"});
    }
    if (canada) {
        nodes.push_back({HPageId::kCanada, HPageId::kProgrammableChannel, "CANADA"});
    }
    if (wx) {
        nodes.push_back({HPageId::kWeather, HPageId::kProgrammableChannel, "Weather"});
    }
    // Weather gets a group node but never any channel nodes, and EXP channels hang under the root
    // EXP Channel node rather than under Programmable Channel.
    if (usa) {
        AddChannels(source, nodes, kGroupUSA, HPageId::kUsa);
    }
    if (intl) {
        AddChannels(source, nodes, kGroupINTL, HPageId::kIntl);
    }
    if (canada) {
        AddChannels(source, nodes, kGroupCANADA, HPageId::kCanada);
    }
    if (exp) {
        AddChannels(source, nodes, kGroupEXP, HPageId::kExpChannel);
    }
    return nodes;
}

std::string HPageTreePlan::ChannelLabel(const HPageDataSource& source, int groupId,
                                        int channelIndex) {
    // EXP labels use the index alone, so index 0 gives "EXP1" and the source's number text is not
    // asked for.
    std::string label = groupId == kGroupEXP
                            ? "EXP" + std::to_string(channelIndex + 1)
                            : "CH" + source.ChannelNumberText(groupId, channelIndex);
    if (source.IsChannelUsed(groupId, channelIndex)) {
        label += "[Enable]";
    }
    return label;
}
