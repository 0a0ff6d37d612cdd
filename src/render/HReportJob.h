#pragma once

class HReportLayout;
class QPagedPaintDevice;

// One print job of the report onto a paged device: a printer, the print
// preview's printer or a PDF writer all go through here, so that they draw the
// same pages the same way. PrintingInProgress is set while it runs.
class HReportJob {
  public:
    // No page range: from the first page, or to the last.
    static constexpr int kAll = 0;

    struct Result {
        // The device could be painted on and took every new page.
        bool ok = false;
        int pagesPrinted = 0;
    };

    // Prints pages fromPage to toPage (from 1) of the layout, as far as the
    // report has them; the page counting of ReportPrinter ends the job.
    static Result Run(QPagedPaintDevice& device, const HReportLayout& layout, int fromPage = kAll,
                      int toPage = kAll);

    HReportJob() = delete;
};
