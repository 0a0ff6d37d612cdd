#pragma once

class HAvailableChannelParams;
class HEXPChannelParams;
class HWXChannelParams;

// What EXP or WX switched off means for the rest of the settings, the same
// for the group page and for `pl46 set`: a group that is off keeps none of
// its channels in the scan list, and weather off also clears the
// weather-group flag.
class HDisabledGroupRule {
  public:
    // Applies the rule to every group that `available` has off.
    static void Apply(HAvailableChannelParams& available, HEXPChannelParams& exp,
                      HWXChannelParams& weather);
};
