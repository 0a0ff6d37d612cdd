/*
 * Drives a fully built main window through HFrameFixture and checks its commands from the outside.
 * Each test builds a fresh fixture and reaches the window's parts through FramePart. It then
 * triggers actions, sends keys or emits menu signals the way a user would. Menu rows are
 * table-driven: each action's text, shortcut, status prompt and tooltip is compared, and the
 * action must sit in the named top-level menu. Help tests judge only the HHelpViewer that a
 * command or F1 leaves behind, by its current page, visibility, title and geometry. The modal
 * dialog is inspected from a zero-delay timer, because triggering its command blocks until it
 * closes.
 */
#include "shell/HFrameCommands.h"

#include "HFrameFixture.h"
#include "HFramePart.h"
#include "controls/HCodeEdit.h"
#include "navigation/HPageId.h"
#include "pages/HSameCodeView.h"
#include "prompt/HScreenFit.h"
#include "shell/HCommandId.h"
#include "shell/HFrameStatusBar.h"
#include "shell/HHelpViewer.h"
#include "shell/HLeftTreeView.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFileInfo>
#include <QKeySequence>
#include <QLineEdit>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QToolBar>

// The main window's commands: menus, toolbar, status bar prompts and clock,
// and the help and configuration commands.
class HFrameCommandsTest : public QObject {
    Q_OBJECT

  private slots:
    void menuCommands_data();
    void menuCommands();
    void eachMenuLetterReachesOneItem();
    void toolbarButtons();
    void statusBarPromptsAndClock();
    void statusBarShowsTheProductType();
    void clockText_data();
    void clockText();
    void helpCommandsOpenTheirTopics_data();
    void helpCommandsOpenTheirTopics();
    void helpFilterOfTheFrame_data();
    void helpFilterOfTheFrame();
    void helpClosesOnItsKeysAndFitsTheScreen_data();
    void helpClosesOnItsKeysAndFitsTheScreen();
    void editCopyAndPasteActOnTheFocusedTextBox();
    void f1OnHighlightedMenuItem_data();
    void f1OnHighlightedMenuItem();
    void f1OpensTheHelpOfTheShownPage_data();
    void f1OpensTheHelpOfTheShownPage();
    void configureOpensTheDialogModally();
};

// Menus are named by their text with the ampersand, because menuCommands finds them by
// QAction::text. Rows without a shortcut expect an empty string. Only New, Open, Save and Print,
// the commands that also have toolbar buttons, expect a tooltip of the form "Name: prompt
// (shortcut)". Every other row expects the bare name, even Undo and Redo, which have shortcuts.
// Product type rows expect no status prompt.
void HFrameCommandsTest::menuCommands_data() {
    QTest::addColumn<QString>("menu");
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shortcut");
    QTest::addColumn<QString>("prompt");
    QTest::addColumn<QString>("tip");
    using namespace HCommandId;
    // Plain C strings keep the table short. They become QString only when streamed into a row
    // below, where the columns are typed QString.
    const struct {
        const char* menu;
        int id;
        const char* text;
        const char* shortcut;
        const char* prompt;
        const char* tip;
    } rows[] = {
        {"&File", kFileNew, "&New", "Ctrl+N", "Create a new document",
         "New: Create a new document (Ctrl+N)"},
        {"&File", kFileOpen, "&Open...", "Ctrl+O", "Open an existing document",
         "Open: Open an existing document (Ctrl+O)"},
        {"&File", kFileSave, "&Save", "Ctrl+S", "Save the active document",
         "Save: Save the active document (Ctrl+S)"},
        {"&File", kFileSaveAs, "Save &As...", "", "Save the active document with a new name",
         "Save As"},
        {"&File", kFileExportCsv, "&Export CSV...", "", "Write every channel into a CSV file",
         "Export CSV"},
        {"&File", kFileImportCsv, "&Import CSV...", "", "Apply the channels of a CSV file",
         "Import CSV"},
        {"&File", kFileCompareWith, "Co&mpare With...", "",
         "List the settings in which a data file differs", "Compare With"},
        {"&File", kFilePrint, "&Print...", "Ctrl+P", "Print the active document",
         "Print: Print the active document (Ctrl+P)"},
        {"&File", kFilePrintPreview, "Print Pre&view", "", "Display full pages", "Print Preview"},
        {"&File", kFilePrintSetup, "P&rint Setup...", "", "Change the printer and printing options",
         "Print Setup"},
        {"&File", kConfigure, "&Configure", "", "Configure PL46", "Configure"},
        {"&File", kExit, "E&xit", "", "Quit the application; prompts to save documents", "Exit"},
        {"&Edit", kEditUndo, "&Undo", "Ctrl+Z", "Undo the last action", "Undo"},
        {"&Edit", kEditRedo, "&Redo", "Ctrl+Y", "Redo the previously undone action", "Redo"},
        {"&Radio", kUpload, "&Upload", "", "Read data from radio", "Upload"},
        {"&Radio", kDownload, "&Download", "", "Program radio with data", "Download"},
        {"&Radio", kRadioCompare, "&Compare With Radio", "",
         "List the settings in which the radio differs", "Compare With Radio"},
        {"&Product Type", kProductKH250S, "KH&250S", "", "", "KH250S"},
        {"&Product Type", kProductKH350S, "KH&350S", "", "", "KH350S"},
        {"&Help", kHelpTopics, "&Help Topics", "", "List Help topics", "Help Topics"},
        {"&Help", kGetStarted, "&Get Started", "", "Overview features and options on PL46",
         "Get Started"},
        {"&Help", kAbout, "&About PL46...", "", "Information on PL46", "About PL46..."},
    };
    for (const auto& row : rows) {
        // The item text, ampersand included, is the row name in the test output.
        QTest::newRow(row.text) << row.menu << row.id << row.text << row.shortcut << row.prompt
                                << row.tip;
    }
}

