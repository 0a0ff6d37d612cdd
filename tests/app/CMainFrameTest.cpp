/*
 * Drives the main window through HFrameFixture, which records each page's leave and show as text
 * in `events` and names the visible view through Shown. FramePart and FramePage reach the tree,
 * splitter, command set and page views, so the tests can select tree nodes, call SwitchPage or
 * emit the pages' own signals. They then check the order of page events, the tree's nodes and
 * labels, the caption, the minimum size and the F6 focus moves.
 */
#include "shell/CMainFrame.h"

#include "HFrameFixture.h"
#include "HFramePart.h"
#include "RadioImage.h"
#include "controls/HCodeEdit.h"
#include "document/CPL46Doc.h"
#include "log/HLogPrint.h"
#include "navigation/HPageId.h"
#include "pages/HDSCView.h"
#include "pages/HPageView.h"
#include "params/HAvailableChannelParams.h"
#include "params/HChannelParams.h"
#include "params/HDSCParams.h"
#include "params/HINTLChannelParams.h"
#include "prompt/HPromptBridge.h"
#include "settings/HAppSettings.h"
#include "shell/HCommandId.h"
#include "shell/HFrameCommands.h"
#include "shell/HFrameStatusBar.h"
#include "shell/HHelpViewer.h"
#include "shell/HLeftTreeView.h"
#include "shell/HPageSplitter.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTest>
#include <QToolBar>
#include <memory>

// Each slot builds its own fixture, so no frame, document or event list carries over from one test
// to the next.
class CMainFrameTest : public QObject {
    Q_OBJECT

  private slots:
    void pagesExistWithTheirViewNumbers();
    void pageFirstShownAfterAnOpenShowsTheOpenedFile();
    void editMenuListsTheGridsEditsBeforeTheGridWasShown();
    void treeFollowsTheDocument();
    void switchPageTellsPagesInOrder_data();
    void switchPageTellsPagesInOrder();
    void treeSelectionSwitchesPages();
    void pageRequestsReachTreeAndFrame();
    void clearedGroupLeavesShownPage();
    void caption_data();
    void caption();
    void minimumSize();
    void f6MovesTheFocusBetweenTreeAndPage();
};

// The table pairs each page kind with the view number the frame reports and the view's object
// name.
void CMainFrameTest::pagesExistWithTheirViewNumbers() {
    HFrameFixture f;
    const struct {
        HPageKind kind;
        int number;
        const char* name;
    } pages[] = {
        {HPageKind::AvailableCh, 1, "HAvailableChView"},
        {HPageKind::Common, 2, "HCommonView"},
        {HPageKind::DSC, 3, "HDSCView"},
        {HPageKind::ATIS, 4, "HATISView"},
        {HPageKind::SameCode, 5, "HSameCodeView"},
        {HPageKind::WXChannel, 6, "HWXChannelView"},
        {HPageKind::Channels, 7, "HChannelsView"},
        {HPageKind::ChannelIndividual, 8, "HChannelIndividualView"},
        {HPageKind::General, 9, "HGeneralView"},
    };
    for (const auto& page : pages) {
        QCOMPARE(f.frame->ViewNumber(page.kind), page.number);
        QCOMPARE(FramePage(*f.frame, page.kind)->objectName(), QLatin1String(page.name));
    }
    // A fresh frame shows the general view, yet no event is recorded, so `events` holds only
    // switches made after construction.
    QCOMPARE(f.Shown(), QStringLiteral("HGeneralView"));
    QVERIFY(f.events.isEmpty());
}

