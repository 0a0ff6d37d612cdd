#include "params/HEXPChannelParams.h"

namespace {
std::unique_ptr<HChannelData> MakeEXPChannel(HChannelParams& owner, int index) {
    return std::make_unique<HEXPChannelData>(owner, index);
}
} // namespace

HEXPChannelParams::HEXPChannelParams() : HChannelParams(HChannelLayout::EXP(), &MakeEXPChannel) {}

HEXPChannelData* HEXPChannelParams::GetEXPChannel(int i) {
    return static_cast<HEXPChannelData*>(GetChannel(i));
}
