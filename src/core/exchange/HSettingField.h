#pragma once

#include <string>

// One field of a channel line of `pl46 show`: "name=value".
struct HSettingField {
    std::string name;
    std::string value; // as the line prints it
    // The value only repeats what the field before it says (a name's stored
    // length that is the name's length), so its change is part of that field's.
    bool followsPrevious = false;
};
