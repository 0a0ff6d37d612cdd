/*
 * Wraps an EXP channel so that its power rows, powerCount of them starting at firstPower in the
 * EXP layout, are set together and read through the first.
 */
#include "params/HEXPChannelData.h"

#include "params/HChannelLayout.h"

namespace {
const HChannelRowIndex& Rows() {
    return HChannelLayout::EXP().index;
}
} // namespace

HEXPChannelData::HEXPChannelData(HChannelParams& owner, int index)
    : HChannelData(owner, kGroupEXP, index, HChannelLayout::EXP().ValueCount()) {}

void HEXPChannelData::SetPowerCode(int code) {
    for (int k = 0; k < Rows().powerCount; ++k) {
        SetValue(Rows().firstPower + k, code);
    }
}

int HEXPChannelData::GetPowerCode() const {
    return GetValue(Rows().firstPower);
}
