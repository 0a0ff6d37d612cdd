#pragma once

#include "navigation/HPageDataSource.h"

#include <array>
#include <set>
#include <utility>

// The document as the page tree sees it, filled by a test: which groups are in
// use and which channels are used. Channel objects are stand-in addresses that
// only identify a table or channel; nothing dereferences them.
class HFakePageSource final : public HPageDataSource {
  public:
    std::array<bool, 5> inUse{true, true, true, true, true};
    std::set<std::pair<int, int>> used;

    bool IsGroupInUse(int groupId) const override;
    std::string ChannelNumberText(int groupId, int channelIndex) const override;
    bool IsChannelUsed(int groupId, int channelIndex) const override;
    HChannelParams* ChannelTable(int groupId) override;
    HChannelData* Channel(int groupId, int channelIndex) override;

  private:
    std::array<char, 5> m_tables{};
    std::array<std::array<char, 81>, 5> m_channels{};
};
