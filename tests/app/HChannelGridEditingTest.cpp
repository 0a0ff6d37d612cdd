/*
 * Qt Test suite that edits the channel tables of a KH350S document through the main window. It
 * covers in-place grid editing, the per-channel page, bulk edits from the context and Edit menus,
 * clipboard copy and paste, undo and redo, and status-bar prompts. Fixture brings up the frame,
 * picks pages through the left tree and saves with the Save As command, while a scripted prompt
 * supplies file names and answers and records messages. Results are checked in the document's
 * params, in the grid's cell text, and in a file saved and loaded into a second CPL46Doc rooted in
 * another test directory. Many tests depend on the default KH350S channel plan, such as which USA
 * channels are enabled.
 */
#include "GridCells.h"
#include "HFrameFixture.h"
#include "HFramePart.h"
#include "HTestDirectory.h"
#include "ImageDifference.h"
#include "RadioImage.h"
#include "controls/HChannelEdit.h"
#include "controls/HListCombo.h"
#include "document/CPL46Doc.h"
#include "exchange/HChannelColumn.h"
#include "navigation/HPageId.h"
#include "pages/HChannelGrid.h"
#include "pages/HChannelIndividualView.h"
#include "pages/HChannelTableModel.h"
#include "pages/HChannelsView.h"
#include "params/HCANADAChannelParams.h"
#include "params/HEXPChannelParams.h"
#include "params/HINTLChannelParams.h"
#include "params/HUSAChannelParams.h"
#include "shell/HCommandId.h"
#include "shell/HDocumentCommands.h"
#include "shell/HFrameCommands.h"
#include "shell/HFrameStatusBar.h"
#include "shell/HLeftTreeView.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QMenu>
#include <QPointer>
#include <QTest>
#include <memory>
#include <numeric>

namespace {

// The main window on a KH350S document with the channel grid of a group shown.
struct Fixture : HFrameFixture {
    // Shows the frame as it is built, so every test starts with live widgets that can take focus
    // and keys.
    Fixture() : HFrameFixture(false, KH350S) { ShowActive(); }

    // Selects the group's page in the left tree, then fetches the frame's Channels page. The cast
    // assumes the page id shows a channel grid.
    HChannelsView* Grid(int groupPage) {
        FramePart<HLeftTreeView>(*frame)->SelectPage(groupPage);
        return static_cast<HChannelsView*>(FramePage(*frame, HPageKind::Channels));
    }

    // Selects grid rows as Ctrl+click does.
    static void SelectRows(HChannelsView* page, const std::vector<int>& rows) {
        // The grid's selection is cleared first, then each listed row is added as a whole row
        // through its column-0 index.
        HChannelGrid* grid = page->Grid();
        grid->clearSelection();
        for (int row : rows) {
            grid->selectionModel()->select(grid->model()->index(row, 0),
                                           QItemSelectionModel::Select | QItemSelectionModel::Rows);
        }
    }

    // A click on the row's channel number, which no standard channel lets the user edit.
    static void ClickRow(HChannelGrid* grid, int row, Qt::KeyboardModifiers modifiers = {}) {
        const QModelIndex cell = grid->model()->index(row, 0);
        // Scrolled first, because the visual rect of an off-screen row would put the click outside
        // the viewport.
        grid->scrollTo(cell);
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, modifiers,
                          grid->visualRect(cell).center());
    }

    // The action of the grid's context menu, by its path of texts.
    // The first of `count` enabled channels in a row, which are grid rows too.
    static int FirstEnabledRun(const HChannelParams& table, int count) {
        // Tries each start in turn and counts the used channels that follow it. For used flags
        // 1,1,0,1,1,1 and count 3, starts 0, 1 and 2 give runs of 2, 1 and 0, and start 3 gives 3,
        // which is returned.
        for (int first = 0; first + count <= table.GetChannelCount(); ++first) {
            int run = 0;
            while (run < count && table.IsUsed(first + run)) {
                ++run;
            }
            if (run == count) {
                return first;
            }
        }
        // qFatal ends the test program, so a plan without such a run fails loudly rather than
        // returning an index.
        qFatal("no %d enabled channels in a row", count);
    }

    // Indices of used channels in ascending order; tests index into it directly, e.g. [4], so they
    // rely on the plan having enough enabled channels.
    static std::vector<int> Enabled(const HChannelParams& table) {
        std::vector<int> used;
        for (int i = 0; i < table.GetChannelCount(); ++i) {
            if (table.IsUsed(i)) {
                used.push_back(i);
            }
        }
        return used;
    }

    // Triggering the frame's action runs the same code as the menu or shortcut.
    QAction* Command(int id) const { return FramePart<HFrameCommands>(*frame)->Action(id); }

    // Saves the document as `name` and opens the file in a document of its own.
    std::unique_ptr<CPL46Doc> SaveAndReopen(const QString& name) {
        const QString path = dir.Path(name);
        // The scripted prompt answers the Save As file dialog with this path.
        prompt.SetNextFileName(path);
        Command(HCommandId::kFileSaveAs)->trigger();
        // The reopened document is rooted in `elsewhere`, a different directory from the one saved
        // into; null is returned if the file does not load.
        auto saved = std::make_unique<CPL46Doc>(bridge, elsewhere.Root());
        return saved->LoadFile(path.toStdString()) ? std::move(saved) : nullptr;
    }

    // A separate test directory that serves as the root of documents reopened from saved files.
    HTestDirectory elsewhere;
};

using Refusal = HChannelRules::Refusal;

// A cell of a channel opened with F2, typed into and left with Tab.
struct CellEdit {
    // Row name for the data-driven test.
    const char* name;
    // Grid column whose editor is opened.
    int column;
    // Keys typed into the editor; empty when the editor is only opened and left.
    const char* typed;
    // The same edit by the channel rules; nullptr when the cell is left as shown.
    Refusal (*apply)(HChannelRules& rules);
};

// The TX frequency of the EXP channel the frequency entries start from.
constexpr int kExpTx = 157'000'000;

// CANADA index 0 of the radio image: its scramble code is none the list offers.
constexpr int kRadioChannel = 0;

// Rows with empty text and no rules call open a cell and leave it unchanged. Each edited row pairs
// the keys typed with the rules call that must give the same file, e.g. typing "L" in column 4
// against SetPower(1).
const CellEdit kCellEdits[] = {
    {"name left as shown", 1, "", nullptr},
    {"power left as shown", 4, "", nullptr},
    {"scramble left as shown", 5, "", nullptr},
    {"scan left as shown", 7, "", nullptr},
    {"name", 1, "TUG", [](HChannelRules& rules) { return rules.SetName("TUG"); }},
    {"power", 4, "L", [](HChannelRules& rules) { return rules.SetPower(1); }},
    {"scramble", 5, "2", [](HChannelRules& rules) { return rules.SetScramble(3); }},
};

} // namespace

class HChannelGridEditingTest : public QObject {
    Q_OBJECT

