/*
 * Answers the page tree's queries from fields that a test fills in. Channel and table pointers are
 * only addresses of elements of member arrays, so equal ids give equal pointers.
 */
#include "HFakePageSource.h"

#include <cstdio>

bool HFakePageSource::IsGroupInUse(int groupId) const {
    // at() throws std::out_of_range for a group id outside 0–4.
    return inUse.at(groupId);
}

std::string HFakePageSource::ChannelNumberText(int groupId, int channelIndex) const {
    // Number texts in the radio's style: two digits, a group letter after.
    char text[16];
    // The letter is taken from a five-character string by group id. Index 8 of group 0 gives
    // "09U", and index 99 wraps to "00".
    std::snprintf(text, sizeof text, "%02d%c", (channelIndex + 1) % 100, "UIC?E"[groupId]);
    return text;
}

bool HFakePageSource::IsChannelUsed(int groupId, int channelIndex) const {
    return used.count({groupId, channelIndex}) != 0;
}

HChannelParams* HFakePageSource::ChannelTable(int groupId) {
    return reinterpret_cast<HChannelParams*>(&m_tables.at(groupId));
}

HChannelData* HFakePageSource::Channel(int groupId, int channelIndex) {
    return reinterpret_cast<HChannelData*>(&m_channels.at(groupId).at(channelIndex));
}