void CMainFrameTest::pageFirstShownAfterAnOpenShowsTheOpenedFile() {
    // The fixture starts with one radio model's document, and OpenImage then loads the other
    // model's image; `expected` is read from the document after the open.
    HFrameFixture f(false, KH250S, false);
    QVERIFY(f.OpenImage(RadioImage(KH350S)));
    HDSCParams expected;
    expected.Load(f.document.Image());
    // A non-empty identity keeps the final comparison from passing on two empty texts.
    QVERIFY(!expected.GetMMSIText().empty());

    // Selecting the node is what first shows the DSC page, after the open.
    FramePart<HLeftTreeView>(*f.frame)->SelectPage(HPageId::kDscSetup);
    auto* dsc = static_cast<HDSCView*>(FramePage(*f.frame, HPageKind::DSC));
    QCOMPARE(f.Shown(), QStringLiteral("HDSCView"));
    // The KH350S file's identity, open for editing, not the KH250S start-up document's.
    QVERIFY(dsc->MmsiEdit()->isEnabled());
    QCOMPARE(dsc->MmsiEdit()->GetRawText(), expected.GetMMSIText());
}

void CMainFrameTest::editMenuListsTheGridsEditsBeforeTheGridWasShown() {
    HFrameFixture f(false, KH350S, false);
    f.frame->show();
    QMenu* edit = FramePart<HFrameCommands>(*f.frame)->EditMenu();
    // The menu is opened once, as a user would open it, before its actions are looked up by their
    // text.
    edit->popup(f.frame->mapToGlobal(QPoint(0, 0)));
    QAction* power = MenuAction(edit, {"TX Power"});
    edit->close();
    QVERIFY(power != nullptr);
    QVERIFY(MenuAction(edit, {"Paste"}) != nullptr);
    // Nothing to apply them to until a channel table shows.
    QVERIFY(!power->isEnabled());

    FramePart<HLeftTreeView>(*f.frame)->SelectPage(HPageId::kUsa);
    QVERIFY(power->isEnabled());
    // Showing the table must not add the action a second time.
    QCOMPARE(edit->actions().count(power), 1);
}

void CMainFrameTest::treeFollowsTheDocument() {
    HFrameFixture f;
    HLeftTreeView* tree = FramePart<HLeftTreeView>(*f.frame);
    QVERIFY(tree->ItemOfPage(HPageId::kUsa) != nullptr);

    // Only USA in use.
    for (int row : {HAvailableChannelParams::kINTLEnable, HAvailableChannelParams::kCANADAEnable,
                    HAvailableChannelParams::kEXPEnable, HAvailableChannelParams::kWXEnable}) {
        // SetGroupInUse changes only the document; the tree is rebuilt by UpdateAllViews below.
        f.SetGroupInUse(row, false);
    }
    f.frame->UpdateAllViews();
    QStringList top;
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        top << tree->topLevelItem(i)->text(0);
    }
    QCOMPARE(top, (QStringList{"General", "Programmable Channel"}));
    // General keeps its five child nodes while four of the channel groups are off.
    QCOMPARE(tree->topLevelItem(0)->childCount(), 5);
    QTreeWidgetItem* programmable = tree->topLevelItem(1);
    QCOMPARE(programmable->childCount(), 1);
    QCOMPARE(programmable->child(0)->text(0), QStringLiteral("USA"));
    // The USA node holds 81 channel nodes, indices 0 to 80; the loop below checks the first, a
    // middle one and the last.
    QCOMPARE(programmable->child(0)->childCount(), 81);

    // Labels come from the document's USA table.
    HChannelParams& usa = *f.document.Table(0);
    for (int i : {0, 20, 80}) {
        const QString expected =
            "CH" + QString::fromStdString(usa.GetNumberText(i)) + (usa.IsUsed(i) ? "[Enable]" : "");
        QCOMPARE(tree->ItemOfPage(HPageId::kFirstUsaChannel + i)->text(0), expected);
    }
}

