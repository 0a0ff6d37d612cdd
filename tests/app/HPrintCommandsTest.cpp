/*
 * Exercises the main window's print commands end to end: it prints the report to PDF files and
 * reads them back through PdfText. Fixture replaces the print dialog with a scripted one and
 * triggers commands by id. It drives the print preview from a zero-delay timer that fires inside
 * the event loop the preview command runs, and builds the HReportLayout that printed pages are
 * compared against. ScopedFileSizeLimit and Fifo set up output that cannot be written normally, a
 * full disk and a named pipe. These check that a failed job keeps the old file and raises one
 * error. Other tests cover page ranges, cancelling, page setup, and closing the window while the
 * preview is open.
 */
#include "print/HPrintCommands.h"

#include "HFrameFixture.h"
#include "HFramePart.h"
#include "HScriptedPrompt.h"
#include "HTestDirectory.h"
#include "PdfText.h"
#include "TypeAndEnter.h"
#include "controls/HChannelEdit.h"
#include "controls/HListCombo.h"
#include "document/CPL46Doc.h"
#include "navigation/HPageId.h"
#include "pages/HChannelIndividualView.h"
#include "pages/HCommonView.h"
#include "params/HUSAChannelParams.h"
#include "prompt/HPromptBridge.h"
#include "render/PrintingInProgress.h"
#include "report/HReportLayout.h"
#include "settings/HAppSettings.h"
#include "shell/CMainFrame.h"
#include "shell/HCommandId.h"
#include "shell/HFrameCommands.h"
#include "shell/HLeftTreeView.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <csignal>
#include <fcntl.h>
#include <memory>
#include <optional>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using Answer = HUserPrompt::Answer;
using Edit = void (*)(CMainFrame&);

// Stands for the page of the first USA channel in use (01A of the default).
constexpr int kFirstUsedUsaChannel = -1;

// The main window of HFrameFixture on a new KH250S document; its print
// dialog answered by script.
struct Fixture : HFrameFixture {
    // Each call of the scripted dialog appends "dialog", so tests can see that it ran exactly
    // once.
    QStringList printEvents;
    // The page count the command passed to the dialog, checked against the layout's total.
    int dialogPageCount = 0;

    Fixture() { frame->show(); }

    // The next print dialog prints pages from..to (0: all) into a PDF file;
    // an empty path cancels it.
    void AnswerPrintDialog(const QString& pdf, int from = 0, int to = 0) {
        // Returning false stands for the user cancelling; returning true lets the command print to
        // whatever the printer now holds. With from 0, the range is left as the command set it.
        FramePart<HPrintCommands>(*frame)->SetPrintDialog(
            [this, pdf, from, to](QPrinter& printer, int pageCount, QWidget*) {
                printEvents << QStringLiteral("dialog");
                dialogPageCount = pageCount;
                if (pdf.isEmpty()) {
                    return false;
                }
                printer.setOutputFormat(QPrinter::PdfFormat);
                printer.setOutputFileName(pdf);
                if (from > 0) {
                    printer.setPrintRange(QPrinter::PageRange);
                    printer.setFromTo(from, to);
                }
                return true;
            });
    }

    // Fires the action the frame holds for the command id, the same path a menu choice takes.
    void Trigger(int commandId) { FramePart<HFrameCommands>(*frame)->Action(commandId)->trigger(); }

