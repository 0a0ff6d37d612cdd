#pragma once

#include "params/HChannelData.h"

// A channel of the EXP table. EXP records carry three power codes that the
// radio keeps equal; these helpers set and read them as one.
class HEXPChannelData : public HChannelData {
  public:
    HEXPChannelData(HChannelParams& owner, int index);

    // All three power codes at once.
    void SetPowerCode(int code);
    // The first power code, the one the tables show.
    int GetPowerCode() const;
};
