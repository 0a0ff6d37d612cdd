/*
 * Implements the channel object: construction clamps the value count to 0..kMaxValueCount, Reset
 * refills values and texts together, and text access switches on the kind.
 */
#include "params/HChannelData.h"

#include <algorithm>

HChannelData::HChannelData(HChannelParams& owner, int groupId, int index, int valueCount)
    : m_owner(&owner), m_groupId(groupId), m_index(index),
      m_valueCount(std::clamp(valueCount, 0, kMaxValueCount)) {}

void HChannelData::Reset(std::span<const int> values, std::string_view name) {
    // A span shorter than the value count fills only its rows, and the rest keep their earlier
    // values: 5 values into 11 rows leave rows 5 to 10 as they were.
    const auto count = std::min(values.size(), static_cast<std::size_t>(m_valueCount));
    std::copy_n(values.begin(), count, m_values.begin());
    m_name = name;
    m_numberText.clear();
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