    // Opens the preview, sets its printer to the PDF file and presses the
    // preview's own Print button, accepting the print dialog that follows as
    // it stands. False when the button was not there to press.
    bool PrintFromPreview(const QString& pdf) {
        bool pressed = false;
        // The timer fires only when control reaches an event loop, which is the preview's own
        // while Trigger below waits. A null Preview means no preview was open then.
        QTimer::singleShot(0, frame.get(), [this, &pdf, &pressed] {
            QPrintPreviewDialog* preview = FramePart<HPrintCommands>(*frame)->Preview();
            if (preview == nullptr) {
                return;
            }
            preview->printer()->setOutputFormat(QPrinter::PdfFormat);
            preview->printer()->setOutputFileName(pdf);
            const QList<QAction*> actions = preview->findChildren<QAction*>();
            const auto print = std::find_if(actions.begin(), actions.end(), [](QAction* action) {
                return action->text() == QStringLiteral("Print");
            });
            if (print != actions.end()) {
                // The preview's Print opens a modal print dialog. This second timer, queued before
                // the press, accepts that dialog from inside its loop.
                QTimer::singleShot(0, preview, [] {
                    if (auto* dialog =
                            qobject_cast<QPrintDialog*>(QApplication::activeModalWidget())) {
                        dialog->accept();
                    }
                });
                pressed = true;
                (*print)->trigger();
            }
            // Not left open whatever happened, so that the test ends.
            preview->reject();
        });
        Trigger(HCommandId::kFilePrintPreview);
        return pressed;
    }

    // The expected report, built from the same model and file path the window prints.
    HReportLayout Layout() { return HReportLayout(document.Model(), document.CurrentFilePath()); }
};

// A failing QVERIFY in this helper returns only from the helper, which is why the caller checks
// QTest::currentTestFailed afterwards.
void TypeName(CMainFrame& frame) {
    auto* page =
        static_cast<HChannelIndividualView*>(FramePage(frame, HPageKind::ChannelIndividual));
    HChannelEdit* edit = page->NameEdit();
    QVERIFY(edit->isEnabled());
    TypeAndEnter(edit, QStringLiteral("HARBOR 1"));
}

// Picks the "3  secs" entry of the first list on the Common page. findText gives -1 when the entry
// is absent, which leaves nothing selected.
void ChooseScanResume(CMainFrame& frame) {
    HListCombo* list = static_cast<HCommonView*>(FramePage(frame, HPageKind::Common))->List(0);
    list->setCurrentIndex(list->findText(QStringLiteral("3  secs")));
}

// Whether a line of the PDF, spaces squeezed, starts with the text.
bool PdfHasLineStartingWith(const QString& pdf, const std::string& start) {
    // Each page's text is split into lines and normalised before the prefix check, so spacing in
    // the PDF does not decide the match.
    for (const std::string& page : PdfText::LayoutPages(pdf.toStdString())) {
        for (const std::string& text : PdfText::Normalised(PdfText::SplitLines(page))) {
            if (text.starts_with(start)) {
                return true;
            }
        }
    }
    return false;
}

// Files may not grow past a few KiB for one scope: writes fail with EFBIG,
// as on a full disk.
class ScopedFileSizeLimit {
  public:
    // SIGXFSZ is ignored so that a write past the soft limit fails with EFBIG instead of ending
    // the process. Only the soft limit changes; the hard limit is copied from the old one.
    explicit ScopedFileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &m_old);
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_old;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    // Restores the old limit and signal handler, so the limit covers only the scope it was made
    // in.
    ~ScopedFileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }
    Q_DISABLE_COPY_MOVE(ScopedFileSizeLimit)

  private:
    rlimit m_old{};
    void (*m_oldHandler)(int) = nullptr;
};

// A named pipe with a reader of its own, so that a writer neither blocks nor
// loses what it wrote: what reached the pipe stays there to be counted.
class Fifo {
  public:
    // Only stores the encoded path; nothing exists on disk until Open.
    explicit Fifo(const QString& path) : m_path(QFile::encodeName(path)) {}
    ~Fifo() {
        if (m_fd >= 0) {
            ::close(m_fd);
        }
    }
    Q_DISABLE_COPY_MOVE(Fifo)

