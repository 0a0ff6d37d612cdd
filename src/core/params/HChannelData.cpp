#include "params/HChannelData.h"

#include <algorithm>

HChannelData::HChannelData(HChannelParams& owner, int groupId, int index, int valueCount)
    : m_owner(&owner), m_groupId(groupId), m_index(index),
      m_valueCount(std::clamp(valueCount, 0, kMaxValueCount)) {}

std::string HChannelData::GetText(int which) const {
    switch (which) {
    case kNameText:
        return m_name;
    case kNumberText:
        return m_numberText;
    default:
        return {};
    }
}

void HChannelData::SetText(int which, std::string_view text) {
    if (which == kNameText) {
        m_name = text;
    } else if (which == kNumberText) {
        m_numberText = text;
    }
}
