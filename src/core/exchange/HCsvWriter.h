#pragma once

#include <string>
#include <string_view>
#include <vector>

// Comma-separated records as RFC 4180 writes them: CRLF line ends, and a
// field in double quotes (its quotes doubled) only where it needs them.
class HCsvWriter {
  public:
    static std::string Field(std::string_view text);
    // The fields joined by commas, ending with CRLF.
    static std::string Record(const std::vector<std::string>& fields);
};