// Each row gives the page ids passed to SwitchPage in turn, the expected events in order and the
// view shown at the end. A show event ends in "-" for setup pages, "table N" for a group's table
// and "channel G/I" for group G, index I.
void CMainFrameTest::switchPageTellsPagesInOrder_data() {
    QTest::addColumn<QList<int>>("pageIds");
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<QString>("shown");

    QTest::newRow("USA table") << QList<int>{HPageId::kUsa}
                               << QStringList{"leave HGeneralView", "show HChannelsView table 0"}
                               << "HChannelsView";
    QTest::newRow("EXP table") << QList<int>{HPageId::kExpChannel}
                               << QStringList{"leave HGeneralView", "show HChannelsView table 4"}
                               << "HChannelsView";
    // Switching to the page already shown still leaves it and shows it again.
    QTest::newRow("same node again") << QList<int>{HPageId::kCommonSetup, HPageId::kCommonSetup}
                                     << QStringList{"leave HGeneralView", "show HCommonView -",
                                                    "leave HCommonView", "show HCommonView -"}
                                     << "HCommonView";
    QTest::newRow("channel to channel")
        << QList<int>{HPageId::kFirstUsaChannel + 5, HPageId::kFirstUsaChannel + 6}
        << QStringList{"leave HGeneralView", "show HChannelIndividualView channel 0/5",
                       "leave HChannelIndividualView", "show HChannelIndividualView channel 0/6"}
        << "HChannelIndividualView";
    QTest::newRow("channel of each group")
        << QList<int>{HPageId::kFirstIntlChannel + 80, HPageId::kFirstCanadaChannel, HPageId::kLast}
        << QStringList{"leave HGeneralView",           "show HChannelIndividualView channel 1/80",
                       "leave HChannelIndividualView", "show HChannelIndividualView channel 2/0",
                       "leave HChannelIndividualView", "show HChannelIndividualView channel 4/39"}
        << "HChannelIndividualView";
    QTest::newRow("setup pages and weather")
        << QList<int>{HPageId::kAvailableSetup, HPageId::kDscSetup, HPageId::kAtisSetup,
                      HPageId::kSameSetup, HPageId::kWeather}
        << QStringList{"leave HGeneralView",   "show HAvailableChView -", "leave HAvailableChView",
                       "show HDSCView -",      "leave HDSCView",          "show HATISView -",
                       "leave HATISView",      "show HSameCodeView -",    "leave HSameCodeView",
                       "show HWXChannelView -"}
        << "HWXChannelView";
    // The programmable-channel node leaves the current page, and the general view then shows
    // without a show event.
    QTest::newRow("programmable channel shows general")
        << QList<int>{HPageId::kCommonSetup, HPageId::kProgrammableChannel}
        << QStringList{"leave HGeneralView", "show HCommonView -", "leave HCommonView"}
        << "HGeneralView";
    QTest::newRow("general again is left but not shown")
        << QList<int>{HPageId::kGeneral} << QStringList{"leave HGeneralView"} << "HGeneralView";
    // Ids 0 and -7 leave the current page and fall back to the general view silently, so the next
    // switch again starts with "leave HGeneralView".
    QTest::newRow("ids below 3 show general")
        << QList<int>{HPageId::kDscSetup, 0, HPageId::kAtisSetup, -7}
        << QStringList{"leave HGeneralView", "show HDSCView -",  "leave HDSCView",
                       "leave HGeneralView", "show HATISView -", "leave HATISView"}
        << "HGeneralView";
    // Ids above kLast are ignored: no event, and the shown page stays.
    QTest::newRow("ids past the last change nothing")
        << QList<int>{HPageId::kCommonSetup, HPageId::kLast + 1, 100000}
        << QStringList{"leave HGeneralView", "show HCommonView -"} << "HCommonView";
}

void CMainFrameTest::switchPageTellsPagesInOrder() {
    QFETCH(QList<int>, pageIds);
    QFETCH(QStringList, events);
    QFETCH(QString, shown);
    HFrameFixture f;
    QStringList logged;
    // Only the level and text of each log line are kept; the other arguments are ignored.
    LogSetObserver([&logged](int level, int, const char*, int, const std::string& text) {
        logged << QStringLiteral("%1 %2").arg(level).arg(QString::fromStdString(text));
    });
    int switches = 0;
    for (int pageId : pageIds) {
        f.frame->SwitchPage(pageId);
        // Ids up to kLast, zero and negative ones included, count as switches; larger ids are
        // expected to log nothing.
        switches += pageId <= HPageId::kLast ? 1 : 0;
    }
    // The observer is cleared before the comparisons, so a failing QCOMPARE cannot return and
    // leave it writing into `logged` after this function ends.
    LogSetObserver({});
    QCOMPARE(f.events, events);
    QCOMPARE(f.Shown(), shown);
    // Every switch that happened is logged as the page-show message.
    QCOMPARE(logged.count(QStringLiteral("4 [SendMessage]1275")), switches);
}

