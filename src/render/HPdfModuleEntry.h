#pragma once

#include <cstddef>

class HReportLayout;

// The entry of the PDF writer module: the command-line tool loads it only for
// `report --pdf`, so that its other commands start without Qt. Both sides are
// built together, so the layout crosses as the C++ object it is.
namespace HPdfModuleEntry {

inline constexpr const char* kSymbol = "pl46_write_report_pdf";

// Writes every page of the layout to the PDF file `path`, on letter paper when
// `letter` is non-zero, else on A4. Returns 0 on success, else non-zero with
// what went wrong in `problem` (cut to `problemSize` bytes, always terminated).
using Function = int (*)(const HReportLayout& layout, const char* path, int letter, char* problem,
                         std::size_t problemSize);

} // namespace HPdfModuleEntry
