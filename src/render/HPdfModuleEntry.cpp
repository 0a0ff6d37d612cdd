/*
 * Exported entry of the PDF module: it calls HReportPdf::Write and copies any error text into the
 * caller's buffer.
 */
#include "render/HPdfModuleEntry.h"

#include "render/HReportPdf.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <type_traits>

extern "C" __attribute__((visibility("default"))) int
pl46_write_report_pdf(const HReportLayout& layout, const char* path, int letter, char* problem,
                      std::size_t problemSize) {
    const std::string result = HReportPdf::Write(
        layout, path, letter != 0 ? HReportPdf::Paper::Letter : HReportPdf::Paper::A4);
    if (result.empty()) {
        return 0;
    }
    // With a size of 0 the buffer is left untouched; with a size of 10, at most 9 bytes are
    // copied, then the terminator.
    if (problemSize > 0) {
        const std::size_t n = std::min(result.size(), problemSize - 1);
        std::memcpy(problem, result.data(), n);
        problem[n] = '\0';
    }
    return 1;
}

// The signature the loader calls through must be the one defined here.
static_assert(std::is_same_v<decltype(&pl46_write_report_pdf), HPdfModuleEntry::Function>);