void HFrameCommandsTest::menuCommands() {
    QFETCH(QString, menu);
    QFETCH(int, id);
    QFETCH(QString, text);
    QFETCH(QString, shortcut);
    QFETCH(QString, prompt);
    QFETCH(QString, tip);
    // A fresh fixture per row, so no row sees another row's window.
    HFrameFixture f;
    QAction* action = FramePart<HFrameCommands>(*f.frame)->Action(id);
    QVERIFY(action != nullptr);
    QCOMPARE(action->text(), text);
    // An action with no shortcut gives an empty string here, which matches the rows with "".
    QCOMPARE(action->shortcut().toString(), shortcut);
    QCOMPARE(action->statusTip(), prompt);
    QCOMPARE(action->toolTip(), tip);
    QMenu* owner = nullptr;
    // The owning menu is found by scanning the menu bar's top-level actions for the row's text. If
    // two had the same text, the last one would win.
    for (QAction* top : f.frame->menuBar()->actions()) {
        if (top->text() == menu) {
            owner = top->menu();
        }
    }
    QVERIFY(owner != nullptr);
    // This checks direct membership only, so an item placed in a submenu of the named menu would
    // fail.
    QVERIFY(owner->actions().contains(action));
}

namespace {

// Alt and a letter of a menu item that another item of the same menu shares
// only moves between the two; each letter must reach its own item.
void CheckMenuLetters(const QList<QAction*>& items, const QString& where) {
    // Maps each letter already used at this menu level to the item text holding it, so a clash can
    // name both items.
    QMap<QKeySequence, QString> taken;
    for (const QAction* item : items) {
        // Separators and hidden items cannot be reached by a letter, so they take no part in the
        // check.
        if (item->isSeparator() || !item->isVisible()) {
            continue;
        }
        // QKeySequence::mnemonic turns the ampersand letter into an Alt sequence, e.g. "E&xit"
        // gives Alt+X. Text with no ampersand gives an empty sequence, which is skipped.
        const QKeySequence letter = QKeySequence::mnemonic(item->text());
        if (!letter.isEmpty()) {
            // A failing QVERIFY2 returns from this call only. The test is still marked failed, and
            // the caller's loop over other menus carries on.
            QVERIFY2(!taken.contains(letter),
                     qPrintable(where + QStringLiteral(": ") + item->text() +
                                QStringLiteral(" and ") + taken[letter]));
            taken.insert(letter, item->text());
        }
        if (item->menu() != nullptr) {
            // Recurses with a fresh map, because letters need to be unique only within one menu.
            // The submenu's own text labels its failures.
            CheckMenuLetters(item->menu()->actions(), item->text());
        }
    }
}

} // namespace

