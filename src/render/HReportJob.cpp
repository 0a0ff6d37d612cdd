/*
 * Opens a painter on the device and hands each page in range to ReportPrinter. A new device page
 * is started only between pages.
 */
#include "render/HReportJob.h"

#include "render/PrintingInProgress.h"
#include "render/ReportPrinter.h"

#include <QPagedPaintDevice>
#include <QPainter>
#include <algorithm>

HReportJob::Result HReportJob::Run(QPagedPaintDevice& device, const HReportLayout& layout,
                                   int fromPage, int toPage) {
    // The scope keeps PrintingInProgress set for the whole run, early returns included.
    const PrintingInProgress::Scope printing;
    Result result;
    QPainter painter;
    if (!painter.begin(&device)) {
        // Returns with ok false and no pages printed.
        return result;
    }
    ReportPrinter printer(layout);
    printer.Begin(painter, toPage);

    // kAll (0) or any page below 1 starts at page 1.
    const int first = std::max(fromPage, 1);
    // A toPage of 10 in a 3-page report stops at 3; kAll prints to the last page.
    const int last = toPage > 0 ? std::min(toPage, printer.TotalPages()) : printer.TotalPages();
    result.ok = true;
    for (int page = first; page <= last; ++page) {
        // The page counting may end the job before the range does; the check comes before newPage,
        // so no blank page is added at the end.
        if (page > first) {
            if (printer.Ended()) {
                break;
            }
            if (!device.newPage()) {
                result.ok = false;
                break;
            }
        }
        if (!printer.PrintPage(painter, page)) {
            break;
        }
        ++result.pagesPrinted;
    }
    // A file writer reports a failed write only when it closes.
    if (!painter.end()) {
        result.ok = false;
    }
    return result;
}
