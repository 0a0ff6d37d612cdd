#pragma once

#include <string>

// One setting, or one field of a channel, in which two images differ.
struct HSettingChange {
    // As `pl46 diff` names it: "usa.9.name", "group.usa.priority", "dsc.mmsi".
    std::string key;
    // "usa", "intl", "canada", "exp" or "wx" for a group's setting or channel;
    // empty for a setting of the whole radio.
    std::string group;
    // The channel's index in its table; -1 for a setting that is no channel's.
    int channel = -1;
    // The channel's number text ("06") in the first image, or in the second
    // where the first has none.
    std::string channelNumber;
    // What changed within the group or channel: "name", "priority", "dsc.mmsi".
    std::string setting;
    // The values as `pl46 show` prints them.
    std::string a;
    std::string b;

    // "KEY: A -> B"
    std::string Line() const { return key + ": " + a + " -> " + b; }
};
