/*
 * Tests the CSV export, CSV import and Compare With commands by firing their actions on a real
 * frame and checking the results. A scripted prompt answers each file dialog and question, and it
 * records every message it shows. Each test checks the document's encoded image bytes, the status
 * bar, the undo history and the compare dialog's copied text. The table compares the open document
 * with another data file. The local fixture adds helpers for writing and reading files in its
 * folder, for snapshotting the image, and for opening a comparison in one call.
 */
#include "shell/HExchangeCommands.h"

#include "HFrameFixture.h"
#include "HFramePart.h"
#include "compare/HCompareDialog.h"
#include "controls/HChannelEdit.h"
#include "exchange/HSettingWriter.h"
#include "navigation/HPageId.h"
#include "pages/HChannelIndividualView.h"
#include "params/HChannelParams.h"
#include "params/HEXPChannelParams.h"
#include "params/HINTLChannelParams.h"
#include "params/HUSAChannelParams.h"
#include "shell/HCommandId.h"
#include "shell/HFrameCommands.h"
#include "shell/HLeftTreeView.h"
#include "shell/HPageSplitter.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStatusBar>
#include <QTableWidget>
#include <QTest>
#include <functional>
#include <string>
#include <vector>

namespace {

// Adds command triggering, file input and output in the fixture's `dir`, and image snapshots to
// HFrameFixture, so each test reads as a sequence of user actions.
struct Fixture : HFrameFixture {
    // Goes through the command's QAction, as a menu click or shortcut would, rather than calling
    // the handler directly.
    void Trigger(int commandId) { FramePart<HFrameCommands>(*frame)->Action(commandId)->trigger(); }

    // The QFile closes when it leaves scope, so the bytes are on disk before the returned path is
    // passed to a command.
    QString Write(const QString& name, const QByteArray& bytes) const {
        const QString path = dir.Path(name);
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
        return path;
    }

    // On a file that cannot be opened, readAll yields an empty array, so assertions on the content
    // fail instead of crashing.
    QByteArray Read(const QString& path) const {
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }

    // The text of the Edit menu's first command, Undo, as the opened menu shows it.
    QString UndoInEditMenu() const {
        // Popping the menu up before reading lets whatever runs on showing it update the Undo
        // text, which is the text a user would see.
        QMenu* edit = FramePart<HFrameCommands>(*frame)->EditMenu();
        edit->popup(frame->geometry().center());
        const QString text = edit->actions().front()->text();
        edit->close();
        return text;
    }

    // QByteArray copies the bytes, so the temporary returned by Encode may die at the end of the
    // statement; QCOMPARE can then print both images on a mismatch.
    QByteArray Image() const {
        return QByteArray(reinterpret_cast<const char*>(document.Encode().data()), kImageSize);
    }

    QString Status() const { return frame->statusBar()->currentMessage(); }

    // A data file of the document's settings changed by `edit`, as name.
    QString WriteOther(const QString& name, const std::function<void(HImageBytes&)>& edit) const {
        // Starts from the current encoding, so the written file differs from the document only in
        // what `edit` changes.
        HImageBytes other = document.Encode();
        edit(other);
        return Write(name, QByteArray(reinterpret_cast<const char*>(other.data()), kImageSize));
    }

    // Compares with the file; the table it opened, or nullptr.
    HCompareDialog* CompareWith(const QString& path) {
        // The file name is queued before the trigger because the command asks for it while
        // running. findChild returns nullptr when the command showed a message instead of the
        // table.
        prompt.SetNextFileName(path);
        Trigger(HCommandId::kFileCompareWith);
        return frame->findChild<HCompareDialog*>();
    }
};

// A Load, edit and Store round trip, so the image's bytes outside that one USA name keep their
// values.
void SetUsaName(HImageBytes& image, int i, const std::string& name) {
    HUSAChannelParams usa;
    usa.Load(image);
    usa.SetText(i, HChannelData::kNameText, name);
    usa.Store(image);
}

// The header row that every copied selection from the compare table starts with, with its columns
// separated by tabs.
const QString kTitles = QStringLiteral("Group\tChannel\tSetting\tThis document\tOther\n");

} // namespace

