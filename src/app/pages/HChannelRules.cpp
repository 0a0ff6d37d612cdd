/*
 * Applies the single-channel page's edit rules to one channel's stored values. Each row position
 * comes from the owning group's layout index, and every setter writes through the channel. CanEdit
 * judges a field from the used row, the channel's index, its group, the product type and the
 * duplexPermitted row. SetUsed writes first and then asks the group to count its enabled channels.
 */
#include "pages/HChannelRules.h"

#include "image/HMemoryImage.h"
#include "params/HChannelData.h"
#include "params/HChannelLayout.h"
#include "params/HChannelParams.h"

HChannelRules::HChannelRules(HChannelData& channel, int productType)
    : m_channel(channel), m_productType(productType) {}

const HChannelRowIndex& HChannelRules::Rows() const {
    // All channels of one group share this index, since it belongs to the group's layout.
    return m_channel.GetOwner().Layout().index;
}

int HChannelRules::Value(int row) const {
    return m_channel.GetValue(row);
}

bool HChannelRules::IsStandard() const {
    return m_channel.GetGroupId() != kGroupEXP;
}

bool HChannelRules::CanEdit(Field field) const {
    const HChannelRowIndex& rows = Rows();
    const bool used = Value(rows.used) != 0;
    const bool fixedChannel = m_channel.GetIndex() == kFixedChannelIndex;
    switch (field) {
    case Field::Enable:
        return true;
    case Field::Name:
    case Field::Scan:
        return used;
    case Field::Number:
    case Field::TxFrequency:
    case Field::RxFrequency:
        return used && !IsStandard();
    case Field::Power:
        return used && !fixedChannel;
    case Field::Scramble:
        // The KH250S has no scrambler.
        return used && !fixedChannel && m_productType != KH250S &&
               !(IsStandard() && m_channel.GetIndex() == kFixedScrambleIndex);
    case Field::Duplex:
        // Only a duplexPermitted value of exactly 1 allows duplex; any other value refuses it.
        return used && !fixedChannel && Value(rows.duplexPermitted) == 1;
    }
    return false;
}

bool HChannelRules::SetUsed(bool used) {
    const int row = Rows().used;
    const int before = Value(row);
    m_channel.SetValue(row, used ? 1 : 0);
    // The count is taken after the write so that it includes this channel's new state. Disabling a
    // group's only enabled channel gives 0, and the old value is put back.
    if (m_channel.GetOwner().CountUsed() == 0) {
        m_channel.SetValue(row, before);
        return false;
    }
    if (!used) {
        // Scan is cleared only once the disable has been accepted, so a refused disable leaves
        // scan as it was.
        m_channel.SetValue(Rows().scan, 0);
    }
    return true;
}

void HChannelRules::SetPower(int code) {
    const HChannelRowIndex& rows = Rows();
    // With a powerCount of 3, rows firstPower to firstPower + 2 all get the same code.
    for (int k = 0; k < rows.powerCount; ++k) {
        m_channel.SetValue(rows.firstPower + k, code);
    }
}

void HChannelRules::SetScan(bool scan) {
    m_channel.SetValue(Rows().scan, scan ? 1 : 0);
}

void HChannelRules::SetDuplex(bool duplex) {
    m_channel.SetValue(Rows().duplex, duplex ? 1 : 0);
}