  private slots:
    void inPlaceEditReachesTheSavedFile_data();
    void inPlaceEditReachesTheSavedFile();
    void inPlaceEditLeavesTheKeyboardOnTheCell_data();
    void inPlaceEditLeavesTheKeyboardOnTheCell();
    void typedFrequencyIsTakenOrRefusedWithAMessage_data();
    void typedFrequencyIsTakenOrRefusedWithAMessage();
    void cellsTheChannelFixesGetNoEditor();
    void enableCheckBoxSwitchesAChannelOnAndOff();
    void bulkPowerChangeOnASelection();
    void bulkEditSkipsChannelsWhoseValueIsFixed();
    void bulkEditFromTheEditMenuChangesTheRowsSelectedByKeysAndMouse_data();
    void bulkEditFromTheEditMenuChangesTheRowsSelectedByKeysAndMouse();
    void ctrlASelectsEveryRow();
    void copyFromUsaAndPasteIntoIntl();
    void copiedBlockWithDisabledChannelsPastesBack();
    void pasteWithOneInvalidRowAppliesNothing();
    void pasteOfExpRowsWithFrequencies_data();
    void pasteOfExpRowsWithFrequencies();
    void copyInOneFileAndPasteInAnother();
    void undoAndRedoAcrossAPageSwitch();
    void historyStartsAfreshWhenTheDocumentIsReplaced_data();
    void historyStartsAfreshWhenTheDocumentIsReplaced();
    void radioImageCellChangesOnlyWhenEdited_data();
    void radioImageCellChangesOnlyWhenEdited();
    void receiveCellOfASimplexExpChannelAgreesWithThePageAndTheFile();
    void f2OnAFixedCellSaysWhyInTheStatusBar_data();
    void f2OnAFixedCellSaysWhyInTheStatusBar();
    void droppedCharactersAreNamedInTheStatusBar_data();
    void droppedCharactersAreNamedInTheStatusBar();
};

// The editor is either opened with F2 before typing, or opened by the first key typed on the grid.
void HChannelGridEditingTest::inPlaceEditReachesTheSavedFile_data() {
    QTest::addColumn<bool>("f2");
    QTest::newRow("F2, then typing") << true;
    QTest::newRow("typing straight away") << false;
}

void HChannelGridEditingTest::inPlaceEditReachesTheSavedFile() {
    QFETCH(bool, f2);
    Fixture f;
    HChannelsView* page = f.Grid(HPageId::kUsa);
    // The fifth enabled USA channel; column 1 is its Channel Name.
    const int channel = Fixture::Enabled(f.document.Usa())[4];
    HChannelGrid* grid = page->Grid();
    grid->setFocus();
    SetCurrentCell(grid, channel, 1);
    if (f2) {
        QTest::keyClick(grid, Qt::Key_F2);
    }
    // The name box's character filter drops "@" and raises the letters.
    auto* box = qobject_cast<HChannelEdit*>(QApplication::focusWidget());
    // With F2 the key goes to the open name box; without it, the key goes to the grid, which opens
    // the box with "p" as its first character.
    QTest::keyClicks(f2 ? static_cast<QWidget*>(box) : grid, QStringLiteral("p"));
    // Fetched again, because without F2 the box only exists after the first key.
    box = qobject_cast<HChannelEdit*>(QApplication::focusWidget());
    QVERIFY(box != nullptr);
    // The filter turns "i@er 7" into "IER 7", so the box holds "PIER 7" in all.
    QTest::keyClicks(box, QStringLiteral("i@er 7"));
    QTest::keyClick(box, Qt::Key_Return);
    // QTRY waits, because the commit may reach the document only through the event loop.
    QTRY_COMPARE(f.document.Usa().GetNameText(channel), std::string("PIER 7"));
    // Enter committed the cell; the page itself stays.
    QCOMPARE(FramePart<HLeftTreeView>(*f.frame)->SelectedPageId(), HPageId::kUsa);
    QTRY_COMPARE(CellText(grid, channel, 1), QStringLiteral("PIER 7"));
    // The undo text must name the field edited; the channel number after it is not checked.
    QVERIFY2(f.Command(HCommandId::kEditUndo)
                 ->text()
                 .startsWith(QStringLiteral("&Undo Edit Channel Name of Channel ")),
             qPrintable(f.Command(HCommandId::kEditUndo)->text()));

    // The edit must also survive a save and a fresh load of the file.
    const std::unique_ptr<CPL46Doc> reopened = f.SaveAndReopen(QStringLiteral("grid.L46"));
    QVERIFY(reopened != nullptr);
    QCOMPARE(reopened->Usa().GetNameText(channel), std::string("PIER 7"));
}

// Columns 4, 5 and 7 open lists and column 1 opens the name box; each must hand the keyboard back
// to the grid after Enter.
void HChannelGridEditingTest::inPlaceEditLeavesTheKeyboardOnTheCell_data() {
    QTest::addColumn<int>("column");
    QTest::newRow("TX Power list") << 4;
    QTest::newRow("Scramble Code list") << 5;
    QTest::newRow("Scan Memory list") << 7;
    QTest::newRow("Channel Name box") << 1;
}

// F2, another entry (Down in a list), Enter: the value is taken and the next
// key moves in the grid, not through the pages of the tree.
void HChannelGridEditingTest::inPlaceEditLeavesTheKeyboardOnTheCell() {
    QFETCH(int, column);
    Fixture f;
    HChannelsView* page = f.Grid(HPageId::kUsa);
    HChannelGrid* grid = page->Grid();
    const int channel = Fixture::Enabled(f.document.Usa())[4];
    // A following row must exist for the final Down key to move to.
    QVERIFY(channel + 1 < grid->model()->rowCount());
    const QString before = CellText(grid, channel, column);
    grid->setFocus();
    SetCurrentCell(grid, channel, column);
    QTest::keyClick(grid, Qt::Key_F2);
    // QPointer becomes null, rather than dangling, if the editor is deleted when it commits.
    const QPointer<QWidget> editor = QApplication::focusWidget();
    // The editor must be a new widget inside the grid, not the grid itself.
    QVERIFY(editor != grid && grid->isAncestorOf(editor));
    if (auto* list = qobject_cast<QComboBox*>(editor.data())) {
        // Down picks the next item unless the current one is the last, in which case Up picks the
        // one before.
        QTest::keyClick(list, list->currentIndex() + 1 < list->count() ? Qt::Key_Down : Qt::Key_Up);
    } else {
        QTest::keyClicks(editor, QStringLiteral("tug"));
    }
    QTest::keyClick(editor, Qt::Key_Return);

    QTRY_VERIFY2(CellText(grid, channel, column) != before, qPrintable(before));
    // No list popup may be left open after Enter.
    QVERIFY(QApplication::activePopupWidget() == nullptr);
    QTRY_COMPARE(QApplication::focusWidget(), grid);
    QCOMPARE(grid->currentIndex().row(), channel);
    QCOMPARE(grid->currentIndex().column(), column);
    QVERIFY2(f.Command(HCommandId::kEditUndo)->text().startsWith(QStringLiteral("&Undo Edit ")),
             qPrintable(f.Command(HCommandId::kEditUndo)->text()));
    // Down must now move the grid's current row, while the tree's selected page stays the same.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QCOMPARE(FramePart<HLeftTreeView>(*f.frame)->SelectedPageId(), HPageId::kUsa);
    QCOMPARE(grid->currentIndex().row(), channel + 1);
    QCOMPARE(grid->currentIndex().column(), column);
}

// Each entry is tried in both the grid and the channel page. "156,8" is taken as 156.8 MHz;
// "1568", "150" and an empty box are refused and keep kExpTx; "156,8125" is taken as 156.800 MHz
// with a warning.
void HChannelGridEditingTest::typedFrequencyIsTakenOrRefusedWithAMessage_data() {
    QTest::addColumn<bool>("inGrid");
    QTest::addColumn<QString>("typed");
    // The TX frequency stored afterwards; the channel's own when refused.
    QTest::addColumn<int>("hertz");
    QTest::addColumn<int>("message"); // 0 none, 1 refused, 2 taken with a warning
    for (const bool grid : {false, true}) {
        const char* where = grid ? "grid" : "channel page";
        QTest::addRow("%s, decimal comma", where) << grid << "156,8" << 156'800'000 << 0;
        QTest::addRow("%s, comma left out", where) << grid << "1568" << kExpTx << 1;
        QTest::addRow("%s, below the band", where) << grid << "150" << kExpTx << 1;
        QTest::addRow("%s, emptied", where) << grid << "" << kExpTx << 1;
        QTest::addRow("%s, off the channel step", where) << grid << "156,8125" << 156'800'000 << 2;
    }
}

