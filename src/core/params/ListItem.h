#pragma once

#include <string>

// One named choice of a drop-down list. The list shows `name` and hands back
// `value`; an entry that is not usable is left out of the list.
struct ListItem {
    std::string name;
    int value = 0;
    bool usable = false;

    friend bool operator==(const ListItem&, const ListItem&) = default;
};