class HExchangeCommandsTest : public QObject {
    Q_OBJECT

  private slots:
    // The exported CSV, imported unchanged, must change no setting. For the default document that
    // covers 293 channels.
    void exportThenImportKeepsTheDocument() {
        Fixture f;
        const QByteArray before = f.Image();
        // An open document has a name and folder, and Export derives its suggestion from them:
        // harbour.L46 suggests harbour.csv in the same folder.
        QVERIFY(f.OpenImage(before, QStringLiteral("harbour.L46")));
        // Export suggests the document's name, beside it; Import starts there.
        const QString csv = f.dir.Path(QStringLiteral("harbour.csv"));
        f.prompt.SetNextFileName(csv);
        f.Trigger(HCommandId::kFileExportCsv);
        QCOMPARE(f.prompt.FileRequests().back().fileName, csv);
        QVERIFY(f.Read(csv).startsWith("Group,Index,Number,Name,Used,TxMHz,RxMHz,Power,"));
        // USA index 20 is channel number 16, so the row is USA,20,16.
        QVERIFY(f.Read(csv).contains("\r\nUSA,20,16,DISTRESS,Yes,156.8000,"));
        QCOMPARE(f.Status(),
                 QStringLiteral("Exported 293 channels to %1").arg(QDir::toNativeSeparators(csv)));

        f.prompt.SetNextFileName(csv);
        f.Trigger(HCommandId::kFileImportCsv);
        // Comparing as QDir tolerates different spellings of the same folder, such as a trailing
        // separator.
        QCOMPARE(QDir(f.prompt.FileRequests().back().fileName), QDir(f.dir.Path(QString())));
        QCOMPARE(f.prompt.Messages().size(), 0);
        QCOMPARE(f.Image(), before);
        QCOMPARE(
            f.Status(),
            QStringLiteral("Imported %1: 0 settings changed").arg(QDir::toNativeSeparators(csv)));
    }

    // The file has only the Group, Index and Name columns, and importing it still succeeds.
    // Exactly one setting counts as changed: USA index 9's name.
    void importChangesTheChannelsAndTheShownPages() {
        Fixture f;
        f.prompt.SetNextFileName(
            f.Write(QStringLiteral("edit.csv"), "Group,Index,Name\r\nUSA,9,HARBOUR\r\n"));
        f.Trigger(HCommandId::kFileImportCsv);
        QCOMPARE(f.prompt.Messages().size(), 0);
        QCOMPARE(QString::fromStdString(f.document.Usa().GetNameText(9)),
                 QStringLiteral("HARBOUR"));
        QVERIFY2(f.Status().endsWith(QStringLiteral("edit.csv: 1 setting changed")),
                 qPrintable(f.Status()));
    }

    // Three rows and two groups change, yet one Undo restores the whole image and leaves nothing
    // more to undo.
    void importIsOneStepToUndoAndRedo() {
        Fixture f;
        const QByteArray before = f.Image();
        f.prompt.SetNextFileName(f.Write(QStringLiteral("edit.csv"),
                                         "Group,Index,Name,Power\r\nUSA,9,HARBOUR,Low\r\n"
                                         "USA,12,BRIDGE,\r\nINTL,13,,Low\r\n"));
        f.Trigger(HCommandId::kFileImportCsv);
        QCOMPARE(f.prompt.Messages().size(), 0);
        QCOMPARE(QString::fromStdString(f.document.Usa().GetNameText(12)),
                 QStringLiteral("BRIDGE"));
        QCOMPARE(QString::fromStdString(f.document.Intl().GetPowerText(13)), QStringLiteral("Low"));
        const QByteArray imported = f.Image();
        QVERIFY(imported != before);
        QAction* undo = FramePart<HFrameCommands>(*f.frame)->Action(HCommandId::kEditUndo);
        QAction* redo = FramePart<HFrameCommands>(*f.frame)->Action(HCommandId::kEditRedo);
        QCOMPARE(f.UndoInEditMenu(), QStringLiteral("&Undo Import CSV"));

        undo->trigger();
        QCOMPARE(f.Image(), before);
        // SAFETY is USA index 9's name before the import, as the default image holds it.
        QCOMPARE(QString::fromStdString(f.document.Usa().GetNameText(9)), QStringLiteral("SAFETY"));
        // Undo being disabled after a single step proves that the import was recorded as one
        // history entry.
        QVERIFY(!undo->isEnabled());
        QCOMPARE(redo->text(), QStringLiteral("&Redo Import CSV"));

        redo->trigger();
        QCOMPARE(f.Image(), imported);
        QCOMPARE(QString::fromStdString(f.document.Usa().GetNameText(9)),
                 QStringLiteral("HARBOUR"));
        QCOMPARE(undo->text(), QStringLiteral("&Undo Import CSV"));
        QVERIFY(!redo->isEnabled());
    }

