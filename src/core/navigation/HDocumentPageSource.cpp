#include "navigation/HDocumentPageSource.h"

#include "document/CPL46Doc.h"
#include "params/HAvailableChannelParams.h"
#include "params/HChannelParams.h"

#include <array>

namespace {

// Available-group index to the row of its enable.
constexpr std::array<int, 5> kEnableRows = {
    HAvailableChannelParams::kUSAEnable, HAvailableChannelParams::kINTLEnable,
    HAvailableChannelParams::kCANADAEnable, HAvailableChannelParams::kEXPEnable,
    HAvailableChannelParams::kWXEnable};

} // namespace

bool HDocumentPageSource::IsGroupInUse(int availableIndex) const {
    if (availableIndex < 0 || availableIndex >= static_cast<int>(kEnableRows.size())) {
        return false;
    }
    return m_document.Available().GetValue(kEnableRows[static_cast<std::size_t>(availableIndex)]) ==
           1;
}

std::string HDocumentPageSource::ChannelNumberText(int groupId, int channelIndex) const {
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
