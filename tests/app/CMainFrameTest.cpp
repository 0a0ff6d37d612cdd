#include "shell/CMainFrame.h"

#include "HFakePageSource.h"
#include "HScriptedPrompt.h"
#include "pages/HPageView.h"
#include "session/HAppSettings.h"
#include "session/HPageId.h"
#include "shell/HCommandId.h"
#include "shell/HFrameCommands.h"
#include "shell/HFrameStatusBar.h"
#include "shell/HHelpViewer.h"
#include "shell/HLeftTreeView.h"
#include "shell/HPageSplitter.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QToolBar>
#include <memory>

namespace {

const HPageKind kAllKinds[] = {
    HPageKind::General,   HPageKind::Channels,    HPageKind::ChannelIndividual,
    HPageKind::WXChannel, HPageKind::AvailableCh, HPageKind::Common,
    HPageKind::DSC,       HPageKind::ATIS,        HPageKind::SameCode,
};

// A main window over a fake document, with a log of what its pages were told.
struct Fixture {
    HAppSettings settings;
    HFakePageSource source;
    std::unique_ptr<CMainFrame> frame;
    QStringList events;

    explicit Fixture(bool mMode = false) {
        settings.MMode = mMode;
        frame = std::make_unique<CMainFrame>(settings, source);
        for (HPageKind kind : kAllKinds) {
            HPageView* page = frame->Page(kind);
            QObject::connect(page, &HPageView::pageLeft, page,
                             [this, page] { events << "leave " + page->objectName(); });
            QObject::connect(page, &HPageView::pageShown, page,
                             [this, page](const HPageShowData& data) {
                                 events << "show " + page->objectName() + " " + Describe(data);
                             });
        }
    }

    QString Describe(const HPageShowData& data) {
        for (int group = 0; group < 5; ++group) {
            if (data.table != nullptr && data.table == source.ChannelTable(group)) {
                return QStringLiteral("table %1").arg(group);
            }
            for (int i = 0; i < 81; ++i) {
                if (data.channel != nullptr && data.channel == source.Channel(group, i)) {
                    return QStringLiteral("channel %1/%2").arg(group).arg(i);
                }
            }
        }
        return data.table == nullptr && data.channel == nullptr ? QStringLiteral("-")
                                                                : QStringLiteral("?");
    }

    QString Shown() const { return frame->Splitter()->ShownView()->objectName(); }
};

} // namespace

class CMainFrameTest : public QObject {
    Q_OBJECT

  private slots:
    void pagesExistWithTheirViewNumbers();
    void switchPageTellsPagesInOrder_data();
    void switchPageTellsPagesInOrder();
    void treeSelectionSwitchesPages();
    void pageRequestsReachTreeAndFrame();
    void clearedGroupLeavesShownPage();
    void caption_data();
    void caption();
    void minimumSize();
    void menuCommands_data();
    void menuCommands();
    void toolbarButtons();
    void statusBarPromptsAndClock();
    void clockText_data();
    void clockText();
    void helpCommandsOpenTheirTopics_data();
    void helpCommandsOpenTheirTopics();
    void helpFilterOfTheFrame_data();
    void helpFilterOfTheFrame();
    void f1OnHighlightedMenuItem_data();
    void f1OnHighlightedMenuItem();
    void configureOpensTheDialogModally();
};

void CMainFrameTest::pagesExistWithTheirViewNumbers() {
    Fixture f;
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
        QCOMPARE(f.frame->Page(page.kind)->objectName(), QLatin1String(page.name));
    }
    QCOMPARE(f.Shown(), QStringLiteral("HGeneralView"));
    QVERIFY(f.events.isEmpty());
}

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
    QTest::newRow("programmable channel shows general")
        << QList<int>{HPageId::kCommonSetup, HPageId::kProgrammableChannel}
        << QStringList{"leave HGeneralView", "show HCommonView -", "leave HCommonView"}
        << "HGeneralView";
    QTest::newRow("general again is left but not shown")
        << QList<int>{HPageId::kGeneral} << QStringList{"leave HGeneralView"} << "HGeneralView";
    QTest::newRow("ids below 3 show general")
        << QList<int>{HPageId::kDscSetup, 0, HPageId::kAtisSetup, -7}
        << QStringList{"leave HGeneralView", "show HDSCView -",  "leave HDSCView",
                       "leave HGeneralView", "show HATISView -", "leave HATISView"}
        << "HGeneralView";
    QTest::newRow("ids past the last change nothing")
        << QList<int>{HPageId::kCommonSetup, HPageId::kLast + 1, 100000}
        << QStringList{"leave HGeneralView", "show HCommonView -"} << "HCommonView";
}