    void refusedImportNamesLineAndColumnAndChangesNothing() {
        Fixture f;
        const QByteArray before = f.Image();
        f.prompt.SetNextFileName(f.Write(QStringLiteral("bad.csv"),
                                         "Group,Index,Name,TxMHz\r\nUSA,9,OK,\r\nEXP,0,,170\r\n"));
        f.Trigger(HCommandId::kFileImportCsv);
        QCOMPARE(f.prompt.Messages().size(), 1);
        const HScriptedPrompt::Shown& shown = f.prompt.Messages().front();
        QVERIFY2(shown.text.contains(QStringLiteral("line 3, column TxMHz: \"170\" is refused")),
                 qPrintable(shown.text));
        QVERIFY2(shown.text.endsWith(QStringLiteral("Correct these lines in the file, then import "
                                                    "it again.")),
                 qPrintable(shown.text));
        QCOMPARE(shown.icon, HUserPrompt::Icon::Error);
        QCOMPARE(f.Image(), before);
        QCOMPARE(QString::fromStdString(f.document.Usa().GetNameText(9)), QStringLiteral("SAFETY"));
    }

    // The commands take in what the shown page holds, an entry not yet
    // committed included, and leave the user on that page.
    void commandsKeepTheShownPageAndTakeItsEdits_data() {
        // The `result` column means something different per command: text the exported file must
        // contain, unused for Import, or the compare row expected after the header.
        QTest::addColumn<int>("command");
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("result");
        QTest::newRow("Export CSV") << int(HCommandId::kFileExportCsv) << QByteArray()
                                    << QStringLiteral("\r\nUSA,9,06,HARBOUR,Yes,");
        QTest::newRow("Import CSV")
            << int(HCommandId::kFileImportCsv)
            << QByteArray("Group,Index,Name\r\nUSA,12,BRIDGE\r\n") << QString();
        QTest::newRow("Compare With") << int(HCommandId::kFileCompareWith) << QByteArray()
                                      << QStringLiteral("USA\t06\tname\tHARBOUR\tSAFETY\n");
    }

