#include "print/HPrintCommands.h"

#include "document/CPL46Doc.h"
#include "prompt/HUserPrompt.h"
#include "render/HReportJob.h"
#include "render/PrintingInProgress.h"
#include "report/HReportLayout.h"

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
    return std::make_unique<HReportLayout>(m_document.Usa(), m_document.Intl(), m_document.Canada(),
                                           m_document.Exp(), m_document.Available(),
                                           m_document.Image(), m_document.CurrentFilePath());
}

void HPrintCommands::PrintOn(QPrinter& printer) {
    const auto layout = MakeLayout();
    const bool range = printer.printRange() == QPrinter::PageRange;
    const HReportJob::Result result =
        HReportJob::Run(printer, *layout, range ? printer.fromPage() : HReportJob::kAll,
                        range ? printer.toPage() : HReportJob::kAll);
    if (!result.ok) {
        HUserPrompt::Current().Message(&m_frame, QString::fromLatin1(kPrintFailed),
                                       HUserPrompt::Icon::Error, HUserPrompt::Buttons::Ok);
    }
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
        PrintOn(printer);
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
    // own Print button prints through here as well.
    connect(preview, &QPrintPreviewDialog::paintRequested, this,
            [this](QPrinter* printer) { PrintOn(*printer); });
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
