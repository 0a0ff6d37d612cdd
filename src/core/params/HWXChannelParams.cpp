/*
 * Builds labels and print lines for the weather channel group from each channel's index and TX
 * frequency.
 */
#include "params/HWXChannelParams.h"

#include "text/HFormatText.h"

HWXChannelParams::HWXChannelParams() : HChannelParams(HChannelLayout::WX()) {}

std::string HWXChannelParams::GetLabelText(int i) const {
    if (GetChannel(i) == nullptr) {
        return {};
    }
    // Hertz to MHz: 162 550 000 gives "162.550", which fills the %7.3f field exactly.
    const double txMHz = GetValue(i, Layout().index.txFrequency) / 1e6;
    return FormatText("WX%02d[%7.3fMHz]", GetChannelIndex(i) + 1, txMHz);
}

std::string HWXChannelParams::GetPrintLine(int i) const {
    if (GetChannel(i) == nullptr) {
        return {};
    }
    return GetLabelText(i) + FormatText("  %s", GetScanText(i).c_str());
}