void HFrameCommandsTest::eachMenuLetterReachesOneItem() {
    // A KH350S on its USA channel table, so that the grid's commands are in the Edit menu.
    HFrameFixture f(false, KH350S);
    FramePart<HLeftTreeView>(*f.frame)->SelectPage(HPageId::kUsa);
    // The menu bar's own items are checked against each other first, then each menu's items as the
    // recursion reaches them.
    CheckMenuLetters(f.frame->menuBar()->actions(), QStringLiteral("menu bar"));
}

void HFrameCommandsTest::toolbarButtons() {
    HFrameFixture f;
    QStringList tips;
    for (QAction* action : FramePart<HFrameCommands>(*f.frame)->ToolBar()->actions()) {
        // Separators are recorded as "|", so the expected list pins the grouping as well as the
        // order of the buttons.
        tips << (action->isSeparator() ? QStringLiteral("|") : action->toolTip());
    }
    // Each tip says what the button does, not only its name.
    QCOMPARE(tips, (QStringList{"New: Create a new document (Ctrl+N)",
                                "Open: Open an existing document (Ctrl+O)", "|",
                                "Save: Save the active document (Ctrl+S)", "|",
                                "Print: Print the active document (Ctrl+P)", "|",
                                "Upload: Read data from radio", "Download: Program radio with data",
                                "|", "Help Topics: List Help topics"}));
    // The menu's kUpload row expects the tooltip "Upload", while the toolbar's Upload shows the
    // prompt in its tooltip. So the button is a separate action, and it must still share the
    // menu's status prompt and carry an icon.
    QCOMPARE(FramePart<HFrameCommands>(*f.frame)->Action(HCommandId::kToolUpload)->statusTip(),
             QStringLiteral("Read data from radio"));
    QVERIFY(!FramePart<HFrameCommands>(*f.frame)->Action(HCommandId::kToolUpload)->icon().isNull());
}

void HFrameCommandsTest::statusBarPromptsAndClock() {
    HFrameFixture f;
    HFrameStatusBar* bar = FramePart<HFrameStatusBar>(*f.frame);
    // With no message posted, the bar shows its idle prompt.
    QCOMPARE(bar->ShownPrompt(), QStringLiteral("F1 for Help   F10 for Menus"));
    // showStatusText sends the action's status tip to the frame, as hovering a menu item does, and
    // the bar shows it instead of the idle prompt.
    FramePart<HFrameCommands>(*f.frame)
        ->Action(HCommandId::kFileOpen)
        ->showStatusText(f.frame.get());
    QCOMPARE(bar->ShownPrompt(), QStringLiteral("Open an existing document"));
    // Clearing the message must bring the idle prompt back, not leave the pane empty.
    bar->clearMessage();
    QCOMPARE(bar->ShownPrompt(), QStringLiteral("F1 for Help   F10 for Menus"));
    // The clock pane shows the time as soon as the window exists.
    const QString before = HFrameStatusBar::ClockText(QTime::currentTime());
    const QString shown = bar->ShownClock();
    const QString after = HFrameStatusBar::ClockText(QTime::currentTime());
    QVERIFY2(shown == before || shown == after, qPrintable(shown));
}

void HFrameCommandsTest::statusBarShowsTheProductType() {
    HFrameFixture f;
    HFrameStatusBar* bar = FramePart<HFrameStatusBar>(*f.frame);
    QCOMPARE(bar->ShownProductType(), QStringLiteral("KH250S"));
    // Switching the product type puts a question through the fixture's prompt. With No queued, the
    // test does not wait on it, and the switch still takes place, so the bar follows it.
    f.prompt.SetNextAnswer(HUserPrompt::Answer::No);
    FramePart<HFrameCommands>(*f.frame)->Action(HCommandId::kProductKH350S)->trigger();
    QCOMPARE(bar->ShownProductType(), QStringLiteral("KH350S"));
}

// Hours have no leading zero, and the text always begins with a space, even for two-digit hours.
// Seconds are dropped, not rounded, so 9:05:59 gives " 9:05" and 23:59:59 gives " 23:59".
void HFrameCommandsTest::clockText_data() {
    QTest::addColumn<QTime>("time");
    QTest::addColumn<QString>("text");
    QTest::newRow("midnight") << QTime(0, 0) << " 0:00";
    QTest::newRow("morning") << QTime(9, 5, 59) << " 9:05";
    QTest::newRow("afternoon") << QTime(13, 47) << " 13:47";
    QTest::newRow("last minute") << QTime(23, 59, 59) << " 23:59";
}

