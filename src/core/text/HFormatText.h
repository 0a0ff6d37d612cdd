#pragma once

#include <cstdarg>
#include <string>

// printf-style formatting into a std::string, for display, report and log texts.
#if defined(__GNUC__)
[[gnu::format(printf, 1, 2)]]
#endif
std::string
FormatText(const char* format, ...);

// The same over an argument list that the caller has started and will end.
// A null format gives an empty text; an encoding error gives the format itself.
std::string FormatTextV(const char* format, va_list args);

// `value` with `decimals` digits after the point, right-aligned in `width`
// characters: the text printf's "%<width>.<decimals>f" gives, made without
// printf, since a listing of every channel prints hundreds of frequencies.
std::string FixedText(double value, int decimals, int width);
