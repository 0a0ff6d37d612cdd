#include "params/HDisabledGroupRule.h"

#include "params/HAvailableChannelParams.h"
#include "params/HEXPChannelParams.h"
#include "params/HWXChannelParams.h"

bool HDisabledGroupRule::Apply(HAvailableChannelParams& available, HEXPChannelParams& exp,
                               HWXChannelParams& weather) {
    using Row = HAvailableChannelParams::Row;
    if (available.GetValue(Row::kEXPEnable) == 0) {
        exp.ClearAllScan();
    }
    const bool weatherOff = available.GetValue(Row::kWXEnable) == 0;
    if (weatherOff) {
        available.SetValue(Row::kWeatherGroupFlag, 0);
        weather.ClearAllScan();
    }
    return weatherOff;
}
