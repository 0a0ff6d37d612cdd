#pragma once

#include "exchange/HSettingKey.h"
#include "params/HAvailableChannelParams.h"

#include <string>
#include <string_view>

// How the settable keys check and apply a new value: the rules of the pages
// that edit the same settings.
class HSettingValue {
  public:
    static constexpr const char* kFlagRule = "0 or 1";
    static constexpr const char* kMainGroupEnableRule =
        "0 or 1, and one of USA, INTL and CANADA stays enabled";
    static constexpr const char* kPriorityRule =
        "255 (none), a used channel 0..80 of the group, or 81 + i for used EXP channel i";
    static constexpr const char* kScanResumeRule = "0 (OFF) to 3 seconds";
    static constexpr const char* kEntryCountRule =
        "0 only: the radio counts the entries, and the DSC page can only clear the count";

    static std::string MMSIRule();
    static std::string ATISCodeRule();
    static std::string SameCodeRule();

    static HSettingKey::Writer AvailableFlag(HAvailableChannelParams::Row row);
    // EXP or WX on or off, with what switching a group off means for its channels.
    static HSettingKey::Writer GroupEnable(HAvailableChannelParams::Row row);
    static HSettingKey::Writer MainGroupEnable(int group);
    static HSettingKey::Writer Priority(int group);
    static HSettingKey::Writer ScanResume();
    static HSettingKey::Writer WeatherAlert();
    static HSettingKey::Writer EntryCount();
    static HSettingKey::Writer ATISUsable(int row);
    static HSettingKey::Writer MMSI();
    static HSettingKey::Writer ATISCode();
    static HSettingKey::Writer SameCode(int k);

    // A whole decimal number, nothing before or after it.
    static bool ParseInteger(std::string_view text, int& value);
    // Exactly the digits a code box of that length holds.
    static bool IsDigitCode(std::string_view text, int length);
};
