#pragma once

#include <string>
#include <string_view>

// Values as `pl46 show` prints them.
class HShowValue {
  public:
    // The text of a quoted value ("\"PORT OPS\"" gives "PORT OPS"); any other
    // value as it is. Quoted texts never hold a double quote.
    static std::string Unquoted(std::string_view value);
};
