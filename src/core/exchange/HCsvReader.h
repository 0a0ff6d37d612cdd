#pragma once

#include <string>
#include <string_view>
#include <vector>

// One record of a CSV text and the line it starts on (1 = the first line).
struct HCsvRecord {
    int line = 0;
    std::vector<std::string> fields;
};

// Reads comma-separated records as RFC 4180 describes them: fields in double
// quotes may hold commas, line breaks and doubled quotes; lines end in CRLF or
// LF; a UTF-8 byte-order mark before the first record is skipped. Blank lines
// are no records.
class HCsvReader {
  public:
    // False, with the line and the rule in `problem`, for a quote that is
    // never closed or a quote inside a field that did not start with one.
    static bool Read(std::string_view text, std::vector<HCsvRecord>& records, std::string& problem);
};
