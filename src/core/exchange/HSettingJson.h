#pragma once

#include "exchange/HSettingChange.h"
#include "image/HMemoryImage.h"

#include <string>
#include <string_view>
#include <vector>

class HImageModel;

// `pl46 show` and `pl46 diff` as JSON, for scripts. Keys are those of the
// listings; every value is a JSON string holding the value as the listing
// prints it, without the quotes around a text (so "06" keeps its zero).
class HSettingJson {
  public:
    // One object: "key": "value", a channel as an object of its fields.
    static std::string Show(const HImageModel& decoded, const HImageBytes& image);
    // An array of {"key", "group", "channel", "setting", "a", "b"}; group is
    // "" and channel null for a setting of the whole radio.
    static std::string Diff(const std::vector<HSettingChange>& changes);
    // text as a JSON string, quotes included.
    static std::string Quoted(std::string_view text);
};
