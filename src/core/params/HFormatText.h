#pragma once

#include <string>

// printf-style formatting into a std::string, for display and report texts.
#if defined(__GNUC__)
[[gnu::format(printf, 1, 2)]]
#endif
std::string
FormatText(const char* format, ...);
