/*
 * Tests HLeftTreeView over an HFakePageSource, whose inUse flags and used set the tests change
 * between builds. BuildTree lays out the General and Programmable Channel branches from those
 * flags. Nodes are checked through ItemOfPage, PageIdOf and SelectedPageId, all in HPageId
 * numbers. QSignalSpy counts pageSelected to show when a page is asked for. A rebuild keeps the
 * selection or drops it silently when its node is gone. UpdateChannelLabel changes one channel's
 * label after the build.
 */
#include "shell/HLeftTreeView.h"

#include "HFakePageSource.h"
#include "navigation/ChannelKeyRecord.h"
#include "navigation/HPageId.h"
#include "params/HChannelLayout.h"

#include <QSignalSpy>
#include <QTest>

namespace {

// First-column text of a node's direct children, in order.
QStringList Labels(const QTreeWidgetItem* parent) {
    QStringList labels;
    for (int i = 0; i < parent->childCount(); ++i) {
        labels << parent->child(i)->text(0);
    }
    return labels;
}

} // namespace

class HLeftTreeViewTest : public QObject {
    Q_OBJECT

  private slots:
    void onlyUsaInUse();
    void switchedOffGroupLosesItsNodes_data();
    void switchedOffGroupLosesItsNodes();
    void buildingSelectsNothingAndExpandsNothing();
    void selectPageExpandsParentsAndAsksForThePage();
    void unknownPageSelectsNothing();
    void rebuildKeepsSelection();
    void rebuildWhenSelectedNodeDisappears();
    void channelLabelFollowsTheDocument_data();
    void channelLabelFollowsTheDocument();
};

void HLeftTreeViewTest::onlyUsaInUse() {
    HFakePageSource source;
    // inUse is indexed by group. Here only index 0 is on, which gives the USA branch alone.
    source.inUse = {true, false, false, false, false};
    HLeftTreeView tree(source);
    tree.BuildTree();

    QStringList top;
    for (int i = 0; i < tree.topLevelItemCount(); ++i) {
        top << tree.topLevelItem(i)->text(0);
    }
    QCOMPARE(top, (QStringList{"General", "Programmable Channel"}));
    QCOMPARE(Labels(tree.topLevelItem(0)), (QStringList{"Available CH Group Setup", "Common Setup",
                                                        "DSC Setup", "ATIS Setup", "SAME Setup"}));
    QCOMPARE(Labels(tree.topLevelItem(1)), QStringList{"USA"});
    const QTreeWidgetItem* usa = tree.topLevelItem(1)->child(0);
    // 81 channel nodes, from CH01U at index 0 to page kFirstUsaChannel + 80 at index 80.
    QCOMPARE(usa->childCount(), 81);
    QCOMPARE(usa->child(0)->text(0), QStringLiteral("CH01U"));
    QCOMPARE(tree.PageIdOf(usa->child(80)), HPageId::kFirstUsaChannel + 80);
    // With the EXP group off, its branch has no node.
    QVERIFY(tree.ItemOfPage(HPageId::kExpChannel) == nullptr);
}

void HLeftTreeViewTest::switchedOffGroupLosesItsNodes_data() {
    QTest::addColumn<int>("groupId");
    QTest::addColumn<int>("groupPage");
    QTest::addColumn<int>("firstChannelPage");
    QTest::newRow("USA") << int{kGroupUSA} << HPageId::kUsa << HPageId::kFirstUsaChannel;
    QTest::newRow("INTL") << int{kGroupINTL} << HPageId::kIntl << HPageId::kFirstIntlChannel;
    QTest::newRow("CANADA") << int{kGroupCANADA} << HPageId::kCanada
                            << HPageId::kFirstCanadaChannel;
    QTest::newRow("EXP") << int{kGroupEXP} << HPageId::kExpChannel << HPageId::kFirstExpChannel;
    // The WX group has no channel nodes, so 0 marks that there is no first channel to check.
    QTest::newRow("WX") << int{kGroupWX} << HPageId::kWeather << 0;
}

void HLeftTreeViewTest::switchedOffGroupLosesItsNodes() {
    QFETCH(int, groupId);
    QFETCH(int, groupPage);
    QFETCH(int, firstChannelPage);
    HFakePageSource source;
    HLeftTreeView tree(source);
    tree.BuildTree();
    QVERIFY(tree.ItemOfPage(groupPage) != nullptr);

    // Turning a group off and building again must remove its whole branch.
    source.inUse[groupId] = false;
    tree.BuildTree();
    QVERIFY(tree.ItemOfPage(groupPage) == nullptr);
    if (firstChannelPage != 0) {
        QVERIFY(tree.ItemOfPage(firstChannelPage) == nullptr);
    }
    // The other groups stay.
    for (int other : {HPageId::kUsa, HPageId::kIntl, HPageId::kCanada, HPageId::kWeather,
                      HPageId::kExpChannel}) {
        if (other != groupPage) {
            QVERIFY2(tree.ItemOfPage(other) != nullptr, qPrintable(QString::number(other)));
        }
    }
}

void HLeftTreeViewTest::buildingSelectsNothingAndExpandsNothing() {
    HFakePageSource source;
    HLeftTreeView tree(source);
    // The spy is attached before any build, so it would also count a signal from building.
    QSignalSpy selected(&tree, &HLeftTreeView::pageSelected);
    tree.BuildTree();
    tree.SelectPage(HPageId::kCommonSetup);
    // Building again clears the selection without emitting, so the one counted signal comes from
    // SelectPage.
    tree.BuildTree();
    // 0 means that no page is selected.
    QCOMPARE(tree.SelectedPageId(), 0);
    QCOMPARE(selected.count(), 1);
    for (int i = 0; i < tree.topLevelItemCount(); ++i) {
        QVERIFY(!tree.topLevelItem(i)->isExpanded());
    }
}