void CMainFrameTest::switchPageTellsPagesInOrder() {
    QFETCH(QList<int>, pageIds);
    QFETCH(QStringList, events);
    QFETCH(QString, shown);
    Fixture f;
    for (int pageId : pageIds) {
        f.frame->SwitchPage(pageId);
    }
    QCOMPARE(f.events, events);
    QCOMPARE(f.Shown(), shown);
}

void CMainFrameTest::treeSelectionSwitchesPages() {
    Fixture f;
    f.frame->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.frame.get()));
    HLeftTreeView* tree = f.frame->TreeView();

    // A click on "Common Setup" (under General, so General is expanded first).
    tree->ItemOfPage(HPageId::kGeneral)->setExpanded(true);
    QTreeWidgetItem* common = tree->ItemOfPage(HPageId::kCommonSetup);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(common).center());
    QCOMPARE(f.events, (QStringList{"leave HGeneralView", "show HCommonView -"}));

    // Key down to "DSC Setup".
    f.events.clear();
    QTest::keyClick(tree, Qt::Key_Down);
    QCOMPARE(f.events, (QStringList{"leave HCommonView", "show HDSCView -"}));

    // After a rebuild nothing is selected and the page stays; choosing its node
    // again leaves and shows the same page.
    f.frame->UpdateAllViews();
    QCOMPARE(tree->SelectedPageId(), 0);
    QCOMPARE(f.Shown(), QStringLiteral("HDSCView"));
    f.events.clear();
    tree->SelectPage(HPageId::kDscSetup);
    QCOMPARE(f.events, (QStringList{"leave HDSCView", "show HDSCView -"}));
}

void CMainFrameTest::pageRequestsReachTreeAndFrame() {
    Fixture f;
    f.frame->SwitchPage(HPageId::kIntl);
    f.events.clear();

    // The channel table page opens a channel.
    emit f.frame->Page(HPageKind::Channels)->selectChannelPage(1, 7);
    QCOMPARE(f.events,
             (QStringList{"leave HChannelsView", "show HChannelIndividualView channel 1/7"}));
    QCOMPARE(f.frame->TreeView()->SelectedPageId(), HPageId::kFirstIntlChannel + 7);

    // A request for a group without channel nodes selects nothing.
    f.events.clear();
    emit f.frame->Page(HPageKind::Channels)->selectChannelPage(3, 0);
    QVERIFY(f.events.isEmpty());

    // The single-channel page reports a changed label.
    f.source.used.insert({1, 7});
    ChannelKeyRecord record;
    record.groupCode = 1;
    record.channelIndex = 7;
    emit f.frame->Page(HPageKind::ChannelIndividual)->channelLabelChanged(record);
    QCOMPARE(f.frame->TreeView()->ItemOfPage(HPageId::kFirstIntlChannel + 7)->text(0),
             QStringLiteral("CH08I[Enable]"));
}

void CMainFrameTest::clearedGroupLeavesShownPage() {
    Fixture f;
    f.frame->TreeView()->SelectPage(HPageId::kFirstCanadaChannel + 2);
    QCOMPARE(f.Shown(), QStringLiteral("HChannelIndividualView"));
    f.events.clear();

    // The available-group page switched CANADA off and asks for a rebuild.
    f.source.inUse[2] = false;
    emit f.frame->Page(HPageKind::AvailableCh)->rebuildPageTree();
    QCOMPARE(f.frame->TreeView()->SelectedPageId(), 0);
    QVERIFY(f.frame->TreeView()->ItemOfPage(HPageId::kCanada) == nullptr);
    QCOMPARE(f.Shown(), QStringLiteral("HChannelIndividualView"));
    QVERIFY(f.events.isEmpty());
}

void CMainFrameTest::caption_data() {
    QTest::addColumn<bool>("mMode");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("caption");
    QTest::newRow("normal") << false << "<none>"
                            << "<none> - PL46Win for KH250S/350S";
    QTest::newRow("M mode") << true << "<none>"
                            << "<none> - PL46Win for KH250S/350S (M)";
    QTest::newRow("path") << false << "/home/user/boat.L46"
                          << "/home/user/boat.L46 - PL46Win for KH250S/350S";
}

void CMainFrameTest::caption() {
    QFETCH(bool, mMode);
    QFETCH(QString, title);
    QFETCH(QString, caption);
    Fixture f(mMode);
    f.frame->SetDocumentTitle(title);
    QCOMPARE(f.frame->windowTitle(), caption);
}