    bool Open() {
        // mkfifo fails when the path already exists, so Open returns false for a taken name.
        if (::mkfifo(m_path.constData(), 0600) != 0) {
            return false;
        }
        // Opening for reading and writing on one descriptor does not wait for a separate reader,
        // and keeps a reader on the pipe while the object lives. 1 << 20 asks for 1 MiB;
        // F_SETPIPE_SZ returns the capacity it set, so any positive result means success.
        m_fd = ::open(m_path.constData(), O_RDWR | O_NONBLOCK);
        // Room for a whole report, should one be written.
        return m_fd >= 0 && ::fcntl(m_fd, F_SETPIPE_SZ, 1 << 20) > 0;
    }
    // True while the path still names a FIFO. lstat looks at the path itself, so a file written in
    // its place makes this false.
    bool StillAFifo() const {
        struct stat status {};
        return ::lstat(m_path.constData(), &status) == 0 && S_ISFIFO(status.st_mode);
    }
    // FIONREAD gives the number of bytes queued in the pipe; -1 remains if the ioctl fails.
    int BytesWaiting() const {
        int bytes = -1;
        ::ioctl(m_fd, FIONREAD, &bytes);
        return bytes;
    }

  private:
    QByteArray m_path;
    int m_fd = -1;
};

// What is at the PDF file's name before the report is printed there.
enum class Target { Nothing, EarlierFile, FullDisk, Fifo };

} // namespace

// Lets Target be stored in a QTest data column.
Q_DECLARE_METATYPE(Target)

class HPrintCommandsTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void printCommitsTheShownPageFirst_data();
    void printCommitsTheShownPageFirst();
    void printHonoursTheChosenRange();
    void cancelPrintsNothing();
    void failedJobIsReported();
    void pdfFileIsReplacedWholeOrKept_data();
    void pdfFileIsReplacedWholeOrKept();
    void printSetupCarriesToPrinting();
    void previewShowsEveryPageAndClosingEndsIt();
};

// QSKIP here skips every test function of the class, since all of them read PDF output back.
void HPrintCommandsTest::initTestCase() {
    if (!PdfText::Available()) {
        QSKIP("pdftotext is not installed; the PDF output cannot be read back");
    }
}

void HPrintCommandsTest::printCommitsTheShownPageFirst_data() {
    QTest::addColumn<int>("pageId");
    QTest::addColumn<Edit>("edit");
    // The start of a line the report must print.
    QTest::addColumn<QString>("printedLine");

    // A captureless lambda converts to the Edit function pointer. Pages without an edit only need
    // the report title printed.
    const Edit none = [](CMainFrame&) {};
    const QString title = QStringLiteral("************ Kestrel Harbour KH250S/KH350S ************");
    QTest::newRow("General") << HPageId::kGeneral << none << title;
    QTest::newRow("USA table") << HPageId::kUsa << none << title;
    QTest::newRow("Weather") << HPageId::kWeather << none << title;
    QTest::newRow("Available groups") << HPageId::kAvailableSetup << none << title;
    QTest::newRow("DSC") << HPageId::kDscSetup << none << title;
    QTest::newRow("ATIS") << HPageId::kAtisSetup << none << title;
    QTest::newRow("SAME") << HPageId::kSameSetup << none << title;
    // The list shows "3  secs", but PDF lines are compared with spaces squeezed, hence a single
    // space here.
    QTest::newRow("Common, edited") << HPageId::kCommonSetup << Edit(ChooseScanResume)
                                    << QStringLiteral("SCAN Resume Time : 3 secs");
    // The trailing space ends the name, so a line such as "01A HARBOR 10" would not match.
    QTest::newRow("USA channel, edited")
        << kFirstUsedUsaChannel << Edit(TypeName) << QStringLiteral("01A HARBOR 1 ");
}

