#pragma once

#include "params/HChannelParams.h"

// The EXP channel group: 40 freely programmable channels with their own
// records. Store keeps both frequencies as set and makes the three membership
// bits follow the used bit.
class HEXPChannelParams final : public HChannelParams {
  public:
    HEXPChannelParams();

    // Scan value 0 for all 40 channels (the group has been disabled).
    void ClearAllScan() { ClearScanOfAllChannels(); }
};
