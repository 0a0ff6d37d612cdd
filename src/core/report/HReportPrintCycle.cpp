#include "report/HReportPrintCycle.h"

#include "report/HReportLayout.h"

HReportPrintCycle::HReportPrintCycle(const HReportLayout& layout, int lastRequestedPage)
    : m_layout(layout), m_lastRequestedPage(lastRequestedPage > 0 ? lastRequestedPage : kAllPages) {
}

std::optional<std::vector<std::string>> HReportPrintCycle::PrintPage(int page) {
    if (Ended()) {
        return std::nullopt;
    }
    // A preview redraws pages without end; the count must not overflow.
    if (m_pageCounter < kAllPages) {
        ++m_pageCounter;
    }
    return m_layout.PageLines(page);
}