void HFrameCommandsTest::clockText() {
    QFETCH(QTime, time);
    QFETCH(QString, text);
    QCOMPARE(HFrameStatusBar::ClockText(time), text);
}

void HFrameCommandsTest::helpCommandsOpenTheirTopics_data() {
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("page");
    // The menu command and the toolbar command for Help Topics must open the same contents page.
    QTest::newRow("Help Topics") << HCommandId::kHelpTopics << "index.html";
    QTest::newRow("toolbar Help Topics") << HCommandId::kToolHelpTopics << "index.html";
    QTest::newRow("Get Started") << HCommandId::kGetStarted << "getting-started.html";
    QTest::newRow("Common Problems") << HCommandId::kCommonProblems << "common-problems.html";
}

void HFrameCommandsTest::helpCommandsOpenTheirTopics() {
    QFETCH(int, id);
    QFETCH(QString, page);
    HFrameFixture f;
    FramePart<HFrameCommands>(*f.frame)->Action(id)->trigger();
    // The viewer must exist, be shown, and hold the row's page after the single trigger.
    QVERIFY(FramePart<HHelpViewer>(*f.frame) != nullptr);
    QVERIFY(FramePart<HHelpViewer>(*f.frame)->isVisible());
    QCOMPARE(FramePart<HHelpViewer>(*f.frame)->CurrentPage(), page);
}

// The topic rows differ only in their context number. Some numbers open a page, and the others are
// refused by the frame's WinHelp, which returns false. A contents request passes and opens
// index.html.
void HFrameCommandsTest::helpFilterOfTheFrame_data() {
    QTest::addColumn<bool>("contents");
    QTest::addColumn<int>("context");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<QString>("page");
    QTest::newRow("get started") << false << 98376 << true << "getting-started.html";
    QTest::newRow("common problems") << false << 98377 << true << "common-problems.html";
    QTest::newRow("configuration is dropped") << false << 98386 << false << "";
    QTest::newRow("help topics context is dropped") << false << 123203 << false << "";
    QTest::newRow("frame context help is dropped") << false << 0x20080 << false << "";
    QTest::newRow("contents pass") << true << 0 << true << "index.html";
}

void HFrameCommandsTest::helpFilterOfTheFrame() {
    QFETCH(bool, contents);
    QFETCH(int, context);
    QFETCH(bool, shown);
    QFETCH(QString, page);
    HFrameFixture f;
    // Contents and Topic build the two kinds of request. The context number is passed to Contents
    // as well, and it is 0 in the only contents row.
    const HHelpRequest request =
        contents ? HHelpRequest::Contents(context) : HHelpRequest::Topic(context);
    // WinHelp's result must say whether the request was shown.
    QCOMPARE(f.frame->WinHelp(request), shown);
    if (shown) {
        QCOMPARE(FramePart<HHelpViewer>(*f.frame)->CurrentPage(), page);
    } else {
        // A refused request may leave no viewer at all or a hidden one; either one passes.
        QVERIFY(f.frame->findChild<HHelpViewer*>() == nullptr ||
                !f.frame->findChild<HHelpViewer*>()->isVisible());
    }
}

// An empty page means F1 on that item must open no help. This holds for About and Help Topics,
// unlike Get Started and Common Problems.
void HFrameCommandsTest::f1OnHighlightedMenuItem_data() {
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("page");
    QTest::newRow("Get Started") << HCommandId::kGetStarted << "getting-started.html";
    QTest::newRow("Common Problems") << HCommandId::kCommonProblems << "common-problems.html";
    QTest::newRow("About") << HCommandId::kAbout << "";
    QTest::newRow("Help Topics") << HCommandId::kHelpTopics << "";
}

void HFrameCommandsTest::f1OnHighlightedMenuItem() {
    QFETCH(int, id);
    QFETCH(QString, page);
    HFrameFixture f;
    // The frame is shown and exposed before the menu pops up over it, so the popup has a place on
    // screen and can take the key.
    f.frame->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.frame.get()));
    QMenu* help = FramePart<HFrameCommands>(*f.frame)->HelpMenu();
    help->popup(f.frame->mapToGlobal(QPoint(10, 10)));
    QVERIFY(QTest::qWaitForWindowExposed(help));
    // Highlights the row's item as hovering would, so the F1 that follows applies to that item.
    help->setActiveAction(FramePart<HFrameCommands>(*f.frame)->Action(id));
    QTest::keyClick(help, Qt::Key_F1);
    if (page.isEmpty()) {
        QVERIFY(f.frame->findChild<HHelpViewer*>() == nullptr ||
                !f.frame->findChild<HHelpViewer*>()->isVisible());
    } else {
        QVERIFY(FramePart<HHelpViewer>(*f.frame) != nullptr);
        QCOMPARE(FramePart<HHelpViewer>(*f.frame)->CurrentPage(), page);
    }
    // Closes the popup so it does not stay open past the test.
    help->close();
}

