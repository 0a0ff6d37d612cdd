#include "params/HWXChannelParams.h"

#include "params/HFormatText.h"

HWXChannelParams::HWXChannelParams() : HChannelParams(HChannelLayout::WX()) {}

std::string HWXChannelParams::GetPrintLine(int i) const {
    if (GetChannel(i) == nullptr) {
        return {};
    }
    const double txMHz = GetValue(i, Layout().index.txFrequency) / 1e6;
    return FormatText("WX%02d[%7.3fMHz]", i + 1, txMHz) +
           FormatText("  %s", GetScanText(i).c_str());
}
