/*
 * Drives the full main window over a KH350S document and checks that pages, the left tree and the
 * document stay in step. Fixture shows the frame active and gives the page on display, a page
 * object by kind, and the tree label of a page id. Tests select pages through the tree, act on
 * widgets of the shown page, then read back the tree, the shown page and the document. The last
 * test saves through the window's Save As and reloads the file into a separate document.
 */
#include "HFrameFixture.h"
#include "HFramePart.h"
#include "HPageHarness.h"
#include "HScriptedPrompt.h"
#include "HTestDirectory.h"
#include "controls/HChannelEdit.h"
#include "document/CPL46Doc.h"
#include "pages/HAvailableChView.h"
#include "pages/HChannelGrid.h"
#include "pages/HChannelIndividualView.h"
#include "pages/HChannelsView.h"
#include "params/HChannelParams.h"
#include "params/HUSAChannelParams.h"
#include "prompt/HPromptBridge.h"
#include "settings/HAppSettings.h"
#include "shell/CMainFrame.h"
#include "shell/HDocumentCommands.h"
#include "shell/HLeftTreeView.h"
#include "shell/HPageSplitter.h"

#include <QCheckBox>
#include <memory>

namespace {

// Page ids of the tree.
constexpr int kUsaPage = 4;
constexpr int kAvailablePage = 8;
constexpr int kCommonPage = 9;
constexpr int kExpChannelPage = 3;
// A USA channel's page id is this value plus the channel's index, so index kChannel09 = 13 gives
// page 26.
constexpr int kFirstUsaChannelPage = 13;
constexpr int kChannel09 = 13;

// The main window of HFrameFixture over a KH350S document, on screen.
struct Fixture : HFrameFixture {
    Fixture() : HFrameFixture(false, KH350S) { ShowActive(); }

    // The view the splitter currently shows, compared by pointer with what PageOf returns.
    HPageView* ShownPage() const { return FramePart<HPageSplitter>(*frame)->ShownView(); }
    template <typename Page> Page* PageOf(HPageKind kind) const {
        // The caller must pair each kind with its view type, because static_cast does not check
        // it.
        return static_cast<Page*>(FramePage(*frame, kind));
    }
    QString Label(int pageId) const {
        const QTreeWidgetItem* item = FramePart<HLeftTreeView>(*frame)->ItemOfPage(pageId);
        // An empty string when the tree has no node for the page.
        return item == nullptr ? QString() : item->text(0);
    }
};

} // namespace

class HPagesInFrameTest : public QObject {
    Q_OBJECT

  private slots:
    void enterOnTheChannelTableOpensTheChannelPage();
    void channelEnableRelabelsItsTreeNode();
    void groupSwitchRebuildsTheTreeAndKeepsThePage();
    void editReachesTheFileSavedThroughTheWindow();
};

void HPagesInFrameTest::enterOnTheChannelTableOpensTheChannelPage() {
    Fixture f;
    FramePart<HLeftTreeView>(*f.frame)->SelectPage(kUsaPage);
    auto* table = f.PageOf<HChannelsView>(HPageKind::Channels);
    QCOMPARE(f.ShownPage(), table);
    // The page that opens must match the table's current channel, which is first checked to be in
    // use.
    const int last = table->CurrentChannel();
    QVERIFY(f.document.Usa().IsUsed(last));

    QTest::keyClick(table->Grid(), Qt::Key_Return);
    auto* channel = f.PageOf<HChannelIndividualView>(HPageKind::ChannelIndividual);
    QCOMPARE(f.ShownPage(), channel);
    // The tree selection follows to that channel's node: kFirstUsaChannelPage plus the channel
    // index.
    QCOMPARE(FramePart<HLeftTreeView>(*f.frame)->SelectedPageId(), kFirstUsaChannelPage + last);
    QCOMPARE(channel->Channel(), f.document.Usa().GetChannel(last));
    // The table page was left and holds nothing any more.
    QCOMPARE(table->Grid()->model()->rowCount(), 0);
}