void HPrintCommandsTest::printCommitsTheShownPageFirst() {
    QFETCH(int, pageId);
    QFETCH(Edit, edit);
    QFETCH(QString, printedLine);

    Fixture f;
    // Scans for the first channel in use; its page id is kFirstUsaChannel plus that index.
    if (pageId == kFirstUsedUsaChannel) {
        int index = 0;
        while (!f.document.Usa().IsUsed(index)) {
            ++index;
        }
        pageId = HPageId::kFirstUsaChannel + index;
    }
    FramePart<HLeftTreeView>(*f.frame)->SelectPage(pageId);
    edit(*f.frame);
    // A failed QVERIFY inside an edit helper only returned from the helper, so the test stops
    // here.
    if (QTest::currentTestFailed()) {
        return;
    }
    const QString pdf = f.dir.Path(QStringLiteral("report.pdf"));
    f.AnswerPrintDialog(pdf);
    // Printing must commit the edit still open on the shown page, or the edited line checked below
    // would be missing.
    f.Trigger(HCommandId::kFilePrint);

    QCOMPARE(f.printEvents, QStringList{QStringLiteral("dialog")});
    QCOMPARE(f.dialogPageCount, f.Layout().TotalPages());
    QCOMPARE(static_cast<int>(PdfText::LayoutPages(pdf.toStdString()).size()),
             f.Layout().TotalPages());
    QVERIFY2(PdfHasLineStartingWith(pdf, printedLine.toStdString()), qPrintable(printedLine));
    // The in-progress flag must be cleared once the job ends.
    QVERIFY(!PrintingInProgress::IsSet());
}

void HPrintCommandsTest::printHonoursTheChosenRange() {
    Fixture f;
    const QString pdf = f.dir.Path(QStringLiteral("range.pdf"));
    // Pages 2 to 3 give two PDF pages, compared with layout pages 2 and 3; PageLines numbers pages
    // from 1.
    f.AnswerPrintDialog(pdf, 2, 3);
    f.Trigger(HCommandId::kFilePrint);

    const auto pages = PdfText::LayoutPages(pdf.toStdString());
    QCOMPARE(pages.size(), std::size_t{2});
    const HReportLayout layout = f.Layout();
    for (int k = 0; k < 2; ++k) {
        QCOMPARE(PdfText::Normalised(PdfText::SplitLines(pages[static_cast<std::size_t>(k)])),
                 PdfText::Normalised(layout.PageLines(2 + k)));
    }

    // The next job starts from every page again.
    const QString all = f.dir.Path(QStringLiteral("all.pdf"));
    // This dialog sets only the file name, and QPrinter switches to PDF output for a name ending
    // in .pdf. A leftover 2..3 range would give two pages, so the command itself must reset the
    // range.
    FramePart<HPrintCommands>(*f.frame)->SetPrintDialog([&all](QPrinter& printer, int, QWidget*) {
        printer.setOutputFileName(all);
        return true;
    });
    f.Trigger(HCommandId::kFilePrint);
    QCOMPARE(static_cast<int>(PdfText::LayoutPages(all.toStdString()).size()), layout.TotalPages());
}

void HPrintCommandsTest::cancelPrintsNothing() {
    Fixture f;
    f.AnswerPrintDialog(QString());
    f.Trigger(HCommandId::kFilePrint);
    QCOMPARE(f.printEvents, QStringList{QStringLiteral("dialog")});
    QVERIFY(f.prompt.Messages().isEmpty());
    // Cancelling must leave no file and raise no message.
    QVERIFY(!QFileInfo::exists(f.dir.Path(QStringLiteral("report.pdf"))));
}

void HPrintCommandsTest::failedJobIsReported() {
    Fixture f;
    // The folder does not exist, so the job fails and exactly one error message must result.
    f.AnswerPrintDialog(f.dir.Path(QStringLiteral("no-such-folder/report.pdf")));
    f.Trigger(HCommandId::kFilePrint);
    QCOMPARE(f.prompt.Messages().size(), 1);
    QVERIFY(f.prompt.Messages().at(0).text.startsWith(
        QStringLiteral("The report could not be printed.")));
    QCOMPARE(f.prompt.Messages().at(0).icon, HUserPrompt::Icon::Error);
}