// A typed frequency is taken as typed, or with a message saying what became
// of it; one outside the band is refused and stays to be corrected.
void HChannelGridEditingTest::typedFrequencyIsTakenOrRefusedWithAMessage() {
    QFETCH(bool, inGrid);
    QFETCH(QString, typed);
    QFETCH(int, hertz);
    QFETCH(int, message);
    Fixture f;
    HEXPChannelParams& exp = f.document.Exp();
    const HChannelRowIndex& rows = exp.Layout().index;
    // EXP channel 0 is made used with a known TX frequency and the group is switched on;
    // UpdateAllViews lets the pages show these direct edits.
    exp.SetValue(0, rows.used, 1);
    exp.SetValue(0, rows.txFrequency, kExpTx);
    f.SetGroupInUse(HAvailableChannelParams::kEXPEnable, true);
    f.frame->UpdateAllViews();
    if (inGrid) {
        HChannelGrid* grid = f.Grid(HPageId::kExpChannel)->Grid();
        grid->setFocus();
        // Column 3 is the TX Freq cell.
        SetCurrentCell(grid, 0, 3);
        QTest::keyClick(grid, Qt::Key_F2);
    } else {
        FramePart<HLeftTreeView>(*f.frame)->SelectPage(HPageId::kFirstExpChannel);
        static_cast<HChannelIndividualView*>(FramePage(*f.frame, HPageKind::ChannelIndividual))
            ->TxEdit()
            ->setFocus();
    }
    auto* box = qobject_cast<HChannelEdit*>(QApplication::focusWidget());
    QVERIFY(box != nullptr);
    // Select all and Backspace empty the box, so the typed text is its whole content.
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClicks(box, typed);
    // The box must hold exactly what was typed, so the outcome comes from the commit and not from
    // the key filter.
    QCOMPARE(box->text(), typed);
    QTest::keyClick(box, Qt::Key_Return);

    // A refused entry leaves the channel's frequency at kExpTx.
    QTRY_COMPARE(exp.GetValue(0, rows.txFrequency), hertz);
    QTRY_COMPARE(f.prompt.Messages().size(), message == 0 ? 0 : 1);
    if (message == 0) {
        return;
    }
    const HScriptedPrompt::Shown shown = f.prompt.Messages().at(0);
    QCOMPARE(shown.icon, message == 1 ? HUserPrompt::Icon::Error : HUserPrompt::Icon::Warning);
    // The message quotes the entry, or says "empty" when nothing was typed.
    QVERIFY2(shown.text.contains(typed.isEmpty() ? QStringLiteral("empty") : typed),
             qPrintable(shown.text));
    // A refusal states the band; a warning states the value actually taken.
    QVERIFY2(shown.text.contains(message == 1 ? QStringLiteral("155.000 to 163.575 MHz")
                                              : QStringLiteral("taken as 156.800 MHz")),
             qPrintable(shown.text));
    if (message == 2) {
        return;
    }
    // The entry is back in a box with the keyboard, to be corrected.
    QTRY_VERIFY(qobject_cast<HChannelEdit*>(QApplication::focusWidget()) != nullptr);
    box = qobject_cast<HChannelEdit*>(QApplication::focusWidget());
    QCOMPARE(box->text(), typed);
    box->selectAll();
    // A corrected entry of 156,85 stores 156 850 000 Hz, and no further message is shown.
    QTest::keyClicks(box, QStringLiteral("156,85"));
    QTest::keyClick(box, Qt::Key_Return);
    QTRY_COMPARE(exp.GetValue(0, rows.txFrequency), 156'850'000);
    QCOMPARE(f.prompt.Messages().size(), 1);
}

void HChannelGridEditingTest::cellsTheChannelFixesGetNoEditor() {
    Fixture f;
    HChannelsView* page = f.Grid(HPageId::kUsa);
    HChannelGrid* grid = page->Grid();
    const int channel = Fixture::Enabled(f.document.Usa())[2];
    // A standard channel's frequencies are the channel plan's.
    grid->setFocus();
    // Column 3, the TX Freq of a standard channel: F2 must open nothing and leave focus on the
    // grid.
    SetCurrentCell(grid, channel, 3);
    QTest::keyClick(grid, Qt::Key_F2);
    QCOMPARE(QApplication::focusWidget(), grid);
    // The KH350S has a scrambler, so the scramble code is the user's to choose.
    SetCurrentCell(grid, channel, 5);
    QTest::keyClick(grid, Qt::Key_F2);
    QVERIFY(qobject_cast<HListCombo*>(QApplication::focusWidget()) != nullptr);
}

void HChannelGridEditingTest::enableCheckBoxSwitchesAChannelOnAndOff() {
    Fixture f;
    HUSAChannelParams& usa = f.document.Usa();
    HChannelsView* page = f.Grid(HPageId::kUsa);
    HChannelGrid* grid = page->Grid();
    // The first unused USA channel; the loop relies on the plan having one.
    int channel = 0;
    while (usa.IsUsed(channel)) {
        ++channel;
    }
    grid->setFocus();
    SetCurrentCell(grid, channel, HChannelTableModel::kEnableColumn);
    // Space on the Enable column toggles the channel on as one undoable step.
    QTest::keyClick(grid, Qt::Key_Space);
    QVERIFY(usa.IsUsed(channel));
    QCOMPARE(CellCheck(grid, channel, HChannelTableModel::kEnableColumn), Qt::Checked);
    QVERIFY2(f.Command(HCommandId::kEditUndo)
                 ->text()
                 .startsWith(QStringLiteral("&Undo Enable Channel ")),
             qPrintable(f.Command(HCommandId::kEditUndo)->text()));
    // A second Space turns the channel off; one undo then reverts only that step, leaving it on.
    QTest::keyClick(grid, Qt::Key_Space);
    QVERIFY(!usa.IsUsed(channel));
    f.Command(HCommandId::kEditUndo)->trigger();
    QVERIFY(usa.IsUsed(channel));
}

void HChannelGridEditingTest::bulkPowerChangeOnASelection() {
    Fixture f;
    HChannelsView* page = f.Grid(HPageId::kUsa);
    const std::vector<int> used = Fixture::Enabled(f.document.Usa());
    // used[1] is skipped, so it must keep its power while the three selected rows change.
    Fixture::SelectRows(page, {used[0], used[2], used[3]});
    const std::vector<int> chosen = page->SelectedChannels();
    QCOMPARE(chosen, (std::vector<int>{used[0], used[2], used[3]}));
    const int untouched = used[1];
    const std::string untouchedPower = f.document.Usa().GetPowerText(untouched);

    // MenuAction finds the action by its path of menu texts.
    QAction* low = MenuAction(page->ContextMenu(), {"TX Power", "Low"});
    QVERIFY(low != nullptr);
    low->trigger();
    for (int channel : chosen) {
        QCOMPARE(f.document.Usa().GetPowerText(channel), std::string("Low"));
    }
    QCOMPARE(f.document.Usa().GetPowerText(untouched), untouchedPower);
    // The grid shows the new values and keeps the selection.
    QCOMPARE(page->SelectedChannels(), chosen);
    QCOMPARE(CellText(page->Grid(), used[0], 4), QStringLiteral("Low"));
    QCOMPARE(f.Command(HCommandId::kEditUndo)->text(), QStringLiteral("&Undo Set TX Power to Low"));
    QVERIFY(f.prompt.Messages().isEmpty());
}

