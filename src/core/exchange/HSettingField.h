#pragma once

#include <string>
#include <string_view>

// One field of a channel line of `pl46 show`: "name=value".
struct HSettingField {
    // A name of the fixed set of fields (a literal): a listing makes some
    // 4,000 fields.
    std::string_view name;
    std::string value; // as the line prints it
    // The value only repeats what the field before it says (a name's stored
    // length that is the name's length), so its change is part of that field's.
    bool followsPrevious = false;
};
