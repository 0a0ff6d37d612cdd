#pragma once

#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>

class CPL46Doc;
class HReportLayout;
class QPrintPreviewDialog;
class QPrinter;
class QWidget;

// File Print and File Print Preview of the main window: the shown page stores
// its values into the image first, then the report of the document is printed
// on the window's printer (whose settings Print Setup keeps) or shown in the
// print preview. Printing to a PDF file is the print dialog's own choice, from
// File Print or from the preview's Print button; the file is written as
// pl46 report --pdf writes it.
class HPrintCommands final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(HPrintCommands)

  public:
    // Shows the print dialog for a report of `pageCount` pages; true to print.
    // The dialog leaves the chosen range and output in the printer.
    using PrintDialog = std::function<bool(QPrinter& printer, int pageCount, QWidget* parent)>;

    // The window's printer, made on first use.
    using PrinterSource = std::function<QPrinter&()>;

    HPrintCommands(QWidget& frame, PrinterSource printer, CPL46Doc& document,
                   std::function<void()> commitShownPage);
    ~HPrintCommands() override;

    void FilePrint();
    // Modal until the preview is closed; printing runs all the while.
    void FilePrintPreview();
    // Closes an open preview: the window it belongs to is closing.
    void EndPreview();

    // The open preview, or null.
    QPrintPreviewDialog* Preview() const;
    // Tests answer the print dialog without showing it.
    void SetPrintDialog(PrintDialog dialog) { m_printDialog = std::move(dialog); }

    static bool ShowPrintDialog(QPrinter& printer, int pageCount, QWidget* parent);

  private:
    std::unique_ptr<HReportLayout> MakeLayout() const;
    // A PDF file chosen as the output is written whole, anything else printed.
    void Print(QPrinter& printer);
    // One job over the range chosen in the printer, or every page.
    void PrintOn(QPrinter& printer);
    // The print dialog's "print to file": the PDF file replaced whole.
    void WritePdf(const QPrinter& printer);
    void ReportFailure(const QString& text);
    // A job, not the preview's drawing, whose output is a PDF file.
    static bool PrintsToPdfFile(const QPrinter& printer);
    static int FromPage(const QPrinter& printer);
    static int ToPage(const QPrinter& printer);

    QWidget& m_frame;
    PrinterSource m_printer;
    CPL46Doc& m_document;
    std::function<void()> m_commitShownPage;
    PrintDialog m_printDialog = &HPrintCommands::ShowPrintDialog;
    QPointer<QPrintPreviewDialog> m_preview;
};