void CMainFrameTest::treeSelectionSwitchesPages() {
    HFrameFixture f;
    f.frame->show();
    // The window must be on screen for visualItemRect to give a point the mouse click can hit.
    QVERIFY(QTest::qWaitForWindowExposed(f.frame.get()));
    HLeftTreeView* tree = FramePart<HLeftTreeView>(*f.frame);

    // A click on "Common Setup" (under General, so General is expanded first).
    tree->ItemOfPage(HPageId::kGeneral)->setExpanded(true);
    QTreeWidgetItem* common = tree->ItemOfPage(HPageId::kCommonSetup);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(common).center());
    QCOMPARE(f.events, (QStringList{"leave HGeneralView", "show HCommonView -"}));

    // Key down to "DSC Setup".
    f.events.clear();
    // Down moves the selection to the next sibling, which switches the page.
    QTest::keyClick(tree, Qt::Key_Down);
    QCOMPARE(f.events, (QStringList{"leave HCommonView", "show HDSCView -"}));

    // A rebuild keeps the node selected and shows its page again, as the
    // pages were told of the document first.
    f.events.clear();
    // The rebuild must keep both the selection and the expansion, and still re-show the page.
    f.frame->UpdateAllViews();
    QCOMPARE(tree->SelectedPageId(), HPageId::kDscSetup);
    QVERIFY(tree->ItemOfPage(HPageId::kGeneral)->isExpanded());
    QCOMPARE(f.Shown(), QStringLiteral("HDSCView"));
    QCOMPARE(f.events, (QStringList{"leave HDSCView", "show HDSCView -"}));
}

void CMainFrameTest::pageRequestsReachTreeAndFrame() {
    HFrameFixture f;
    // Shows the channel table page first, so its request starts from that page; the events are
    // then cleared.
    f.frame->SwitchPage(HPageId::kIntl);
    f.events.clear();

    // The channel table page opens a channel.
    emit FramePage(*f.frame, HPageKind::Channels)->selectChannelPage(1, 7);
    QCOMPARE(f.events,
             (QStringList{"leave HChannelsView", "show HChannelIndividualView channel 1/7"}));
    QCOMPARE(FramePart<HLeftTreeView>(*f.frame)->SelectedPageId(), HPageId::kFirstIntlChannel + 7);

    // A request for a group without channel nodes selects nothing.
    f.events.clear();
    emit FramePage(*f.frame, HPageKind::Channels)->selectChannelPage(3, 0);
    QVERIFY(f.events.isEmpty());

    // The single-channel page switched the channel off and reports it.
    HChannelParams& intl = f.document.Intl();
    const QString number = QString::fromStdString(intl.GetNumberText(7));
    QCOMPARE(
        FramePart<HLeftTreeView>(*f.frame)->ItemOfPage(HPageId::kFirstIntlChannel + 7)->text(0),
        "CH" + number + "[Enable]");
    // The document is changed directly, so the tree keeps its old label until the page's signal
    // arrives.
    intl.SetValue(7, intl.Layout().index.used, 0);
    ChannelKeyRecord record;
    // Group code and channel index name the tree node to relabel.
    record.groupCode = 1;
    record.channelIndex = 7;
    emit FramePage(*f.frame, HPageKind::ChannelIndividual)->channelLabelChanged(record);
    QCOMPARE(
        FramePart<HLeftTreeView>(*f.frame)->ItemOfPage(HPageId::kFirstIntlChannel + 7)->text(0),
        "CH" + number);
}

