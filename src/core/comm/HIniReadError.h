#pragma once

#include <string>
#include <vector>

// Settings keys that could not be read: section, then key, for each.
struct HIniReadError {
    int failed = 0;
    std::vector<std::string> names;
};