void HLeftTreeViewTest::selectPageExpandsParentsAndAsksForThePage() {
    HFakePageSource source;
    HLeftTreeView tree(source);
    tree.BuildTree();
    QSignalSpy selected(&tree, &HLeftTreeView::pageSelected);
    // The fourth CANADA channel sits two levels down, so both the CANADA node and the Programmable
    // Channel node must be expanded.
    const int page = HPageId::kFirstCanadaChannel + 3;
    tree.SelectPage(page);
    QCOMPARE(selected.count(), 1);
    QCOMPARE(selected.at(0).at(0).toInt(), page);
    QCOMPARE(tree.SelectedPageId(), page);
    QVERIFY(tree.ItemOfPage(HPageId::kCanada)->isExpanded());
    QVERIFY(tree.ItemOfPage(HPageId::kProgrammableChannel)->isExpanded());
}

void HLeftTreeViewTest::unknownPageSelectsNothing() {
    HFakePageSource source;
    source.inUse[kGroupEXP] = false;
    HLeftTreeView tree(source);
    tree.BuildTree();
    QSignalSpy selected(&tree, &HLeftTreeView::pageSelected);
    // Zero, a negative id, a page whose group is off and one past kLast have no node, so none of
    // them may select a page or emit the signal.
    for (int page : {0, -1, HPageId::kFirstExpChannel, HPageId::kLast + 1}) {
        tree.SelectPage(page);
    }
    QCOMPARE(selected.count(), 0);
    QCOMPARE(tree.SelectedPageId(), 0);
}

void HLeftTreeViewTest::rebuildKeepsSelection() {
    HFakePageSource source;
    HLeftTreeView tree(source);
    tree.BuildTree();
    tree.SelectPage(HPageId::kFirstIntlChannel + 10);
    QSignalSpy selected(&tree, &HLeftTreeView::pageSelected);
    // USA goes off, but the selected INTL channel survives the rebuild. It is selected again and
    // is asked for once more.
    source.inUse[0] = false;
    tree.RebuildKeepingSelection();
    QCOMPARE(tree.SelectedPageId(), HPageId::kFirstIntlChannel + 10);
    QCOMPARE(selected.count(), 1);
}

void HLeftTreeViewTest::rebuildWhenSelectedNodeDisappears() {
    HFakePageSource source;
    HLeftTreeView tree(source);
    tree.BuildTree();
    tree.SelectPage(HPageId::kFirstUsaChannel + 5);
    QSignalSpy selected(&tree, &HLeftTreeView::pageSelected);
    // USA goes off, taking the selected channel with it, so the selection is dropped with no
    // signal.
    source.inUse[0] = false;
    tree.RebuildKeepingSelection();
    QCOMPARE(tree.SelectedPageId(), 0);
    QCOMPARE(selected.count(), 0);
}

void HLeftTreeViewTest::channelLabelFollowsTheDocument_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("groupCode");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("label");
    // Group codes 0, 1, 2 and 4 lead to the USA, INTL, CANADA and EXP channels, as these rows'
    // pages and labels show. The index counts from 0, so index 4 is CH05U.
    QTest::newRow("USA used") << 7 << 0 << 4 << HPageId::kFirstUsaChannel + 4 << "CH05U[Enable]";
    QTest::newRow("INTL used") << 7 << 1 << 0 << HPageId::kFirstIntlChannel << "CH01I[Enable]";
    QTest::newRow("CANADA used") << 7 << 2 << 80 << HPageId::kFirstCanadaChannel + 80
                                 << "CH81C[Enable]";
    QTest::newRow("EXP used") << 7 << 4 << 39 << HPageId::kFirstExpChannel + 39 << "EXP40[Enable]";
    // Requests that change nothing keep the label built without "[Enable]".
    QTest::newRow("other kind") << 6 << 0 << 4 << HPageId::kFirstUsaChannel + 4 << "CH05U";
    // Group code 3 names no channel node, so nothing changes.
    QTest::newRow("WX group code") << 7 << 3 << 4 << HPageId::kFirstUsaChannel + 4 << "CH05U";
    // Index 81 is past the USA channels, 0 to 80. The first INTL channel must keep its plain
    // label, so the index does not carry over into the next group.
    QTest::newRow("index past group") << 7 << 0 << 81 << HPageId::kFirstIntlChannel << "CH01I";
}

void HLeftTreeViewTest::channelLabelFollowsTheDocument() {
    QFETCH(int, kind);
    QFETCH(int, groupCode);
    QFETCH(int, index);
    QFETCH(int, page);
    QFETCH(QString, label);
    HFakePageSource source;
    HLeftTreeView tree(source);
    tree.BuildTree();
    // The channel becomes used after the tree was built; only the message updates it.
    source.used.insert({groupCode, index});
    ChannelKeyRecord record;
    record.kind = kind;
    record.groupCode = groupCode;
    record.channelIndex = index;
    tree.UpdateChannelLabel(record);
    QCOMPARE(tree.ItemOfPage(page)->text(0), label);
}

QTEST_MAIN(HLeftTreeViewTest)
#include "HLeftTreeViewTest.moc"
