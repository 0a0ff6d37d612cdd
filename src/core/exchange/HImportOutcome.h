#pragma once

#include <string>
#include <vector>

// What an import of channels found: the problems that stopped it, and the
// notices about what it took otherwise than written (names cut, rows skipped).
struct HImportOutcome {
    std::vector<std::string> problems;
    std::vector<std::string> notices;
    // Rows the radio cannot take, among the problems: skipping them would do.
    int invalidRows = 0;

    // Whether skipping the rows the radio cannot take would let the import go through.
    bool OnlyInvalidRows() const {
        return invalidRows > 0 && static_cast<std::size_t>(invalidRows) == problems.size();
    }
};
