#pragma once

#include <string>

class HChannelParams;
class HChannelData;

// What the page tree and the page switch need from the document: which groups
// are in use, each channel's tree label parts, and the objects handed to a page
// when it is shown. The document implements it; tests fill their own.
class HPageDataSource {
  public:
    virtual ~HPageDataSource() = default;

    // groupId: an HGroupId (0 USA, 1 INTL, 2 CANADA, 3 WX, 4 EXP), as everywhere below.
    virtual bool IsGroupInUse(int groupId) const = 0;

    // groupId: 0 USA, 1 INTL, 2 CANADA, 4 EXP.
    virtual std::string ChannelNumberText(int groupId, int channelIndex) const = 0;
    virtual bool IsChannelUsed(int groupId, int channelIndex) const = 0;

    // The document's own objects, not copies; null when there is none.
    virtual HChannelParams* ChannelTable(int groupId) = 0;
    virtual HChannelData* Channel(int groupId, int channelIndex) = 0;
};
