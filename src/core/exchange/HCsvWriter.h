#pragma once

#include <string>
#include <string_view>
#include <vector>

// Comma-separated records as RFC 4180 writes them: CRLF line ends (LF where
// the reader is a pipe or console), and a field in double quotes (its quotes
// doubled) only where it needs them.
class HCsvWriter {
  public:
    static constexpr std::string_view kCrLf = "\r\n";
    static constexpr std::string_view kLf = "\n";

    static std::string Field(std::string_view text);
    // The fields joined by commas, ending with `lineEnd`.
    static std::string Record(const std::vector<std::string>& fields,
                              std::string_view lineEnd = kCrLf);
};