void CMainFrameTest::minimumSize() {
    Fixture f;
    f.frame->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.frame.get()));
    f.frame->resize(400, 300);
    QCOMPARE(f.frame->size(), QSize(860, 640));
}

void CMainFrameTest::menuCommands_data() {
    QTest::addColumn<QString>("menu");
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shortcut");
    QTest::addColumn<QString>("prompt");
    QTest::addColumn<QString>("tip");
    using namespace HCommandId;
    const struct {
        const char* menu;
        int id;
        const char* text;
        const char* shortcut;
        const char* prompt;
        const char* tip;
    } rows[] = {
        {"&File", kFileNew, "&New", "Ctrl+N", "Create a new document", "New"},
        {"&File", kFileOpen, "&Open...", "Ctrl+O", "Open an existing document", "Open"},
        {"&File", kFileSave, "&Save", "Ctrl+S", "Save the active document", "Save"},
        {"&File", kFileSaveAs, "Save &As...", "", "Save the active document with a new name",
         "Save As"},
        {"&File", kFilePrint, "&Print...", "Ctrl+P", "Print the active document", "Print"},
        {"&File", kFilePrintPreview, "Print Pre&view", "", "Display full pages", "Print Preview"},
        {"&File", kFilePrintSetup, "P&rint Setup...", "", "Change the printer and printing options",
         "Print Setup"},
        {"&File", kConfigure, "&Configure", "", "Configure PL46", "Configure"},
        {"&File", kExit, "E&xit", "", "Quit the application; prompts to save documents", "Exit"},
        {"&Radio", kUpload, "&Upload", "", "Read data from radio", "Upload"},
        {"&Radio", kDownload, "&Download", "", "Program radio with data", "Download"},
        {"&Product Type", kProductKH250S, "KH&250S", "", "", "KH250S"},
        {"&Product Type", kProductKH350S, "KH&350S", "", "", "KH350S"},
        {"&Help", kHelpTopics, "&Help Topics", "", "List Help topics", "Help Topics"},
        {"&Help", kGetStarted, "&Get Started", "", "Overview features and options on PL46",
         "Get Started"},
        {"&Help", kAbout, "&About PL46...", "", "Information on PL46", "About PL46..."},
    };
    for (const auto& row : rows) {
        QTest::newRow(row.text) << row.menu << row.id << row.text << row.shortcut << row.prompt
                                << row.tip;
    }
}

void CMainFrameTest::menuCommands() {
    QFETCH(QString, menu);
    QFETCH(int, id);
    QFETCH(QString, text);
    QFETCH(QString, shortcut);
    QFETCH(QString, prompt);
    QFETCH(QString, tip);
    Fixture f;
    QAction* action = f.frame->Commands()->Action(id);
    QVERIFY(action != nullptr);
    QCOMPARE(action->text(), text);
    QCOMPARE(action->shortcut().toString(), shortcut);
    QCOMPARE(action->statusTip(), prompt);
    QCOMPARE(action->toolTip(), tip);
    QMenu* owner = nullptr;
    for (QAction* top : f.frame->menuBar()->actions()) {
        if (top->text() == menu) {
            owner = top->menu();
        }
    }
    QVERIFY(owner != nullptr);
    QVERIFY(owner->actions().contains(action));
}

void CMainFrameTest::toolbarButtons() {
    Fixture f;
    QStringList tips;
    for (QAction* action : f.frame->Commands()->ToolBar()->actions()) {
        tips << (action->isSeparator() ? QStringLiteral("|") : action->toolTip());
    }
    QCOMPARE(tips, (QStringList{"New", "Open", "|", "Save", "|", "Print", "|", "Upload", "Download",
                                "|", "Help Topics"}));
    QCOMPARE(f.frame->Commands()->Action(HCommandId::kToolUpload)->statusTip(),
             QStringLiteral("Upload"));
    QVERIFY(!f.frame->Commands()->Action(HCommandId::kToolUpload)->icon().isNull());
}

void CMainFrameTest::statusBarPromptsAndClock() {
    Fixture f;
    HFrameStatusBar* bar = f.frame->FrameStatusBar();
    QCOMPARE(bar->ShownPrompt(), QStringLiteral("F1 for Help   F10 for Menus"));
    f.frame->Commands()->Action(HCommandId::kFileOpen)->showStatusText(f.frame.get());
    QCOMPARE(bar->ShownPrompt(), QStringLiteral("Open an existing document"));
    bar->clearMessage();
    QCOMPARE(bar->ShownPrompt(), QStringLiteral("F1 for Help   F10 for Menus"));
    // The clock pane shows the time as soon as the window exists.
    const QString before = HFrameStatusBar::ClockText(QTime::currentTime());
    const QString shown = bar->ShownClock();
    const QString after = HFrameStatusBar::ClockText(QTime::currentTime());
    QVERIFY2(shown == before || shown == after, qPrintable(shown));
}

