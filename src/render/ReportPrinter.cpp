/*
 * Draws the report's text pages through a QPainter. Begin fits a fixed-pitch font to the device
 * from the widest line of all pages, keeps the line height, character width and ascent, and starts
 * a print cycle. PrintPage then asks that cycle for one page's lines and draws them from the top,
 * one line height apart.
 */
#include "render/ReportPrinter.h"

#include "render/HReportFont.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

ReportPrinter::ReportPrinter(const HReportLayout& layout) : m_layout(layout) {}

int ReportPrinter::Columns() const {
    std::size_t widest = 0;
    for (int page = 1; page <= m_layout.TotalPages(); ++page) {
        for (const std::string& line : m_layout.PageLines(page)) {
            widest = std::max(widest, line.size());
        }
    }
    // Example: a widest line of 70 bytes gives 75 columns. Every page is walked, so this is a full
    // pass over the layout.
    return kLeftMarginColumns + static_cast<int>(widest);
}

void ReportPrinter::Begin(QPainter& painter, int lastRequestedPage) {
    painter.setFont(HReportFont::Fit(*painter.device(), Columns(), kFittedLines));
    const QFontMetrics metrics = painter.fontMetrics();
    m_lineHeight = metrics.lineSpacing();
    m_charWidth = metrics.averageCharWidth();
    m_ascent = metrics.ascent();
    m_line = 0;
    m_cycle.emplace(m_layout, lastRequestedPage);
}

bool ReportPrinter::PrintPage(QPainter& painter, int page) {
    // Before Begin there is no cycle, so nothing is drawn and false is returned.
    const auto lines = m_cycle ? m_cycle->PrintPage(page) : std::nullopt;
    if (!lines) {
        return false;
    }
    m_line = 0;
    for (const std::string& line : *lines) {
        DrawLine(painter, DisplayText(line));
    }
    return true;
}

void ReportPrinter::DrawLine(QPainter& painter, const QString& text) {
    // The line's top is at line x lineHeight; the painter draws at the baseline.
    const int x = kLeftMarginColumns * m_charWidth;
    const int y = m_line * m_lineHeight;
    painter.drawText(QPoint(x, y + m_ascent), text);
    ++m_line;
}

bool ReportPrinter::Ended() const {
    return !m_cycle || m_cycle->Ended();
}

QString ReportPrinter::DisplayText(std::string_view line) {
    QString text;
    text.reserve(static_cast<qsizetype>(line.size()));
    for (const char c : line) {
        const auto byte = static_cast<unsigned char>(c);
        // Bytes below 0x20 and from 0x7F to 0x9F become '?'; every other byte maps to the Latin-1
        // character of the same value, so the character count stays equal to the byte count.
        const bool printable = (byte >= 0x20 && byte < 0x7F) || byte >= 0xA0;
        text.append(QLatin1Char(printable ? c : '?'));
    }
    return text;
}