// Both channel tables share one help page. The channel row uses the sixth USA channel,
// kFirstUsaChannel + 5.
void HFrameCommandsTest::f1OpensTheHelpOfTheShownPage_data() {
    QTest::addColumn<int>("pageId");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("title");
    using namespace HPageId;
    QTest::newRow("General") << kGeneral << "page-general.html"
                             << "General";
    QTest::newRow("Available CH Group Setup") << kAvailableSetup << "page-channel-groups.html"
                                              << "Available CH Group Setup";
    QTest::newRow("Common Setup") << kCommonSetup << "page-common.html"
                                  << "Common Setup";
    QTest::newRow("DSC Setup") << kDscSetup << "page-dsc.html"
                               << "DSC Setup";
    QTest::newRow("ATIS Setup") << kAtisSetup << "page-atis.html"
                                << "ATIS Setup";
    QTest::newRow("SAME Setup") << kSameSetup << "page-same.html"
                                << "SAME Setup";
    QTest::newRow("USA table") << kUsa << "page-channel-table.html"
                               << "Channel Table";
    QTest::newRow("INTL table") << kIntl << "page-channel-table.html"
                                << "Channel Table";
    QTest::newRow("one channel") << kFirstUsaChannel + 5 << "page-channel.html"
                                 << "Channel";
    QTest::newRow("Weather") << kWeather << "page-weather.html"
                             << "Weather";
}

void HFrameCommandsTest::f1OpensTheHelpOfTheShownPage() {
    QFETCH(int, pageId);
    QFETCH(QString, page);
    QFETCH(QString, title);
    HFrameFixture f(false, KH350S);
    f.ShowActive();
    HLeftTreeView* tree = FramePart<HLeftTreeView>(*f.frame);
    // Another page's help first: the same window then turns to this page's.
    const int other = pageId == HPageId::kCommonSetup ? HPageId::kDscSetup : HPageId::kCommonSetup;
    for (const int shown : {other, pageId}) {
        tree->SelectPage(shown);
        // Confirms the selection before F1, so a failure here points at the tree rather than at
        // the help.
        QCOMPARE(tree->SelectedPageId(), shown);
        // F1 goes to the tree while it has focus, as it would when a user presses it.
        tree->setFocus();
        QTest::keyClick(tree, Qt::Key_F1);
    }
    HHelpViewer* viewer = FramePart<HHelpViewer>(*f.frame);
    QCOMPARE(viewer->CurrentPage(), page);
    QVERIFY(viewer->isWindow() && viewer->isVisible());
    // Activation of the viewer arrives asynchronously, so the active window is polled until it
    // matches or the time limit runs out.
    QTRY_COMPARE(QApplication::activeWindow(), viewer);
    // The title is a fixed prefix followed by the row's page title, e.g. the General row expects
    // "... - General".
    QCOMPARE(viewer->windowTitle(), QStringLiteral("PL46Win Help - ") + title);
    // The page is the one shipped with the program, not a made-up one.
    QVERIFY(
        QFileInfo::exists(QApplication::applicationDirPath() + QStringLiteral("/help/") + page));
    // A page the viewer could not load would show a "not found" text instead of the page.
    QVERIFY(
        !viewer->findChild<QTextBrowser*>()->toPlainText().contains(QStringLiteral("not found")));
}

void HFrameCommandsTest::helpClosesOnItsKeysAndFitsTheScreen_data() {
    QTest::addColumn<QKeySequence>("keys");
    QTest::newRow("Esc") << QKeySequence(Qt::Key_Escape);
    QTest::newRow("Ctrl+W") << QKeySequence(Qt::CTRL | Qt::Key_W);
}