    // Before each command, USA index 9's page is shown with its name typed but not committed. The
    // command must commit the entry, run, and leave the same page and view in place.
    void commandsKeepTheShownPageAndTakeItsEdits() {
        QFETCH(int, command);
        QFETCH(QByteArray, file);
        QFETCH(QString, result);
        Fixture f;
        // Compare With reads the document as it was before the edit.
        const QString path = command == HCommandId::kFileExportCsv
                                 ? f.dir.Path(QStringLiteral("channels.csv"))
                             : command == HCommandId::kFileImportCsv
                                 ? f.Write(QStringLiteral("edit.csv"), file)
                                 : f.Write(QStringLiteral("before.L46"), f.Image());
        // USA index 9, which is channel number 06.
        const int channelPage = HPageId::kFirstUsaChannel + 9;
        auto* tree = FramePart<HLeftTreeView>(*f.frame);
        tree->SelectPage(channelPage);
        auto* page =
            static_cast<HChannelIndividualView*>(FramePage(*f.frame, HPageKind::ChannelIndividual));
        // Puts the text in the box without committing it; the document still says SAFETY until the
        // command takes the entry in.
        page->NameEdit()->SetRawText("HARBOUR");

        f.prompt.SetNextFileName(path);
        f.Trigger(command);

        QCOMPARE(tree->SelectedPageId(), channelPage);
        QCOMPARE(FramePart<HPageSplitter>(*f.frame)->ShownView(), page);
        QCOMPARE(page->NameEdit()->GetRawText(), std::string("HARBOUR"));
        // The document holds the typed name after every command, so each command committed the
        // page's entry before doing its work.
        QCOMPARE(f.document.Usa().GetNameText(9), std::string("HARBOUR"));
        if (command == HCommandId::kFileExportCsv) {
            QVERIFY2(f.Read(path).contains(result.toLatin1()), f.Read(path).constData());
        } else if (command == HCommandId::kFileImportCsv) {
            QCOMPARE(f.prompt.Messages().size(), 0);
            QCOMPARE(f.document.Usa().GetNameText(12), std::string("BRIDGE"));
        } else {
            auto* dialog = f.frame->findChild<HCompareDialog*>();
            QVERIFY(dialog != nullptr);
            QCOMPARE(dialog->CopiedText(), kTitles + result);
        }
    }

    // The header tells CHIRP's CSV from the program's own; rows the radio
    // cannot take stop the import unless the user agrees to leave them out.
    void importTakesChirpsCsvAndAsksBeforeSkippingRows() {
        // The CHIRP header picks the CHIRP reader. Row 2 at 118.1 MHz cannot be taken, so the user
        // is asked once per import. The first answer is No, which gives a question and then an
        // error, and nothing changes.
        Fixture f;
        const QByteArray before = f.Image();
        const QString csv = f.Write(QStringLiteral("marine.csv"),
                                    "Location,Name,Frequency,Duplex,Offset\r\n"
                                    "12,Harbour,156.600000,,0\r\n2,Air,118.100000,,0\r\n");
        f.prompt.SetNextFileName(csv);
        f.prompt.SetNextAnswer(HUserPrompt::Answer::No);
        f.Trigger(HCommandId::kFileImportCsv);
        // The prompt's message list only grows, so the second run's messages sit at indices 2 and
        // 3.
        QCOMPARE(f.prompt.Messages().size(), 2);
        QCOMPARE(f.prompt.Messages().at(0).icon, HUserPrompt::Icon::Question);
        QVERIFY2(f.prompt.Messages().at(0).text.contains(QStringLiteral("line 3: RX 118.100000")),
                 qPrintable(f.prompt.Messages().at(0).text));
        QCOMPARE(f.prompt.Messages().at(1).icon, HUserPrompt::Icon::Error);
        QCOMPARE(f.Image(), before);

        f.prompt.SetNextFileName(csv);
        f.prompt.SetNextAnswer(HUserPrompt::Answer::Yes);
        // After Yes, the kept row (Location 12) goes to EXP index 0 with number 012 and its name
        // in upper case. Index 1 stays unused.
        f.Trigger(HCommandId::kFileImportCsv);
        QCOMPARE(f.prompt.Messages().size(), 4);
        QCOMPARE(f.prompt.Messages().at(3).icon, HUserPrompt::Icon::Information);
        QVERIFY(f.prompt.Messages().at(3).text.contains(QStringLiteral("; skipped")));
        QCOMPARE(QString::fromStdString(f.document.Exp().GetNameText(0)).trimmed(),
                 QStringLiteral("HARBOUR"));
        QCOMPARE(QString::fromStdString(f.document.Exp().GetNumberText(0)), QStringLiteral("012"));
        QVERIFY(!f.document.Exp().IsUsed(1));
    }