void HChannelGridEditingTest::bulkEditSkipsChannelsWhoseValueIsFixed() {
    Fixture f;
    HChannelsView* page = f.Grid(HPageId::kUsa);
    Fixture::SelectRows(page, Fixture::Enabled(f.document.Usa()));
    const std::vector<int> all = page->SelectedChannels();
    // The fixed channel must be among the selected ones for the skip to be tested.
    QVERIFY(std::find(all.begin(), all.end(), HChannelParams::kFixedChannelIndex) != all.end());
    const std::string fixedPower =
        f.document.Usa().GetPowerText(HChannelParams::kFixedChannelIndex);
    // The value the fixed channel holds already: every channel takes it, and
    // none is told of as left alone.
    MenuAction(page->ContextMenu(), {"TX Power", QString::fromStdString(fixedPower)})->trigger();
    QVERIFY2(f.prompt.Messages().isEmpty(), qPrintable(f.prompt.Messages().value(0).text));
    QCOMPARE(f.document.Usa().GetPowerText(all.front()), fixedPower);
    QCOMPARE(page->SelectedChannels(), all);
    // The other power value, so the second edit changes every selected channel except the fixed
    // one.
    const std::string other = fixedPower == "Low" ? "Normal" : "Low";
    MenuAction(page->ContextMenu(), {"TX Power", QString::fromStdString(other)})->trigger();
    QCOMPARE(f.document.Usa().GetPowerText(HChannelParams::kFixedChannelIndex), fixedPower);
    QCOMPARE(f.document.Usa().GetPowerText(all.front()), other);
    // One message says how many were left as they were.
    QCOMPARE(f.prompt.Messages().size(), 1);
    // The message counts the fixed channel out of the whole selection, e.g. "1 channel of the 50
    // selected" when 50 are selected.
    QVERIFY2(
        f.prompt.Messages().at(0).text.contains(
            QStringLiteral("1 channel of the %1 selected could not be changed").arg(all.size())),
        qPrintable(f.prompt.Messages().at(0).text));

    // The same again changes nothing, and says so; no edit is recorded.
    const QString undo = f.Command(HCommandId::kEditUndo)->text();
    MenuAction(page->ContextMenu(), {"TX Power", QString::fromStdString(other)})->trigger();
    QCOMPARE(f.prompt.Messages().size(), 2);
    const QString again = f.prompt.Messages().at(1).text;
    // Repeating the edit finds every changeable channel already set: with 50 selected the message
    // reads "49 channels already have this value".
    QVERIFY2(again.startsWith(QStringLiteral("Nothing was changed. %1 channels already have this "
                                             "value.")
                                  .arg(all.size() - 1)),
             qPrintable(again));
    // An unchanged undo text shows that no step was recorded.
    QCOMPARE(f.Command(HCommandId::kEditUndo)->text(), undo);
}

void HChannelGridEditingTest::bulkEditFromTheEditMenuChangesTheRowsSelectedByKeysAndMouse_data() {
    QTest::addColumn<QStringList>("path");
    QTest::addColumn<int>("field");
    QTest::addColumn<int>("value");
    // Clicked, then Shift+Down to `last`, then Ctrl+click on `added`.
    QTest::addColumn<int>("clicked");
    QTest::addColumn<int>("last");
    QTest::addColumn<int>("added");
    // A selected channel the edit must leave alone; -1 for none.
    QTest::addColumn<int>("fixed");
    QTest::addColumn<QString>("step");
    using Field = HChannelRules::Field;
    // USA channels 12 to 17 and 53 to 55 are enabled and simplex, 5, 6 and 10
    // disabled; 55 is the channel whose duplex is fixed.
    QTest::newRow("Disable Channels") << QStringList{"Disable Channels"} << int(Field::Enable) << 0
                                      << 12 << 14 << 17 << -1 << "Disable Channels";
    QTest::newRow("Enable Channels") << QStringList{"Enable Channels"} << int(Field::Enable) << 1
                                     << 5 << 6 << 10 << -1 << "Enable Channels";
    // 53 and 54 are set to duplex; 55, added last, is the channel in the fixed column, which must
    // keep its value and be reported in one message.
    QTest::newRow("Duplex") << QStringList{"Duplex", "Duplex"} << int(Field::Duplex) << 1 << 53
                            << 54 << 55 << HChannelParams::kFixedChannelIndex
                            << "Set Duplex to Duplex";
}

void HChannelGridEditingTest::bulkEditFromTheEditMenuChangesTheRowsSelectedByKeysAndMouse() {
    QFETCH(QStringList, path);
    QFETCH(int, field);
    QFETCH(int, value);
    QFETCH(int, clicked);
    QFETCH(int, last);
    QFETCH(int, added);
    QFETCH(int, fixed);
    QFETCH(QString, step);
    Fixture f;
    HUSAChannelParams& usa = f.document.Usa();
    // Reads the field through HChannelRules for KH350S, the same view of the value the edit goes
    // through.
    const auto valueOf = [&](int channel) {
        return HChannelRules(*usa.GetChannel(channel), KH350S).Value(HChannelRules::Field(field));
    };
    // A snapshot of every channel, so rows outside the selection can be checked afterwards.
    std::vector<int> before;
    for (int channel = 0; channel < usa.GetChannelCount(); ++channel) {
        before.push_back(valueOf(channel));
    }
    HChannelsView* page = f.Grid(HPageId::kUsa);
    HChannelGrid* grid = page->Grid();
    grid->setFocus();

    Fixture::ClickRow(grid, clicked);
    // A plain click selects only the clicked row.
    QCOMPARE(page->SelectedChannels(), std::vector<int>{clicked});
    std::vector<int> selected{clicked};
    // Each Shift+Down extends the selection by exactly one row, checked after every press.
    while (selected.back() < last) {
        QTest::keyClick(grid, Qt::Key_Down, Qt::ShiftModifier);
        selected.push_back(selected.back() + 1);
        QCOMPARE(page->SelectedChannels(), selected);
    }
    Fixture::ClickRow(grid, added, Qt::ControlModifier);
    selected.push_back(added);
    QCOMPARE(page->SelectedChannels(), selected);
    std::vector<int> changed;
    for (int channel : selected) {
        if (channel != fixed) {
            // Every channel meant to change must start from another value, so an edit that does
            // nothing cannot pass.
            QVERIFY(before[channel] != value);
            changed.push_back(channel);
        }
    }

    QAction* action = MenuAction(FramePart<HFrameCommands>(*f.frame)->EditMenu(), path);
    QVERIFY(action != nullptr);
    QVERIFY(action->isEnabled());
    action->trigger();
    // Every channel is checked: the changed ones hold the new value and all others their snapshot.
    for (int channel = 0; channel < usa.GetChannelCount(); ++channel) {
        const bool change = std::find(changed.begin(), changed.end(), channel) != changed.end();
        QCOMPARE(valueOf(channel), change ? value : before[channel]);
    }
    QCOMPARE(page->SelectedChannels(), selected);
    // Only a channel left alone is told of.
    QCOMPARE(f.prompt.Messages().size(), fixed < 0 ? 0 : 1);
    QCOMPARE(f.Command(HCommandId::kEditUndo)->text(), QStringLiteral("&Undo ") + step);
}

void HChannelGridEditingTest::ctrlASelectsEveryRow() {
    Fixture f;
    HChannelsView* page = f.Grid(HPageId::kIntl);
    HChannelGrid* grid = page->Grid();
    grid->setFocus();
    // A click first gives the grid a current row, so Ctrl+A then selects all rows from 0 to the
    // last, disabled channels included.
    Fixture::ClickRow(grid, 20);
    QTest::keyClick(grid, Qt::Key_A, Qt::ControlModifier);
    std::vector<int> all(static_cast<std::size_t>(f.document.Intl().GetChannelCount()));
    std::iota(all.begin(), all.end(), 0);
    QCOMPARE(page->SelectedChannels(), all);
}