void HPrintCommandsTest::pdfFileIsReplacedWholeOrKept_data() {
    QTest::addColumn<bool>("fromPreview");
    QTest::addColumn<QString>("name");
    QTest::addColumn<Target>("target");
    // The reason the failure message gives; empty when the file is written.
    QTest::addColumn<QString>("reason");

    for (const bool fromPreview : {false, true}) {
        const char* route = fromPreview ? "preview's Print, " : "File Print, ";
        // Row names carry the route so the two loops give distinct names; returning QTestData&
        // lets the columns be chained with <<.
        const auto row = [route](const char* name) -> QTestData& {
            return QTest::newRow(qPrintable(QLatin1String(route) + QLatin1String(name)));
        };
        row("written over an earlier file")
            << fromPreview << QStringLiteral("report.pdf") << Target::EarlierFile << QString();
        row("missing folder") << fromPreview << QStringLiteral("no-such-folder/report.pdf")
                              << Target::Nothing << QStringLiteral("The folder does not exist");
        // FullDisk and FIFO use a plain name; what makes the target unwritable is the setup in the
        // test, not the name.
        row("full disk") << fromPreview << QStringLiteral("report.pdf") << Target::FullDisk
                         << QStringLiteral("Problem writing to file");
        row("FIFO") << fromPreview << QStringLiteral("report.pdf") << Target::Fifo
                    << QStringLiteral("a device, a pipe or a folder");
    }
}

void HPrintCommandsTest::pdfFileIsReplacedWholeOrKept() {
    QFETCH(bool, fromPreview);
    QFETCH(QString, name);
    QFETCH(Target, target);
    QFETCH(QString, reason);
    Fixture f;
    QVERIFY(QTest::qWaitForWindowExposed(f.frame.get()));
    const QString pdf = f.dir.Path(name);
    const QByteArray before("an earlier report");
    // Held in an optional so the FIFO stays open, with a reader on it, until the checks at the
    // end.
    std::optional<Fifo> fifo;
    if (target == Target::Fifo) {
        fifo.emplace(pdf);
        QVERIFY(fifo->Open());
    } else if (QFile old(pdf); old.open(QIODevice::WriteOnly)) {
        old.write(before);
    }
    {
        // The 2048-byte limit lasts only for this block. The 17-byte earlier file fits, the rows
        // expect a whole report not to, and the limit is lifted before the checks read the file
        // back.
        std::optional<ScopedFileSizeLimit> limit;
        if (target == Target::FullDisk) {
            limit.emplace(2048);
        }
        if (fromPreview) {
            QVERIFY(f.PrintFromPreview(pdf));
        } else {
            f.AnswerPrintDialog(pdf);
            f.Trigger(HCommandId::kFilePrint);
        }
    }

    // A written file must hold exactly the report pages and none of the earlier text.
    if (reason.isEmpty()) {
        QVERIFY(f.prompt.Messages().isEmpty());
        const auto pages = PdfText::LayoutPages(pdf.toStdString());
        const HReportLayout layout = f.Layout();
        QCOMPARE(static_cast<int>(pages.size()), layout.TotalPages());
        for (int page = 1; page <= layout.TotalPages(); ++page) {
            QCOMPARE(
                PdfText::Normalised(PdfText::SplitLines(pages[static_cast<std::size_t>(page - 1)])),
                PdfText::Normalised(layout.PageLines(page)));
        }
        return;
    }
    // Each failure row must raise exactly one error whose text begins with the common sentence and
    // names that row's reason.
    QCOMPARE(f.prompt.Messages().size(), 1);
    const QString text = f.prompt.Messages().at(0).text;
    QVERIFY2(text.startsWith(QStringLiteral("The report could not be printed.")), qPrintable(text));
    QVERIFY2(text.contains(reason), qPrintable(text));
    QCOMPARE(f.prompt.Messages().at(0).icon, HUserPrompt::Icon::Error);
    // A failed write must keep the earlier file byte for byte instead of leaving part of a report.
    if (target == Target::FullDisk) {
        QFile kept(pdf);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), before);
    }
    // The pipe must still be there, and nothing may have been written into it.
    if (fifo) {
        QVERIFY(fifo->StillAFifo());
        QCOMPARE(fifo->BytesWaiting(), 0);
    }
}

