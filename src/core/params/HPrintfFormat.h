#pragma once

#include <string>

// printf-style formatting for formats that are configured at run time. Only
// the first conversion of a format takes the value; a conversion that does
// not suit the value's type is given the type's plain conversion, and any
// further conversion is shown as it stands, so a wrong format never reads a
// missing or mistyped argument.
class HPrintfFormat {
  public:
    static std::string Real(const std::string& format, double value);
    static std::string Integer(const std::string& format, long long value);
    static std::string Text(const std::string& format, const std::string& value);
};
