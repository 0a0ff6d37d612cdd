#pragma once

#include <climits>
#include <optional>
#include <string>
#include <vector>

class HReportLayout;

// The page-by-page side of one print job or preview over a report layout.
// The print loop asks for the page the printer is on; the cycle counts the
// pages it has handed out and stops once it has handed out as many as the
// last page of the chosen range:
//
//   HReportPrintCycle cycle(layout, printer.toPage());
//   for (int page = from; page <= to; ++page) {
//       const auto lines = cycle.PrintPage(page);
//       if (!lines) break;            // the job is over
//       ...draw *lines...
//       if (cycle.Ended()) break;
//       printer.newPage();
//   }
class HReportPrintCycle {
  public:
    // No range was chosen: every page (print all, or a preview).
    static constexpr int kAllPages = INT_MAX;

    // A last requested page of 0 or less means every page, as a printer
    // dialog reports "no range" with 0.
    HReportPrintCycle(const HReportLayout& layout, int lastRequestedPage);

    // The lines of page `page` (from 1), or nothing once the job has ended.
    // A page number past the report gives an empty page.
    std::optional<std::vector<std::string>> PrintPage(int page);

    // True once as many pages have been handed out as the range asks for.
    bool Ended() const { return m_pageCounter > m_lastRequestedPage; }

    // Pages handed out so far, plus one.
    int PageCounter() const { return m_pageCounter; }
    int LastRequestedPage() const { return m_lastRequestedPage; }

  private:
    const HReportLayout& m_layout;
    int m_lastRequestedPage;
    int m_pageCounter = 1;
};
