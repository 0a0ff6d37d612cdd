#pragma once

#include <string>

// What a change applied to several selected channels at once did, and what
// the user is told of it: nothing when every channel took the change, else
// how many changed, how many already had the value, and how many refused it.
struct HBulkEditReport {
    int selected = 0;
    int changed = 0;
    int refused = 0;

    int Unchanged() const { return selected - changed - refused; }
    // Empty when there is nothing to tell.
    std::string Message() const;
};