void HPagesInFrameTest::channelEnableRelabelsItsTreeNode() {
    Fixture f;
    const int pageId = kFirstUsaChannelPage + kChannel09;
    FramePart<HLeftTreeView>(*f.frame)->SelectPage(pageId);
    // An enabled channel's node label carries the [Enable] suffix. Each click on the box toggles
    // it at once, without leaving the page.
    QCOMPARE(f.Label(pageId), QStringLiteral("CH09[Enable]"));
    auto* channel = f.PageOf<HChannelIndividualView>(HPageKind::ChannelIndividual);
    ClickBox(channel->EnableBox());
    QCOMPARE(f.Label(pageId), QStringLiteral("CH09"));
    ClickBox(channel->EnableBox());
    QCOMPARE(f.Label(pageId), QStringLiteral("CH09[Enable]"));
}

void HPagesInFrameTest::groupSwitchRebuildsTheTreeAndKeepsThePage() {
    Fixture f;
    // Group 3 is off at first, so the page with id kExpChannelPage has no node.
    QVERIFY(FramePart<HLeftTreeView>(*f.frame)->ItemOfPage(kExpChannelPage) == nullptr);
    FramePart<HLeftTreeView>(*f.frame)->SelectPage(kAvailablePage);
    auto* groups = f.PageOf<HAvailableChView>(HPageKind::AvailableCh);
    QCOMPARE(f.ShownPage(), groups);

    // Ticking group 3 rebuilds the tree with that page, while the shown page and the tree
    // selection stay on the groups page.
    ClickBox(groups->GroupBox(3));
    QVERIFY(FramePart<HLeftTreeView>(*f.frame)->ItemOfPage(kExpChannelPage) != nullptr);
    QCOMPARE(f.ShownPage(), groups);
    QCOMPARE(FramePart<HLeftTreeView>(*f.frame)->SelectedPageId(), kAvailablePage);
    QVERIFY(groups->GroupBox(3)->isChecked());

    // Unticking group 0 takes the USA page out of the tree, and no message is raised along the
    // way.
    ClickBox(groups->GroupBox(0));
    QVERIFY(FramePart<HLeftTreeView>(*f.frame)->ItemOfPage(kUsaPage) == nullptr);
    QVERIFY(!groups->GroupBox(0)->isChecked());
    QVERIFY(f.prompt.Messages().isEmpty());
}

void HPagesInFrameTest::editReachesTheFileSavedThroughTheWindow() {
    Fixture f;
    FramePart<HLeftTreeView>(*f.frame)->SelectPage(kFirstUsaChannelPage + kChannel09);
    auto* channel = f.PageOf<HChannelIndividualView>(HPageKind::ChannelIndividual);
    HChannelEdit* name = channel->NameEdit();
    name->setFocus();
    name->selectAll();
    QTest::keyClicks(name, QStringLiteral("Ship call"));
    // Leaving through the tree is what commits the typing.
    FramePart<HLeftTreeView>(*f.frame)->SelectPage(kCommonPage);

    // The scripted prompt answers the Save As file question with this path.
    const QString path = f.dir.Path(QStringLiteral("edited.L46"));
    f.prompt.SetNextFileName(path);
    FramePart<HDocumentCommands>(*f.frame)->FileSaveAs();

    // Loads into a second document rooted in another directory, so only the saved file can carry
    // the edit.
    HTestDirectory elsewhere;
    CPL46Doc reopened(f.bridge, elsewhere.Root());
    QVERIFY(reopened.LoadFile(path.toStdString()));
    // The typed text comes back in capitals.
    QCOMPARE(reopened.Usa().GetNameText(kChannel09), std::string("SHIP CALL"));
}

QTEST_MAIN(HPagesInFrameTest)
#include "HPagesInFrameTest.moc"
