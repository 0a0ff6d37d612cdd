/*
 * Answers the page tree's questions from a CPL46Doc. The enable row of the available-group
 * settings says whether a group is in use, and the group's channel table gives labels, use flags
 * and page data.
 */
#include "navigation/HDocumentPageSource.h"

#include "document/CPL46Doc.h"
#include "params/HAvailableChannelParams.h"
#include "params/HChannelParams.h"


bool HDocumentPageSource::IsGroupInUse(int groupId) const {
    const int row = HAvailableChannelParams::EnableRow(groupId);
    return row >= 0 && m_document.Available().GetValue(row) == 1;
}

std::string HDocumentPageSource::ChannelNumberText(int groupId, int channelIndex) const {
    // A group with no table gives an empty label here, false from IsChannelUsed and null from
    // Channel.
    const HChannelParams* table = m_document.Table(groupId);
    return table != nullptr ? table->GetNumberText(channelIndex) : std::string();
}

bool HDocumentPageSource::IsChannelUsed(int groupId, int channelIndex) const {
    const HChannelParams* table = m_document.Table(groupId);
    return table != nullptr && table->IsUsed(channelIndex);
}

HChannelParams* HDocumentPageSource::ChannelTable(int groupId) {
    return m_document.Table(groupId);
}

HChannelData* HDocumentPageSource::Channel(int groupId, int channelIndex) {
    HChannelParams* table = m_document.Table(groupId);
    return table != nullptr ? table->GetChannel(channelIndex) : nullptr;
}
