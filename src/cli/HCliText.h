#pragma once

#include <string>
#include <string_view>

// Text bound for the terminal. Control characters in it would be obeyed by
// the terminal (a file name can retitle the window or clear the screen), so
// they are shown escaped as \xHH.
class HCliText {
  public:
    // A message: CR LF line breaks become LF, every other control character
    // but the line break is escaped.
    static std::string ForTerminal(std::string_view text);

    // A file name, as printed anywhere: every control character is escaped,
    // line breaks too.
    static std::string Name(std::string_view path);
};