void CMainFrameTest::clearedGroupLeavesShownPage() {
    HFrameFixture f;
    FramePart<HLeftTreeView>(*f.frame)->SelectPage(HPageId::kFirstCanadaChannel + 2);
    QCOMPARE(f.Shown(), QStringLiteral("HChannelIndividualView"));
    f.events.clear();

    // The available-group page switched CANADA off and asks for a rebuild.
    f.SetGroupInUse(HAvailableChannelParams::kCANADAEnable, false);
    emit FramePage(*f.frame, HPageKind::AvailableCh)->rebuildPageTree();
    // The selected node is gone, so no page id is selected, yet the channel page stays shown and
    // neither leave nor show is recorded.
    QCOMPARE(FramePart<HLeftTreeView>(*f.frame)->SelectedPageId(), 0);
    QVERIFY(FramePart<HLeftTreeView>(*f.frame)->ItemOfPage(HPageId::kCanada) == nullptr);
    QCOMPARE(f.Shown(), QStringLiteral("HChannelIndividualView"));
    QVERIFY(f.events.isEmpty());
}

void CMainFrameTest::caption_data() {
    QTest::addColumn<bool>("mMode");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("caption");
    // The caption is the title followed by the program's name, with "(M)" appended in M mode.
    QTest::newRow("normal") << false << "Untitled"
                            << "Untitled - PL46Win for KH250S/350S";
    QTest::newRow("M mode") << true << "Untitled"
                            << "Untitled - PL46Win for KH250S/350S (M)";
    QTest::newRow("path") << false << "/home/user/boat.L46"
                          << "/home/user/boat.L46 - PL46Win for KH250S/350S";
}

void CMainFrameTest::caption() {
    QFETCH(bool, mMode);
    QFETCH(QString, title);
    QFETCH(QString, caption);
    HFrameFixture f(mMode);
    f.frame->SetDocumentTitle(title);
    QCOMPARE(f.frame->windowTitle(), caption);
}

void CMainFrameTest::minimumSize() {
    HFrameFixture f;
    f.frame->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.frame.get()));
    // The requested 100 x 100 is raised by the minimum size.
    f.frame->resize(100, 100);
    // 860 x 640 as far as the screen holds it with room for the window's
    // frame, also at a large scale factor.
    const QSize screen = QGuiApplication::primaryScreen()->availableGeometry().size();
    // Example: a 1280 x 720 available area scaled by 0.9 gives 1152 x 648, so 860 x 640 stands; an
    // 800 x 600 area gives 720 x 540, which then wins in both directions.
    QCOMPARE(f.frame->size(), QSize(860, 640).boundedTo(screen * 0.9));
}

void CMainFrameTest::f6MovesTheFocusBetweenTreeAndPage() {
    HFrameFixture f;
    f.frame->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.frame.get()));
    f.frame->activateWindow();
    FramePart<HLeftTreeView>(*f.frame)->setFocus();
    // Focus arrives through events after activation, so the check is retried until it holds.
    QTRY_VERIFY(FramePart<HLeftTreeView>(*f.frame)->hasFocus());
    // Kept once: the F6 presses move the focus but never change the shown page.
    HPageView* page = FramePart<HPageSplitter>(*f.frame)->ShownView();
    const struct {
        int key;
        Qt::KeyboardModifiers modifiers;
        bool onTree;
    } presses[] = {
        {Qt::Key_F6, Qt::NoModifier, false},
        {Qt::Key_F6, Qt::NoModifier, true},
        {Qt::Key_F6, Qt::ShiftModifier, false},
        {Qt::Key_F6, Qt::ShiftModifier, true},
    };
    // Each press goes to whichever widget has the focus; F6 and Shift+F6 both swap between tree
    // and page, starting from the tree.
    for (const auto& press : presses) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(press.key), press.modifiers);
        QCOMPARE(FramePart<HLeftTreeView>(*f.frame)->hasFocus(), press.onTree);
        // The focus may land on a child of the page, so the page or any widget inside it counts.
        QCOMPARE(page->isAncestorOf(QApplication::focusWidget()) ||
                     QApplication::focusWidget() == page,
                 !press.onTree);
    }
}

QTEST_MAIN(CMainFrameTest)
#include "CMainFrameTest.moc"
