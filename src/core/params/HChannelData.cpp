#include "params/HChannelData.h"

#include <algorithm>

HChannelData::HChannelData(HChannelParams& owner, int groupId, int index, int valueCount)
    : m_owner(&owner), m_groupId(groupId), m_index(index),
      m_valueCount(std::clamp(valueCount, 0, kMaxValueCount)) {}

int HChannelData::GetValue(int row) const {
    if (row < 0 || row >= ValueCount()) {
        return -1;
    }
    return m_values[static_cast<std::size_t>(row)];
}

void HChannelData::SetValue(int row, int value) {
    if (row >= 0 && row < ValueCount()) {
        m_values[static_cast<std::size_t>(row)] = value;
    }
}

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
