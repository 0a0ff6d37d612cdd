#pragma once

#include <string>

class HReportLayout;
class QPageLayout;

// The report as a PDF file, drawn by the same code as the printed report. It
// needs no display: without a running application it starts one on the
// offscreen platform for the time of the write.
class HReportPdf {
  public:
    enum class Paper { A4, Letter };

    // Margin on every side, in millimetres: about what a printer cannot reach.
    static constexpr double kMarginMillimetres = 10.0;

    // Writes every page of the layout to `path`. Returns an empty text on
    // success, else what went wrong. The file is drawn in memory first and
    // then replaces `path` whole, so a failure leaves the file that was there.
    static std::string Write(const HReportLayout& layout, const std::string& path, Paper paper);
    // The same with a page layout and range of pages (HReportJob's), as the
    // print dialog's "print to file" chooses them.
    static std::string Write(const HReportLayout& layout, const std::string& path,
                             const QPageLayout& pageLayout, int fromPage, int toPage);

    HReportPdf() = delete;
};
