#include "print/HPrintCommands.h"

#include "document/CPL46Doc.h"
#include "prompt/HUserPrompt.h"
#include "render/HReportJob.h"
#include "render/HReportPdf.h"
#include "render/PrintingInProgress.h"
#include "report/HReportLayout.h"

#include <QFile>
#include <QPaintEngine>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

namespace {

const char* const kPrintFailed = "The report could not be printed.\n"
                                 "Check the printer, or the folder of the output file, and try "
                                 "again.";

// Every job starts from all pages; a range chosen once is not kept for the
// next job or the preview.
void PrintAllPagesNext(QPrinter& printer) {
    printer.setPrintRange(QPrinter::AllPages);
    printer.setFromTo(0, 0);
}

} // namespace

HPrintCommands::HPrintCommands(QWidget& frame, PrinterSource printer, CPL46Doc& document,
                               std::function<void()> commitShownPage)
    : QObject(&frame), m_frame(frame), m_printer(std::move(printer)), m_document(document),
      m_commitShownPage(std::move(commitShownPage)) {}

HPrintCommands::~HPrintCommands() = default;

bool HPrintCommands::ShowPrintDialog(QPrinter& printer, int pageCount, QWidget* parent) {
    QPrintDialog dialog(&printer, parent);
    dialog.setOptions(QAbstractPrintDialog::PrintPageRange | QAbstractPrintDialog::PrintToFile |
                      QAbstractPrintDialog::PrintShowPageSize);
    dialog.setMinMax(1, pageCount);
    return dialog.exec() == QDialog::Accepted;
}

std::unique_ptr<HReportLayout> HPrintCommands::MakeLayout() const {
    return std::make_unique<HReportLayout>(m_document.Model(), m_document.CurrentFilePath());
}

int HPrintCommands::FromPage(const QPrinter& printer) {
    return printer.printRange() == QPrinter::PageRange ? printer.fromPage() : HReportJob::kAll;
}

int HPrintCommands::ToPage(const QPrinter& printer) {
    return printer.printRange() == QPrinter::PageRange ? printer.toPage() : HReportJob::kAll;
}

bool HPrintCommands::PrintsToPdfFile(const QPrinter& printer) {
    // The preview draws its pages through the same printer onto a picture
    // engine; only a real job has the PDF engine that would write the file.
    return printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty() &&
           printer.paintEngine()->type() == QPaintEngine::Pdf;
}

void HPrintCommands::Print(QPrinter& printer) {
    if (PrintsToPdfFile(printer)) {
        WritePdf(printer);
    } else {
        PrintOn(printer);
    }
}

void HPrintCommands::PrintOn(QPrinter& printer) {
    const auto layout = MakeLayout();
    if (!HReportJob::Run(printer, *layout, FromPage(printer), ToPage(printer)).ok) {
        ReportFailure(QString::fromLatin1(kPrintFailed));
    }
}

void HPrintCommands::WritePdf(const QPrinter& printer) {
    // Drawn in memory and then replacing the file whole, as pl46 report --pdf
    // does: a full disk leaves the previous file and is reported.
    const std::string problem =
        HReportPdf::Write(*MakeLayout(), QFile::encodeName(printer.outputFileName()).toStdString(),
                          printer.pageLayout(), FromPage(printer), ToPage(printer));
    if (!problem.empty()) {
        ReportFailure(QStringLiteral("The report could not be printed.\n") +
                      QString::fromStdString(problem));
    }
}

void HPrintCommands::ReportFailure(const QString& text) {
    HUserPrompt::Current().Message(&m_frame, text, HUserPrompt::Icon::Error,
                                   HUserPrompt::Buttons::Ok);
}

void HPrintCommands::FilePrint() {
    if (m_preview) {
        return;
    }
    m_commitShownPage();
    QPrinter& printer = m_printer();
    PrintAllPagesNext(printer);
    const int pageCount = MakeLayout()->TotalPages();
    if (m_printDialog(printer, pageCount, &m_frame)) {
        Print(printer);
    }
    PrintAllPagesNext(printer);
}

void HPrintCommands::FilePrintPreview() {
    if (m_preview) {
        return;
    }
    m_commitShownPage();
    QPrinter& printer = m_printer();
    PrintAllPagesNext(printer);
    const PrintingInProgress::Scope printing;
    // The window may close while the preview runs; nothing here may be
    // touched after exec() unless it is still there.
    const QPointer<HPrintCommands> self(this);
    const QPointer<QPrintPreviewDialog> preview = new QPrintPreviewDialog(&printer, &m_frame);
    m_preview = preview;
    // The preview draws its pages again whenever its page setup changes; its
    // own Print button prints through here as well, a PDF file as File Print
    // writes it.
    connect(preview, &QPrintPreviewDialog::paintRequested, this,
            [this](QPrinter* printer) { Print(*printer); });
    preview->exec();
    delete preview;
    if (self) {
        PrintAllPagesNext(printer);
    }
}

QPrintPreviewDialog* HPrintCommands::Preview() const {
    return m_preview;
}

void HPrintCommands::EndPreview() {
    if (m_preview) {
        m_preview->reject();
    }
}
