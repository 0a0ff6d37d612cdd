#pragma once

#include "report/HReportLayout.h"
#include "report/HReportPrintCycle.h"

#include <QString>
#include <optional>
#include <string_view>

class QPainter;

// Draws the report's pages onto whatever device a painter works on: a printer,
// the print preview or a PDF file. The pages come from the report layout as
// text lines; each line is drawn at a left margin of five characters, one line
// under the other, in a fixed-pitch font. One printer serves one job.
//
//   ReportPrinter printer(layout);
//   printer.Begin(painter, lastPage);
//   for each page the device prints: if (!printer.PrintPage(painter, page)) stop;
class ReportPrinter {
  public:
    static constexpr int kLeftMarginColumns = 5;
    // The font is fitted to at least a full channel page, so that every report
    // prints in the same size whatever its pages hold.
    static constexpr int kFittedLines =
        HReportLayout::kChannelHeadLines + HReportLayout::kRowsPerPage;

    explicit ReportPrinter(const HReportLayout& layout);

    // Fits the font to the painter's device, reads the metrics and starts
    // counting pages. The job ends after `lastRequestedPage` pages have been
    // printed; 0 or less prints to the end.
    void Begin(QPainter& painter, int lastRequestedPage);

    // Draws page `page` (from 1) from line 0. False when the job has already
    // ended: nothing is drawn and the caller prints no more pages.
    bool PrintPage(QPainter& painter, int page);

    // Draws the text at the current line and moves to the next line.
    void DrawLine(QPainter& painter, const QString& text);

    // The job has printed every page it was asked for.
    bool Ended() const;
    int TotalPages() const { return m_layout.TotalPages(); }

    // Device units, valid after Begin.
    int LineHeight() const { return m_lineHeight; }
    int CharWidth() const { return m_charWidth; }
    int Line() const { return m_line; }

    // One character per byte of the report line, so the columns stay where
    // they are; bytes without a printable character (control codes from a
    // damaged channel name) show as '?'.
    static QString DisplayText(std::string_view line);

    // Characters of the widest line of the report, margin included.
    int Columns() const;

  private:
    const HReportLayout& m_layout;
    std::optional<HReportPrintCycle> m_cycle;
    int m_lineHeight = 0;
    int m_charWidth = 0;
    int m_ascent = 0;
    int m_line = 0;
};