void HChannelGridEditingTest::copyFromUsaAndPasteIntoIntl() {
    Fixture f;
    HUSAChannelParams& usa = f.document.Usa();
    HINTLChannelParams& intl = f.document.Intl();
    const int duplexRow = usa.Layout().index.duplex;
    // Sources and targets are the first two consecutive enabled channels of USA and INTL.
    const int toFirst = Fixture::FirstEnabledRun(intl, 2);
    const int to[] = {toFirst, toFirst + 1};
    const int fromFirst = Fixture::FirstEnabledRun(usa, 2);
    const int from[] = {fromFirst, fromFirst + 1};
    HChannelsView* page = f.Grid(HPageId::kUsa);
    usa.SetText(from[0], HChannelData::kNameText, "HARBOUR");
    usa.SetText(from[1], HChannelData::kNameText, "BRIDGE");
    // The second source's first power slot is set to 1, which the INTL target must later show as
    // "Low".
    usa.SetValue(from[1], usa.Layout().index.firstPower, 1);
    // Simplex everywhere, so that no target's duplex permission is in question.
    for (int i : {0, 1}) {
        usa.SetValue(from[i], duplexRow, 0);
        intl.SetValue(to[i], duplexRow, 0);
    }
    f.frame->SwitchPage(HPageId::kUsa);
    Fixture::SelectRows(page, {from[0], from[1]});
    page->Grid()->setFocus();
    QTest::keyClick(page->Grid(), Qt::Key_C, Qt::ControlModifier);
    // The clipboard holds a tab-separated header line followed by one line per copied row.
    const QStringList lines = QGuiApplication::clipboard()->text().split(QLatin1Char('\n'));
    QCOMPARE(lines.at(0), QStringLiteral("Channel No.\tChannel Name\tRX Freq\tTX Freq\tTX "
                                         "Power\tScramble Code\tDuplex On/Off\tScan "
                                         "Memory\tCH Enable"));
    QVERIFY2(lines.at(1).contains(QStringLiteral("\tHARBOUR\t")), qPrintable(lines.at(1)));

    page = f.Grid(HPageId::kIntl);
    // Only the first target is selected; the paste fills downward from it, one row per copied
    // line.
    Fixture::SelectRows(page, {to[0]});
    page->Grid()->setFocus();
    QTest::keyClick(page->Grid(), Qt::Key_V, Qt::ControlModifier);
    QVERIFY(f.prompt.Messages().isEmpty());
    QCOMPARE(intl.GetNameText(to[0]), std::string("HARBOUR"));
    QCOMPARE(intl.GetNameText(to[1]), std::string("BRIDGE"));
    QCOMPARE(intl.GetPowerText(to[1]), std::string("Low"));
    // The group's own numbers stay.
    QVERIFY(intl.GetNumberText(to[0]) != usa.GetNumberText(from[0]) ||
            intl.GetTxFreqText(to[0]) == usa.GetTxFreqText(from[0]));
    // The undo text counts the rows pasted, here two.
    QCOMPARE(f.Command(HCommandId::kEditUndo)->text(), QStringLiteral("&Undo Paste 2 Rows"));
}

// USA 01A to 04 hold disabled channels; copied with the keys, they paste at
// 05A, each target taking its source's values, enabled or not.
void HChannelGridEditingTest::copiedBlockWithDisabledChannelsPastesBack() {
    Fixture f;
    HUSAChannelParams& usa = f.document.Usa();
    // Index of the channel whose number text matches, or -1 if there is none.
    const auto indexOf = [&usa](const char* number) {
        for (int i = 0; i < usa.GetChannelCount(); ++i) {
            if (usa.GetNumberText(i) == number) {
                return i;
            }
        }
        return -1;
    };
    const int first = indexOf("01A");
    const int last = indexOf("04");
    const int target = indexOf("05A");
    QVERIFY(first >= 0 && last > first && target > last);
    std::vector<int> from(static_cast<std::size_t>(last - first + 1));
    std::iota(from.begin(), from.end(), first);
    // The block must mix unused and used channels, so that the paste carries both states.
    QVERIFY(std::any_of(from.begin(), from.end(), [&usa](int i) { return !usa.IsUsed(i); }));
    QVERIFY(std::any_of(from.begin(), from.end(), [&usa](int i) { return usa.IsUsed(i); }));
    // Each source row differs from its target in a value the paste must bring.
    for (std::size_t k = 0; k < from.size(); ++k) {
        // Distinct names make each source row differ from its target.
        usa.SetText(from[k], HChannelData::kNameText, "PORT OPS " + std::to_string(k));
    }
    // Joins six column texts of a channel with '|', so whole rows can be compared in one QCOMPARE.
    const auto shown = [&usa](int i) {
        QStringList cells;
        for (int column :
             {HChannelColumn::kName, HChannelColumn::kUsed, HChannelColumn::kPower,
              HChannelColumn::kDuplex, HChannelColumn::kScan, HChannelColumn::kScramble}) {
            cells << QString::fromStdString(HChannelColumn::Text(column, usa, i));
        }
        return cells.join(QLatin1Char('|'));
    };
    QStringList expected;
    for (int i : from) {
        expected << shown(i);
    }
    HChannelsView* page = f.Grid(HPageId::kUsa);
    HChannelGrid* grid = page->Grid();
    grid->setFocus();
    Fixture::ClickRow(grid, first);
    // last - first Shift+Downs extend the selection from the first row to the last.
    for (int i = first; i < last; ++i) {
        QTest::keyClick(grid, Qt::Key_Down, Qt::ShiftModifier);
    }
    QCOMPARE(page->SelectedChannels(), from);
    QTest::keyClick(grid, Qt::Key_C, Qt::ControlModifier);
    // A click on the target makes it the only selected row, so the paste starts there.
    Fixture::ClickRow(grid, target);
    QTest::keyClick(grid, Qt::Key_V, Qt::ControlModifier);

    QVERIFY2(f.prompt.Messages().isEmpty(), qPrintable(f.prompt.Messages().value(0).text));
    QStringList pasted;
    for (std::size_t k = 0; k < from.size(); ++k) {
        pasted << shown(target + static_cast<int>(k));
    }
    QCOMPARE(pasted, expected);
    QCOMPARE(f.Command(HCommandId::kEditUndo)->text(),
             QStringLiteral("&Undo Paste %1 Rows").arg(from.size()));
}