    void exportWritesChirpsCsvWhenThatFilterIsChosen() {
        Fixture f;
        const QString csv = f.dir.Path(QStringLiteral("exp.csv"));
        // The chosen filter, not the file extension, selects the CHIRP writer, which exports only
        // the used EXP channels.
        f.prompt.SetNextFilter(QStringLiteral("CHIRP CSV, the used EXP channels (*.csv)"));
        f.prompt.SetNextFileName(csv);
        f.Trigger(HCommandId::kFileExportCsv);
        QCOMPARE(f.prompt.Messages().size(), 0);
        QVERIFY(f.Read(csv).startsWith("Location,Name,Frequency,Duplex,Offset,"));
        QVERIFY(f.Read(csv).contains("\r\n1,,156.000000,,0.000000,"));

        // Read back through Import, which tells the format by the header.
        const QByteArray before = f.Image();
        f.prompt.SetNextFileName(csv);
        f.Trigger(HCommandId::kFileImportCsv);
        QCOMPARE(f.prompt.Messages().size(), 0);
        QCOMPARE(f.Image(), before);
    }

    // An identical file gets no table, only one message box. The file dialog opened in the open
    // document's folder.
    void compareWithASameFileSaysSoInABox() {
        Fixture f;
        QVERIFY(f.OpenImage(f.Image(), QStringLiteral("harbour.L46")));
        // The edit does nothing, so the file holds exactly the document's own encoding.
        const QString same = f.WriteOther(QStringLiteral("same.L46"), [](HImageBytes&) {});
        QVERIFY(f.CompareWith(same) == nullptr);
        // The dialog started in the document's folder.
        QCOMPARE(QDir(f.prompt.FileRequests().back().fileName), QDir(f.dir.Path(QString())));
        QCOMPARE(f.prompt.Messages().size(), 1);
        QVERIFY(f.prompt.Messages().back().text.contains(QStringLiteral("the same settings")));
    }

    void compareWithShowsTheDifferencesInATable() {
        Fixture f;
        // The other file differs in three ways: USA index 9's name, CANADA's tx-tot, and the
        // radio-wide atis.usa. Setting keys are applied as key=value strings.
        const QString path = f.WriteOther(QStringLiteral("other.L46"), [](HImageBytes& image) {
            SetUsaName(image, 9, "HARBOUR");
            std::vector<std::string> problems;
            QVERIFY(
                HSettingWriter::Apply({"group.canada.tx-tot=0", "atis.usa=1"}, image, problems));
        });
        HCompareDialog* dialog = f.CompareWith(path);
        QVERIFY(dialog != nullptr);
        QCOMPARE(f.prompt.Messages().size(), 0);
        QVERIFY(dialog->isVisible());
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Compare With other.L46"));
        // In the order of `pl46 show`; one row for the name, not the whole channel.
        const QString canada = QStringLiteral("CANADA\t\ttx-tot\t1\t0\n");
        const QString atis = QStringLiteral("\t\tatis.usa\t0\t1\n");
        const QString usa = QStringLiteral("USA\t06\tname\tSAFETY\tHARBOUR\n");
        QCOMPARE(dialog->CopiedText(), kTitles + canada + atis + usa);

        auto* filter = dialog->findChild<QComboBox*>(QStringLiteral("groupFilter"));
        QVERIFY(filter != nullptr);
        // The filter offers All groups plus one entry for each group that has differences: USA,
        // Radio settings and CANADA.
        QCOMPARE(filter->count(), 4);
        const struct {
            const char* group;
            QString rows;
        } filters[] = {{"USA", usa},
                       {"Radio settings", atis},
                       {"CANADA", canada},
                       {"All groups", canada + atis + usa}};
        // The loop ends on All groups, so the table again shows all three rows afterwards.
        for (const auto& shown : filters) {
            filter->setCurrentIndex(filter->findText(QString::fromLatin1(shown.group)));
            QCOMPARE(dialog->CopiedText(), kTitles + shown.rows);
        }

        // Copy takes the selected rows, or all shown rows when none is selected.
        auto* table = dialog->findChild<QTableWidget*>(QStringLiteral("differences"));
        // In the All groups order (CANADA, atis, USA), row 2 is the USA row, so Copy yields the
        // header and that row alone.
        table->selectRow(2);
        dialog->findChild<QPushButton*>(QStringLiteral("copyButton"))->click();
        QCOMPARE(QApplication::clipboard()->text(), kTitles + usa);
        table->clearSelection();
        table->setFocus();
        // With no selection, the standard Copy shortcut on the table copies every shown row.
        QTest::keySequence(table, QKeySequence::Copy);
        QCOMPARE(QApplication::clipboard()->text(), kTitles + canada + atis + usa);

        // Every control is named after its label, for screen readers.
        for (QWidget* control : dialog->findChildren<QWidget*>()) {
            // Only controls a keyboard user can reach are checked: visible ones that take focus.
            if (control->focusPolicy() == Qt::NoFocus || !control->isVisibleTo(dialog)) {
                continue;
            }
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
            QVERIFY(accessible != nullptr);
            QVERIFY2(!accessible->text(QAccessible::Name).isEmpty(),
                     control->metaObject()->className());
        }
        // Named by its label, not by the entry shown ("All groups").
        QCOMPARE(QAccessible::queryAccessibleInterface(filter)->text(QAccessible::Name),
                 QStringLiteral("Group"));
        QCOMPARE(QAccessible::queryAccessibleInterface(table)->text(QAccessible::Name),
                 QStringLiteral("Differences"));

        // Enter closes the table; it copies nothing.
        QApplication::clipboard()->clear();
        QTest::keyClick(table, Qt::Key_Return);
        QVERIFY(!dialog->isVisible());
        QCOMPARE(QApplication::clipboard()->text(), QString());
    }