void HPrintCommandsTest::printSetupCarriesToPrinting() {
    Fixture f;
    bool chosen = false;
    // Runs inside the page setup dialog's loop. It picks the entry starting with "Letter" in any
    // combo box that has one; chosen stays false if the dialog never showed.
    QTimer::singleShot(0, f.frame.get(), [&chosen] {
        auto* dialog = qobject_cast<QPageSetupDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr) {
            return;
        }
        for (QComboBox* sizes : dialog->findChildren<QComboBox*>()) {
            const int letter = sizes->findText(QStringLiteral("Letter"), Qt::MatchStartsWith);
            if (letter >= 0) {
                sizes->setCurrentIndex(letter);
                chosen = true;
            }
        }
        dialog->accept();
    });
    f.Trigger(HCommandId::kFilePrintSetup);
    QVERIFY(chosen);

    const QString pdf = f.dir.Path(QStringLiteral("letter.pdf"));
    f.AnswerPrintDialog(pdf);
    f.Trigger(HCommandId::kFilePrint);
    const auto pages = PdfText::WordPages(pdf.toStdString());
    QCOMPARE(static_cast<int>(pages.size()), f.Layout().TotalPages());
    // Letter is 8.5 by 11 inches, so 612 by 792 points at 72 points per inch, which shows the
    // setup carried over to printing.
    QCOMPARE(qRound(pages[0].width), 612);
    QCOMPARE(qRound(pages[0].height), 792);
}

void HPrintCommandsTest::previewShowsEveryPageAndClosingEndsIt() {
    Fixture f;
    QVERIFY(QTest::qWaitForWindowExposed(f.frame.get()));
    // A range printed before must not narrow the preview.
    f.AnswerPrintDialog(f.dir.Path(QStringLiteral("range.pdf")), 2, 2);
    f.Trigger(HCommandId::kFilePrint);

    int previewPages = -1;
    bool printingWhileOpen = false;
    // Starting values the checks would reject (-1 pages, closed true), so a preview that never
    // opened fails the test.
    bool closed = true;
    bool previewClosed = false;
    QTimer::singleShot(0, f.frame.get(), [&] {
        QPrintPreviewDialog* preview = FramePart<HPrintCommands>(*f.frame)->Preview();
        if (preview == nullptr) {
            return;
        }
        // The preview widget's page count must cover every page despite the earlier 2..2 range.
        previewPages = preview->findChild<QPrintPreviewWidget*>()->pageCount();
        printingWhileOpen = PrintingInProgress::IsSet();
        // Closing the window while the preview is open must be refused, end the preview, and ask
        // nothing.
        closed = f.frame->close();
        previewClosed = !preview->isVisible();
        // Not left open whatever happened, so that the test ends.
        preview->reject();
    });
    f.Trigger(HCommandId::kFilePrintPreview);

    QCOMPARE(previewPages, f.Layout().TotalPages());
    QVERIFY(printingWhileOpen);
    QVERIFY(previewClosed);
    // The close ended the preview without a question; the window stays.
    QCOMPARE(f.prompt.SaveChangesAsked(), 0);
    QVERIFY(!closed);
    QVERIFY(f.frame->isVisible());
    // Once the preview ends, the command drops it and clears the in-progress flag.
    QVERIFY(FramePart<HPrintCommands>(*f.frame)->Preview() == nullptr);
    QVERIFY(!PrintingInProgress::IsSet());

    // Without the preview, closing asks again about the changes.
    f.document.SetModified(true);
    // Answering No to the save question lets the close go ahead.
    f.prompt.SetNextAnswer(Answer::No);
    QVERIFY(f.frame->close());
    QCOMPARE(f.prompt.SaveChangesAsked(), 1);
}

QTEST_MAIN(HPrintCommandsTest)
#include "HPrintCommandsTest.moc"
