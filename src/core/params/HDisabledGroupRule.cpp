/*
 * Clears the scan lists of the EXP and weather groups whose enable rows are 0, and for weather
 * also zeroes the weather-group flag; enabled groups are left untouched.
 */
#include "params/HDisabledGroupRule.h"

#include "params/HAvailableChannelParams.h"
#include "params/HEXPChannelParams.h"
#include "params/HWXChannelParams.h"

void HDisabledGroupRule::Apply(HAvailableChannelParams& available, HEXPChannelParams& exp,
                               HWXChannelParams& weather) {
    using Row = HAvailableChannelParams::Row;
    if (available.GetValue(Row::kEXPEnable) == 0) {
        exp.ClearAllScan();
    }
    if (available.GetValue(Row::kWXEnable) == 0) {
        available.SetValue(Row::kWeatherGroupFlag, 0);
        weather.ClearAllScan();
    }
}