void HChannelGridEditingTest::pasteWithOneInvalidRowAppliesNothing() {
    Fixture f;
    HINTLChannelParams& intl = f.document.Intl();
    HChannelsView* page = f.Grid(HPageId::kIntl);
    const int top = Fixture::FirstEnabledRun(intl, 3);
    Fixture::SelectRows(page, {top, top + 1, top + 2});
    const std::vector<int> targets = page->SelectedChannels();
    // CopyRows is called directly rather than through Ctrl+C.
    page->CopyRows();
    QStringList lines = QGuiApplication::clipboard()->text().split(QLatin1Char('\n'));
    // Row 1 renamed (valid), row 2 with an unknown power, row 3 with a bad name.
    QStringList first = lines[1].split(QLatin1Char('\t'));
    first[1] = QStringLiteral("ALPHA");
    lines[1] = first.join(QLatin1Char('\t'));
    QStringList second = lines[2].split(QLatin1Char('\t'));
    second[4] = QStringLiteral("High");
    lines[2] = second.join(QLatin1Char('\t'));
    QStringList third = lines[3].split(QLatin1Char('\t'));
    third[1] = QStringLiteral("CH@RLIE");
    lines[3] = third.join(QLatin1Char('\t'));
    QGuiApplication::clipboard()->setText(lines.join(QLatin1Char('\n')));
    // Kept so the check can show that row 1's valid rename was not applied either.
    const std::string firstName = intl.GetNameText(targets[0]);

    Fixture::SelectRows(page, {top});
    page->PasteRows();
    // The paste is all or nothing: one bad row stops every row, the valid first one included.
    QCOMPARE(intl.GetNameText(targets[0]), firstName);
    QCOMPARE(f.prompt.Messages().size(), 1);
    const QString text = f.prompt.Messages().at(0).text;
    QVERIFY2(text.startsWith(QStringLiteral("Nothing was pasted.")), qPrintable(text));
    // The message names each bad row by its position in the paste and quotes the value it refuses;
    // row 1 is not mentioned.
    QVERIFY2(text.contains(QStringLiteral("Row 2 (channel")) &&
                 text.contains(QStringLiteral("\"High\"")),
             qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("Row 3 (channel")) &&
                 text.contains(QStringLiteral("\"CH@RLIE\"")),
             qPrintable(text));
    QVERIFY(!text.contains(QStringLiteral("Row 1 ")));
    // A paste that applies nothing leaves no undo step.
    QVERIFY(!f.Command(HCommandId::kEditUndo)->isEnabled());
}

void HChannelGridEditingTest::pasteOfExpRowsWithFrequencies_data() {
    QTest::addColumn<QString>("badTx");
    QTest::newRow("every column is taken") << QString();
    QTest::newRow("one frequency out of the band applies nothing") << QStringLiteral("170.0000");
}

// Copying EXP rows carries every column, numbers and frequencies included; a single out-of-band
// frequency stops the whole paste.
void HChannelGridEditingTest::pasteOfExpRowsWithFrequencies() {
    QFETCH(QString, badTx);
    Fixture f;
    HEXPChannelParams& exp = f.document.Exp();
    const HChannelRowIndex& rows = exp.Layout().index;
    // Two enabled sources with their own numbers, frequencies and settings;
    // the targets 5 and 6 start disabled.
    for (int i : {0, 1}) {
        exp.SetValue(i, rows.used, 1);
        exp.SetText(i, HChannelData::kNumberText, i == 0 ? "71" : "72A");
        exp.SetText(i, HChannelData::kNameText, i == 0 ? "MARINA" : "FUEL DOCK");
        // Channel 0 gets TX 156.025 and RX 160.625 MHz, channel 1 one MHz higher on each.
        exp.SetValue(i, rows.txFrequency, 156'025'000 + i * 1'000'000);
        exp.SetValue(i, rows.rxFrequency, 160'625'000 + i * 1'000'000);
        exp.SetValue(i, rows.scramble, 2 + i);
        // Every power slot is set to 1 + i, so the two sources differ in power too.
        for (int k = 0; k < rows.powerCount; ++k) {
            exp.SetValue(i, rows.firstPower + k, 1 + i);
        }
        exp.SetValue(i, rows.scan, 1);
    }
    QVERIFY(!exp.IsUsed(5) && !exp.IsUsed(6));
    f.SetGroupInUse(HAvailableChannelParams::kEXPEnable, true);
    f.frame->UpdateAllViews();
    HChannelsView* page = f.Grid(HPageId::kExpChannel);
    QCOMPARE(FramePart<HLeftTreeView>(*f.frame)->SelectedPageId(), HPageId::kExpChannel);
    Fixture::SelectRows(page, {0, 1});
    page->Grid()->setFocus();
    QTest::keyClick(page->Grid(), Qt::Key_C, Qt::ControlModifier);
    if (!badTx.isEmpty()) {
        QStringList lines = QGuiApplication::clipboard()->text().split(QLatin1Char('\n'));
        QStringList second = lines[2].split(QLatin1Char('\t'));
        second[3] = badTx;
        lines[2] = second.join(QLatin1Char('\t'));
        QGuiApplication::clipboard()->setText(lines.join(QLatin1Char('\n')));
    }
    const std::string numberBefore = exp.GetNumberText(5);

    Fixture::SelectRows(page, {5});
    QTest::keyClick(page->Grid(), Qt::Key_V, Qt::ControlModifier);
    QAction* undo = f.Command(HCommandId::kEditUndo);
    if (badTx.isEmpty()) {
        QVERIFY(f.prompt.Messages().isEmpty());
        for (int k : {0, 1}) {
            // Every column from the number to the last must equal its source, numbers included.
            for (int column = HChannelColumn::kNumber; column < HChannelColumn::kCount; ++column) {
                QCOMPARE(HChannelColumn::Text(column, exp, 5 + k),
                         HChannelColumn::Text(column, exp, k));
            }
        }
        QCOMPARE(undo->text(), QStringLiteral("&Undo Paste 2 Rows"));
        // A '*' in the window title marks the document as modified.
        QVERIFY(f.frame->windowTitle().contains(QLatin1Char('*')));
        // Row 6 shows channel 1's TX frequency, 157.025 MHz.
        QCOMPARE(CellText(page->Grid(), 6, 3), QStringLiteral("157.025"));
        return;
    }
    // After the refused paste the targets stay disabled and keep their own numbers.
    QVERIFY(!exp.IsUsed(5) && !exp.IsUsed(6));
    QCOMPARE(exp.GetNumberText(5), numberBefore);
    QCOMPARE(f.prompt.Messages().size(), 1);
    const QString text = f.prompt.Messages().at(0).text;
    QVERIFY2(text.startsWith(QStringLiteral("Nothing was pasted.")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("Row 2 (channel ")) &&
                 text.contains(QStringLiteral("TX Freq \"170.0000\" is refused: a frequency in "
                                              "MHz with \".\" as the decimal point, 155.000 to "
                                              "163.575")),
             qPrintable(text));
    QVERIFY2(!text.contains(QStringLiteral("Row 1 ")), qPrintable(text));
    QVERIFY(!undo->text().contains(QStringLiteral("Paste")));
}

void HChannelGridEditingTest::copyInOneFileAndPasteInAnother() {
    Fixture f;
    HUSAChannelParams& usa = f.document.Usa();
    const int from = Fixture::FirstEnabledRun(usa, 4);
    // The paste target lies two rows below the copied block, in the second file.
    const int to = from + 2;
    // Simplex everywhere, so that no target's duplex permission is in question.
    for (int i = from; i < from + 4; ++i) {
        usa.SetValue(i, usa.Layout().index.duplex, 0);
    }
    // The second file is saved first, with the original names.
    const QString second = f.dir.Path(QStringLiteral("second.L46"));
    f.prompt.SetNextFileName(second);
    f.Command(HCommandId::kFileSaveAs)->trigger();
    const std::string secondName = usa.GetNameText(from);
    usa.SetText(from, HChannelData::kNameText, "HARBOUR");
    usa.SetText(from + 1, HChannelData::kNameText, "BRIDGE");
    usa.SetValue(from + 1, usa.Layout().index.firstPower, 2);
    const QString first = f.dir.Path(QStringLiteral("first.L46"));
    f.prompt.SetNextFileName(first);
    // The renamed rows are saved as the first file, which the copy is then taken from.
    f.Command(HCommandId::kFileSaveAs)->trigger();

    HChannelsView* page = f.Grid(HPageId::kUsa);
    f.frame->SwitchPage(HPageId::kUsa);
    Fixture::SelectRows(page, {from, from + 1});
    page->Grid()->setFocus();
    QTest::keyClick(page->Grid(), Qt::Key_C, Qt::ControlModifier);

    f.prompt.SetNextFileName(second);
    f.Command(HCommandId::kFileOpen)->trigger();
    // After Open the document is the second file, with the original name at `from`.
    QCOMPARE(QString::fromStdString(f.document.CurrentFilePath()), second);
    QCOMPARE(f.document.Usa().GetNameText(from), secondName);
    page = f.Grid(HPageId::kUsa);
    f.frame->SwitchPage(HPageId::kUsa);
    Fixture::SelectRows(page, {to});
    page->Grid()->setFocus();
    // The clipboard's rows outlive the document they were copied from.
    QTest::keyClick(page->Grid(), Qt::Key_V, Qt::ControlModifier);
    QVERIFY(f.prompt.Messages().isEmpty());
    // Ctrl+S saves to the second file and clears the modified flag.
    QTest::keyClick(page->Grid(), Qt::Key_S, Qt::ControlModifier);
    QVERIFY(!f.document.IsModified());

    HTestDirectory elsewhere;
    CPL46Doc saved(f.bridge, elsewhere.Root());
    QVERIFY(saved.LoadFile(second.toStdString()));
    QCOMPARE(saved.Usa().GetNameText(to), std::string("HARBOUR"));
    QCOMPARE(saved.Usa().GetNameText(to + 1), std::string("BRIDGE"));
    // A first power slot of 2 reads back as "Power Up".
    QCOMPARE(saved.Usa().GetPowerText(to + 1), std::string("Power Up"));
    // The rows copied from stay as the second file had them.
    QCOMPARE(saved.Usa().GetNameText(from), secondName);
}

