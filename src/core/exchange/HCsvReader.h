#pragma once

#include <string>
#include <string_view>
#include <vector>

// One record of a CSV text and the line it starts on (1 = the first line).
struct HCsvRecord {
    int line = 0;
    std::vector<std::string> fields;
};

// Reads CSV records as RFC 4180 describes them and as spreadsheets write
// them: fields in double quotes may hold separators, line breaks and doubled
// quotes; lines end in CR LF, LF or CR; a UTF-8 byte-order mark is skipped.
// The separator is "," or ";", whichever the first line uses (a first line
// "sep=;" names it); blanks around a field are not part of it unless quoted.
// Lines with no text in any field are no records.
class HCsvReader {
  public:
    // False, with the line and the rule in `problem`, for a quote that is
    // never closed, a quote inside a field that did not start with one, a
    // first line that uses both separators, or a text that is not UTF-8.
    static bool Read(std::string_view text, std::vector<HCsvRecord>& records, std::string& problem);
};
