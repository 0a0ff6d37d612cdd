#pragma once

#include <string>
#include <string_view>

// Message texts carry CR LF line breaks; a terminal wants plain LF.
class HCliText {
  public:
    static std::string ForTerminal(std::string_view text);
};