void HChannelGridEditingTest::undoAndRedoAcrossAPageSwitch() {
    Fixture f;
    const int channel = 5;
    const std::string original = f.document.Usa().GetNameText(channel);
    // kFirstUsaChannel + channel is the page id of the individual page for USA index 5.
    FramePart<HLeftTreeView>(*f.frame)->SelectPage(HPageId::kFirstUsaChannel + channel);
    auto* page =
        static_cast<HChannelIndividualView*>(FramePage(*f.frame, HPageKind::ChannelIndividual));
    // SetRawText fills the box without committing; the commit comes from leaving the page.
    page->NameEdit()->SetRawText("LIGHTHOUSE");
    // Leaving the page commits the edit and makes it one step.
    FramePart<HLeftTreeView>(*f.frame)->SelectPage(HPageId::kCommonSetup);
    QCOMPARE(f.document.Usa().GetNameText(channel), std::string("LIGHTHOUSE"));
    QAction* undo = f.Command(HCommandId::kEditUndo);
    QAction* redo = f.Command(HCommandId::kEditRedo);
    QVERIFY(undo->isEnabled());
    QVERIFY2(undo->text().startsWith(QStringLiteral("&Undo Edit ")), qPrintable(undo->text()));

    undo->trigger();
    QCOMPARE(f.document.Usa().GetNameText(channel), original);
    // The name edit was the only step, so after undoing it nothing is left to undo.
    QVERIFY(!undo->isEnabled());
    QVERIFY(redo->isEnabled());
    // The shown page stays and the channel page shows the restored name.
    QCOMPARE(FramePart<HLeftTreeView>(*f.frame)->SelectedPageId(), HPageId::kCommonSetup);
    // Selecting the channel page again must show the restored name.
    FramePart<HLeftTreeView>(*f.frame)->SelectPage(HPageId::kFirstUsaChannel + channel);
    QCOMPARE(page->NameEdit()->GetRawText(), original);

    redo->trigger();
    QCOMPARE(f.document.Usa().GetNameText(channel), std::string("LIGHTHOUSE"));
    QCOMPARE(page->NameEdit()->GetRawText(), std::string("LIGHTHOUSE"));
    QVERIFY(undo->isEnabled());
    QVERIFY(!redo->isEnabled());
}

void HChannelGridEditingTest::historyStartsAfreshWhenTheDocumentIsReplaced_data() {
    QTest::addColumn<int>("command");
    // New, a product-type switch and Open each replace the document and must empty the undo
    // history.
    QTest::newRow("New") << HCommandId::kFileNew;
    QTest::newRow("Product Type") << HCommandId::kProductKH250S;
    QTest::newRow("Open") << HCommandId::kFileOpen;
}

void HChannelGridEditingTest::historyStartsAfreshWhenTheDocumentIsReplaced() {
    QFETCH(int, command);
    Fixture f;
    if (command == HCommandId::kFileOpen) {
        // For Open, a radio image is written to a file and its path queued for the file dialog.
        const QString path = f.dir.Path(QStringLiteral("saved.L46"));
        QVERIFY(WriteDataFile(path, RadioImage(KH350S)));
        f.prompt.SetNextFileName(path);
    }
    HChannelsView* page = f.Grid(HPageId::kUsa);
    Fixture::SelectRows(page, {Fixture::Enabled(f.document.Usa()).front()});
    const bool scanned = f.document.Usa().GetScanText(page->SelectedChannels().front()) == "SCAN";
    // Toggling the scan setting of the first enabled channel makes an undoable edit.
    MenuAction(page->ContextMenu(), {"Scan Memory", scanned ? "SKIP" : "SCAN"})->trigger();
    QVERIFY(f.Command(HCommandId::kEditUndo)->isEnabled());
    // Answering No to the save-changes question replaces the document without saving.
    f.prompt.SetNextAnswer(HUserPrompt::Answer::No);
    f.Command(command)->trigger();
    QVERIFY(f.prompt.Messages().isEmpty());
    // The save-changes question must be asked exactly once.
    QCOMPARE(f.prompt.SaveChangesAsked(), 1);
    QVERIFY(!f.Command(HCommandId::kEditUndo)->isEnabled());
    QVERIFY(!f.Command(HCommandId::kEditRedo)->isEnabled());
}

void HChannelGridEditingTest::radioImageCellChangesOnlyWhenEdited_data() {
    QTest::addColumn<int>("edit");
    for (int k = 0; k < static_cast<int>(std::size(kCellEdits)); ++k) {
        QTest::newRow(kCellEdits[k].name) << k;
    }
}

