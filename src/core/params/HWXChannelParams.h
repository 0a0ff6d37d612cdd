#pragma once

#include "params/HChannelParams.h"

// The ten weather channels. Number and frequencies come from the image and are
// never written: Load reads the records and the scan bits, Store writes only
// the used and scan bits.
class HWXChannelParams final : public HChannelParams {
  public:
    HWXChannelParams();

    // "WX%02d[%7.3fMHz]" with the channel index plus 1 and the TX frequency;
    // empty for an index out of range.
    std::string GetLabelText(int i) const;
    // The label, then "  %s" with the scan text.
    std::string GetPrintLine(int i) const override;

    // Scan value 0 for all ten channels (the group has been disabled).
    void ClearAllScan() { ClearScanOfAllChannels(); }
};