void CMainFrameTest::clockText_data() {
    QTest::addColumn<QTime>("time");
    QTest::addColumn<QString>("text");
    QTest::newRow("midnight") << QTime(0, 0) << " 0:00";
    QTest::newRow("morning") << QTime(9, 5, 59) << " 9:05";
    QTest::newRow("afternoon") << QTime(13, 47) << " 13:47";
    QTest::newRow("last minute") << QTime(23, 59, 59) << " 23:59";
}

void CMainFrameTest::clockText() {
    QFETCH(QTime, time);
    QFETCH(QString, text);
    QCOMPARE(HFrameStatusBar::ClockText(time), text);
}

void CMainFrameTest::helpCommandsOpenTheirTopics_data() {
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("page");
    QTest::newRow("Help Topics") << HCommandId::kHelpTopics << "index.html";
    QTest::newRow("toolbar Help Topics") << HCommandId::kToolHelpTopics << "index.html";
    QTest::newRow("Get Started") << HCommandId::kGetStarted << "getting-started.html";
    QTest::newRow("Common Problems") << HCommandId::kCommonProblems << "common-problems.html";
}

void CMainFrameTest::helpCommandsOpenTheirTopics() {
    QFETCH(int, id);
    QFETCH(QString, page);
    Fixture f;
    f.frame->Commands()->Action(id)->trigger();
    QVERIFY(f.frame->HelpViewer() != nullptr);
    QVERIFY(f.frame->HelpViewer()->isVisible());
    QCOMPARE(f.frame->HelpViewer()->CurrentPage(), page);
}

void CMainFrameTest::helpFilterOfTheFrame_data() {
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

void CMainFrameTest::helpFilterOfTheFrame() {
    QFETCH(bool, contents);
    QFETCH(int, context);
    QFETCH(bool, shown);
    QFETCH(QString, page);
    Fixture f;
    const HHelpRequest request =
        contents ? HHelpRequest::Contents(context) : HHelpRequest::Topic(context);
    QCOMPARE(f.frame->WinHelp(request), shown);
    if (shown) {
        QCOMPARE(f.frame->HelpViewer()->CurrentPage(), page);
    } else {
        QVERIFY(f.frame->HelpViewer() == nullptr || !f.frame->HelpViewer()->isVisible());
    }
}

void CMainFrameTest::f1OnHighlightedMenuItem_data() {
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("page");
    QTest::newRow("Get Started") << HCommandId::kGetStarted << "getting-started.html";
    QTest::newRow("Common Problems") << HCommandId::kCommonProblems << "common-problems.html";
    QTest::newRow("About") << HCommandId::kAbout << "";
    QTest::newRow("Help Topics") << HCommandId::kHelpTopics << "";
}

void CMainFrameTest::f1OnHighlightedMenuItem() {
    QFETCH(int, id);
    QFETCH(QString, page);
    Fixture f;
    f.frame->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.frame.get()));
    QMenu* help = f.frame->Commands()->HelpMenu();
    help->popup(f.frame->mapToGlobal(QPoint(10, 10)));
    QVERIFY(QTest::qWaitForWindowExposed(help));
    help->setActiveAction(f.frame->Commands()->Action(id));
    QTest::keyClick(help, Qt::Key_F1);
    if (page.isEmpty()) {
        QVERIFY(f.frame->HelpViewer() == nullptr || !f.frame->HelpViewer()->isVisible());
    } else {
        QVERIFY(f.frame->HelpViewer() != nullptr);
        QCOMPARE(f.frame->HelpViewer()->CurrentPage(), page);
    }
    help->close();
}

void CMainFrameTest::configureOpensTheDialogModally() {
    Fixture f;
    f.settings.ComPort = 3;
    QString seen;
    // The dialog runs its own loop; look at it from there and close it.
    QTimer::singleShot(0, f.frame.get(), [&seen] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal != nullptr) {
            seen = modal->windowTitle();
            modal->close();
        }
    });
    f.frame->Commands()->Action(HCommandId::kConfigure)->trigger();
    QCOMPARE(seen, QStringLiteral("Configuration"));
    QCOMPARE(f.settings.ComPort, 3);
}

QTEST_MAIN(CMainFrameTest)
#include "CMainFrameTest.moc"
