#pragma once

#include <string>
#include <string_view>

// The rule every identity code entry follows (User MMSI, ATIS code, SAME
// codes): digits only, and all of them, since a code filled up with zeros is
// another, valid-looking identity. An empty entry means "not set".
class HDigitCode {
  public:
    // Why `text` cannot be the `name` of `digits` digits; empty when it can.
    static std::string Error(std::string_view name, std::string_view text, int digits);
};