void HFrameCommandsTest::helpClosesOnItsKeysAndFitsTheScreen() {
    QFETCH(QKeySequence, keys);
    HFrameFixture f;
    f.ShowActive();
    FramePart<HFrameCommands>(*f.frame)->Action(HCommandId::kHelpTopics)->trigger();
    auto* help = FramePart<HHelpViewer>(*f.frame);
    QVERIFY(QTest::qWaitForWindowActive(help));
    // Wholly on the screen, with room for its frame, at any scale.
    const QRect room = help->screen()->availableGeometry();
    // The size is grown by HScreenFit::kFrameRoom, so the window decoration must fit as well. On
    // failure the message gives the window's position and size.
    QVERIFY2(room.contains(QRect(help->pos(), help->size() + HScreenFit::kFrameRoom)),
             qPrintable(QStringLiteral("%1,%2 %3x%4")
                            .arg(help->x())
                            .arg(help->y())
                            .arg(help->width())
                            .arg(help->height())));
    // Sent where the keyboard is, the page inside the window.
    QTest::keySequence(help->focusWidget() != nullptr ? help->focusWidget() : help, keys);
    // Either key sequence must hide the viewer.
    QVERIFY(!help->isVisible());
}

void HFrameCommandsTest::editCopyAndPasteActOnTheFocusedTextBox() {
    HFrameFixture f(false, KH350S);
    f.ShowActive();
    FramePart<HLeftTreeView>(*f.frame)->SelectPage(HPageId::kSameSetup);
    // The cast relies on FramePage returning the page of kind SameCode once SAME Setup is
    // selected.
    auto* page = static_cast<HSameCodeView*>(FramePage(*f.frame, HPageKind::SameCode));
    QMenu* edit = FramePart<HFrameCommands>(*f.frame)->EditMenu();
    // Copy and Paste are looked up by object name among the Edit menu's children.
    auto* copy = edit->findChild<QAction*>(QStringLiteral("copyText"));
    auto* paste = edit->findChild<QAction*>(QStringLiteral("pasteText"));
    QVERIFY(copy != nullptr && paste != nullptr);
    QLineEdit* from = page->CodeEdit(0);
    QLineEdit* to = page->CodeEdit(1);
    from->setFocus();
    QTRY_VERIFY(from->hasFocus());
    // Select-all followed by typing replaces whatever the box held, so its text becomes exactly
    // "123456".
    from->selectAll();
    QTest::keyClicks(from, QStringLiteral("123456"));
    // Selected again so that Copy has text to copy.
    from->selectAll();
    // Emitting aboutToShow runs the menu's preparation without opening it. Here Copy and Paste
    // must become visible and enabled because a text box has focus.
    emit edit->aboutToShow();
    QVERIFY(copy->isVisible() && copy->isEnabled());
    copy->trigger();
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("123456"));

    to->setFocus();
    QTRY_VERIFY(to->hasFocus());
    // Pasting over a selection replaces it, so the box ends with exactly the copied text.
    to->selectAll();
    emit edit->aboutToShow();
    QVERIFY(paste->isVisible() && paste->isEnabled());
    paste->trigger();
    QCOMPARE(to->text(), QStringLiteral("123456"));
    // Triggering the menu action must leave the focus in the text box.
    QVERIFY(to->hasFocus());

    // Away from a text box the commands are not offered.
    FramePart<HLeftTreeView>(*f.frame)->setFocus();
    QTRY_VERIFY(FramePart<HLeftTreeView>(*f.frame)->hasFocus());
    emit edit->aboutToShow();
    QVERIFY(!copy->isVisible());
    QVERIFY(!paste->isVisible());
}

void HFrameCommandsTest::configureOpensTheDialogModally() {
    HFrameFixture f;
    // A known port number, so the test can check afterwards that closing the dialog left the
    // settings unchanged.
    f.settings.ComPort = 3;
    QString seen;
    // The dialog runs its own loop; look at it from there and close it.
    QTimer::singleShot(0, f.frame.get(), [&seen] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal != nullptr) {
            seen = modal->windowTitle();
            // close() ends the dialog without accepting it, so the settings must stay as they
            // were.
            modal->close();
        }
    });
    FramePart<HFrameCommands>(*f.frame)->Action(HCommandId::kConfigure)->trigger();
    // seen stays empty if no modal widget was active when the timer fired.
    QCOMPARE(seen, QStringLiteral("Configuration"));
    QCOMPARE(f.settings.ComPort, 3);
}

// QTEST_MAIN creates the application object and runs every private slot, each _data slot first for
// its test.
QTEST_MAIN(HFrameCommandsTest)
#include "HFrameCommandsTest.moc"
