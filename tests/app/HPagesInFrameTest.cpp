#include "HFrameFixture.h"
#include "HPageHarness.h"
#include "HScriptedPrompt.h"
#include "HTestDirectory.h"
#include "controls/HChannelEdit.h"
#include "document/CPL46Doc.h"
#include "pages/HAvailableChView.h"
#include "pages/HChannelIndividualView.h"
#include "pages/HChannelsView.h"
#include "params/HChannelParams.h"
#include "params/HUSAChannelParams.h"
#include "settings/HAppSettings.h"
#include "shell/CMainFrame.h"
#include "shell/HDocumentCommands.h"
#include "shell/HLeftTreeView.h"
#include "shell/HPageSplitter.h"
#include "shell/HPromptBridge.h"

#include <QCheckBox>
#include <QTableWidget>
#include <memory>

namespace {

// Page ids of the tree.
constexpr int kUsaPage = 4;
constexpr int kAvailablePage = 8;
constexpr int kCommonPage = 9;
constexpr int kExpChannelPage = 3;
constexpr int kFirstUsaChannelPage = 13;
constexpr int kChannel09 = 13;

// The main window of HFrameFixture over a KH350S document, on screen.
struct Fixture : HFrameFixture {
    Fixture() : HFrameFixture(false, KH350S) { ShowActive(); }

    HPageView* ShownPage() const { return frame->Splitter()->ShownView(); }
    template <typename Page> Page* PageOf(HPageKind kind) const {
        return static_cast<Page*>(frame->Page(kind));
    }
    QString Label(int pageId) const {
        const QTreeWidgetItem* item = frame->TreeView()->ItemOfPage(pageId);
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
    f.frame->TreeView()->SelectPage(kUsaPage);
    auto* table = f.PageOf<HChannelsView>(HPageKind::Channels);
    QCOMPARE(f.ShownPage(), table);
    const int last = table->CurrentChannel();
    QVERIFY(f.document.Usa().IsUsed(last));

    QTest::keyClick(table->Grid(), Qt::Key_Return);
    auto* channel = f.PageOf<HChannelIndividualView>(HPageKind::ChannelIndividual);
    QCOMPARE(f.ShownPage(), channel);
    QCOMPARE(f.frame->TreeView()->SelectedPageId(), kFirstUsaChannelPage + last);
    QCOMPARE(channel->Channel(), f.document.Usa().GetChannel(last));
    // The table page was left and holds nothing any more.
    QCOMPARE(table->Grid()->rowCount(), 0);
}

void HPagesInFrameTest::channelEnableRelabelsItsTreeNode() {
    Fixture f;
    const int pageId = kFirstUsaChannelPage + kChannel09;
    f.frame->TreeView()->SelectPage(pageId);
    QCOMPARE(f.Label(pageId), QStringLiteral("CH09[Enable]"));
    auto* channel = f.PageOf<HChannelIndividualView>(HPageKind::ChannelIndividual);
    ClickBox(channel->EnableBox());
    QCOMPARE(f.Label(pageId), QStringLiteral("CH09"));
    ClickBox(channel->EnableBox());
    QCOMPARE(f.Label(pageId), QStringLiteral("CH09[Enable]"));
}

void HPagesInFrameTest::groupSwitchRebuildsTheTreeAndKeepsThePage() {
    Fixture f;
    QVERIFY(f.frame->TreeView()->ItemOfPage(kExpChannelPage) == nullptr);
    f.frame->TreeView()->SelectPage(kAvailablePage);
    auto* groups = f.PageOf<HAvailableChView>(HPageKind::AvailableCh);
    QCOMPARE(f.ShownPage(), groups);

    ClickBox(groups->GroupBox(3));
    QVERIFY(f.frame->TreeView()->ItemOfPage(kExpChannelPage) != nullptr);
    QCOMPARE(f.ShownPage(), groups);
    QCOMPARE(f.frame->TreeView()->SelectedPageId(), kAvailablePage);
    QVERIFY(groups->GroupBox(3)->isChecked());

    ClickBox(groups->GroupBox(0));
    QVERIFY(f.frame->TreeView()->ItemOfPage(kUsaPage) == nullptr);
    QVERIFY(!groups->GroupBox(0)->isChecked());
    QVERIFY(f.prompt.Messages().isEmpty());
}

void HPagesInFrameTest::editReachesTheFileSavedThroughTheWindow() {
    Fixture f;
    f.frame->TreeView()->SelectPage(kFirstUsaChannelPage + kChannel09);
    auto* channel = f.PageOf<HChannelIndividualView>(HPageKind::ChannelIndividual);
    HChannelEdit* name = channel->NameEdit();
    name->setFocus();
    name->selectAll();
    QTest::keyClicks(name, QStringLiteral("Ship call"));
    // Leaving through the tree is what commits the typing.
    f.frame->TreeView()->SelectPage(kCommonPage);

    const QString path = f.dir.Path(QStringLiteral("edited.L46"));
    f.prompt.SetNextFileName(path);
    f.frame->DocumentCommands()->FileSaveAs();

    HTestDirectory elsewhere;
    CPL46Doc reopened(f.bridge, elsewhere.Root());
    QVERIFY(reopened.LoadFile(path.toStdString()));
    QCOMPARE(reopened.Usa().GetNameText(kChannel09), std::string("SHIP CALL"));
}

QTEST_MAIN(HPagesInFrameTest)
#include "HPagesInFrameTest.moc"