// On an image read from a radio, a cell left as its editor showed it changes
// nothing, and an edited cell changes its own field only.
void HChannelGridEditingTest::radioImageCellChangesOnlyWhenEdited() {
    QFETCH(int, edit);
    const CellEdit& e = kCellEdits[edit];
    Fixture f;
    // OpenImage loads an image built as read from a radio.
    QVERIFY(f.OpenImage(RadioImage(KH350S)));
    HTestDirectory elsewhere;
    // A second document loaded from the same file; the rules apply the edit there, so the file
    // saved from the grid must match it byte for byte.
    CPL46Doc expected(f.bridge, elsewhere.Root());
    QVERIFY(expected.LoadFile(f.document.CurrentFilePath()));
    const HImageBytes unedited = SavedImage(expected);
    if (e.apply != nullptr) {
        HChannelRules rules(*expected.Canada().GetChannel(kRadioChannel), KH350S);
        QCOMPARE(e.apply(rules), Refusal::None);
        // The edit must really change the expected image, or a grid that ignored it would also
        // pass.
        QVERIFY(SavedImage(expected) != unedited);
    }

    HChannelGrid* grid = f.Grid(HPageId::kCanada)->Grid();
    grid->setFocus();
    SetCurrentCell(grid, kRadioChannel, e.column);
    QTest::keyClick(grid, Qt::Key_F2);
    QWidget* editor = QApplication::focusWidget();
    QVERIFY(editor != grid && grid->isAncestorOf(editor));
    // For rows left as shown nothing is typed; the editor is opened and left with Tab.
    QTest::keyClicks(editor, QString::fromLatin1(e.typed));
    QTest::keyClick(editor, Qt::Key_Tab);
    QVERIFY(f.prompt.Messages().isEmpty());
    // Undo and the modified flag are set only when the cell was really edited.
    QCOMPARE(f.Command(HCommandId::kEditUndo)->isEnabled(), e.apply != nullptr);
    QCOMPARE(f.document.IsModified(), e.apply != nullptr);

    const QString path = f.dir.Path(QStringLiteral("saved.L46"));
    f.prompt.SetNextFileName(path);
    f.Command(HCommandId::kFileSaveAs)->trigger();
    CPL46Doc saved(f.bridge, elsewhere.Root());
    QVERIFY(saved.LoadFile(path.toStdString()));
    // FirstDifference returns empty text when the two images are identical.
    const QString difference = FirstDifference(saved.Image(), SavedImage(expected));
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

// The grid, the channel page and the saved file show one receive frequency.
void HChannelGridEditingTest::receiveCellOfASimplexExpChannelAgreesWithThePageAndTheFile() {
    Fixture f;
    HEXPChannelParams& exp = f.document.Exp();
    const HChannelRowIndex& rows = exp.Layout().index;
    exp.SetValue(0, rows.used, 1);
    // A simplex channel with TX and RX both at 163.575 MHz.
    exp.SetValue(0, rows.duplex, 0);
    exp.SetValue(0, rows.txFrequency, 163'575'000);
    exp.SetValue(0, rows.rxFrequency, 163'575'000);
    f.SetGroupInUse(HAvailableChannelParams::kEXPEnable, true);
    f.frame->UpdateAllViews();
    HChannelGrid* grid = f.Grid(HPageId::kExpChannel)->Grid();
    // Column 6 shows the duplex setting and column 2 the RX frequency.
    QCOMPARE(CellText(grid, 0, 6), QStringLiteral("Simplex"));
    QCOMPARE(CellText(grid, 0, 2), QStringLiteral("163.575"));
    grid->setFocus();
    SetCurrentCell(grid, 0, 2);
    QTest::keyClick(grid, Qt::Key_F2);
    auto* box = qobject_cast<HChannelEdit*>(QApplication::focusWidget());
    QVERIFY(box != nullptr);
    box->selectAll();
    // The RX cell is edited to 157.000.
    QTest::keyClicks(box, QStringLiteral("157.000"));
    QTest::keyClick(box, Qt::Key_Return);

    QTRY_COMPARE(CellText(grid, 0, 2), QStringLiteral("157.000"));
    // Editing RX on a simplex channel leaves TX, in column 3, at 163.575.
    QCOMPARE(CellText(grid, 0, 3), QStringLiteral("163.575"));
    // The undo text names the field and the channel number as shown.
    QCOMPARE(f.Command(HCommandId::kEditUndo)->text(),
             QStringLiteral("&Undo Edit RX Freq of Channel 001"));
    FramePart<HLeftTreeView>(*f.frame)->SelectPage(HPageId::kFirstExpChannel);
    auto* page =
        static_cast<HChannelIndividualView*>(FramePage(*f.frame, HPageKind::ChannelIndividual));
    // The channel page must show the same two frequencies as the grid.
    QCOMPARE(page->RxEdit()->text(), QStringLiteral("157.000"));
    QCOMPARE(page->TxEdit()->text(), QStringLiteral("163.575"));

    const std::unique_ptr<CPL46Doc> saved = f.SaveAndReopen(QStringLiteral("rx.L46"));
    QVERIFY(saved != nullptr);
    QCOMPARE(saved->Exp().GetValue(0, rows.rxFrequency), 157'000'000);
    // The saved file holds the same two frequencies in Hz.
    QCOMPARE(saved->Exp().GetValue(0, rows.txFrequency), 163'575'000);
}

void HChannelGridEditingTest::f2OnAFixedCellSaysWhyInTheStatusBar_data() {
    QTest::addColumn<int>("channel");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("line");
    // USA index 20 is channel 16, index 5 channel 04, disabled.
    QTest::newRow("frequency of a standard group")
        << 20 << 3 << "CH 16's TX Freq is fixed in the USA group.";
    QTest::newRow("scramble code of channel 16")
        << 20 << 5 << "CH 16's Scramble Code cannot be changed: fixed on this channel.";
    QTest::newRow("name of a disabled channel")
        << 5 << 1
        << "CH 04's Channel Name cannot be changed: the channel is not used. Tick its CH "
           "Enable box first.";
}

void HChannelGridEditingTest::f2OnAFixedCellSaysWhyInTheStatusBar() {
    QFETCH(int, channel);
    QFETCH(int, column);
    QFETCH(QString, line);
    Fixture f;
    HChannelGrid* grid = f.Grid(HPageId::kUsa)->Grid();
    const HFrameStatusBar* status = FramePart<HFrameStatusBar>(*f.frame);
    grid->setFocus();
    SetCurrentCell(grid, channel, column);
    QTest::keyClick(grid, Qt::Key_F2);
    // F2 on a fixed cell opens nothing; focus stays on the grid and the status bar says why.
    QCOMPARE(QApplication::focusWidget(), grid);
    QCOMPARE(status->ShownPrompt(), line);
    // Moving on clears it.
    QTest::keyClick(grid, Qt::Key_Down);
    QCOMPARE(status->ShownPrompt(), HFrameStatusBar::kIdlePrompt);
}

void HChannelGridEditingTest::droppedCharactersAreNamedInTheStatusBar_data() {
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");
    QTest::addColumn<QString>("line");
    // In the name row "#" and "é" are dropped and the letters raised, leaving "TG"; each line is
    // only a prefix of the full prompt.
    QTest::newRow("name") << 1 << QStringLiteral("t#\u00e9g") << "TG"
                          << QStringLiteral("\"\u00e9\" not taken: Channel Name takes at most 12 "
                                            "characters: letters, digits, space and");
    QTest::newRow("number") << 0 << "7b"
                            << "7"
                            << "\"b\" not taken: Channel No. takes at most 3 characters: "
                               "digits and A.";
    QTest::newRow("frequency") << 3 << "157x"
                               << "157"
                               << "\"x\" not taken: TX Freq takes a frequency in MHz";
}

// The typed characters a box drops are named, with what the box takes.
void HChannelGridEditingTest::droppedCharactersAreNamedInTheStatusBar() {
    QFETCH(int, column);
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    QFETCH(QString, line);
    Fixture f;
    // EXP channel 0 is made used and the group switched on, so its cells can be edited.
    f.document.Exp().SetValue(0, f.document.Exp().Layout().index.used, 1);
    f.SetGroupInUse(HAvailableChannelParams::kEXPEnable, true);
    f.frame->UpdateAllViews();
    HChannelGrid* grid = f.Grid(HPageId::kExpChannel)->Grid();
    grid->setFocus();
    SetCurrentCell(grid, 0, column);
    QTest::keyClick(grid, Qt::Key_F2);
    auto* box = qobject_cast<HChannelEdit*>(QApplication::focusWidget());
    QVERIFY(box != nullptr);
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Backspace);
    for (const QChar ch : typed) {
        // Keys beyond ASCII, as a keyboard with them sends them.
        QTest::sendKeyEvent(QTest::Click, box, static_cast<Qt::Key>(ch.toUpper().unicode()),
                            QString(ch), Qt::NoModifier);
    }
    // The box keeps only the characters its filter accepts.
    QCOMPARE(box->text(), kept);
    const QString shown = FramePart<HFrameStatusBar>(*f.frame)->ShownPrompt();
    QVERIFY2(shown.startsWith(line), qPrintable(shown));
    // Escape closes the editor without committing.
    QTest::keyClick(box, Qt::Key_Escape);
}

QTEST_MAIN(HChannelGridEditingTest)
#include "HChannelGridEditingTest.moc"
