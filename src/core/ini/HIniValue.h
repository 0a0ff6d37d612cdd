#pragma once

#include <string>

// One key's value for a settings file, for writing several in one go.
struct HIniValue {
    std::string section;
    std::string key;
    std::string value;
};