    // Sized from its rows, but never past the screen: the table scrolls instead.
    void compareTableStaysWithinTheScreen() {
        Fixture f;
        HCompareDialog* few = f.CompareWith(f.WriteOther(
            QStringLiteral("few.L46"), [](HImageBytes& image) { SetUsaName(image, 9, "A"); }));
        QVERIFY(few != nullptr);
        // Waits until the window is exposed, so the layout and scroll bar ranges are final before
        // they are read.
        QVERIFY(QTest::qWaitForWindowExposed(few));
        // Every column and row in view, with no scrolling.
        auto* fewTable = few->findChild<QTableWidget*>();
        QCOMPARE(fewTable->horizontalScrollBar()->maximum(), 0);
        QCOMPARE(fewTable->verticalScrollBar()->maximum(), 0);
        const QSize fewSize = few->size();
        few->close();
        // Waits until this dialog has left the frame's children, so the next CompareWith finds the
        // new dialog and not this one.
        QTRY_VERIFY(f.frame->findChild<HCompareDialog*>() == nullptr);

        HCompareDialog* many =
            f.CompareWith(f.WriteOther(QStringLiteral("many.L46"), [](HImageBytes& image) {
                // Indices 0 to 80 inclusive give 81 differing names.
                for (int i = 0; i <= 80; ++i) {
                    SetUsaName(image, i, "CH" + std::to_string(i));
                }
            }));
        QVERIFY(many != nullptr);
        const QRect screen = many->screen()->availableGeometry();
        QVERIFY(many->height() > fewSize.height());
        QVERIFY2(many->height() <= screen.height() && many->width() <= screen.width(),
                 qPrintable(QStringLiteral("%1x%2 on %3x%4")
                                .arg(many->width())
                                .arg(many->height())
                                .arg(screen.width())
                                .arg(screen.height())));
        QVERIFY(many->findChild<QTableWidget*>()->verticalScrollBar()->maximum() > 0);
        // The frame geometry includes the window decorations, so the whole window, title bar
        // included, lies on the screen.
        QVERIFY(screen.contains(many->frameGeometry()));
    }
};

// Creates the QApplication that the widget tests need and runs every private slot. The moc include
// is required because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(HExchangeCommandsTest)
#include "HExchangeCommandsTest.moc"
