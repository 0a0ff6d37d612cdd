/*
 * Qt Test suite for the available-channel page, driven through a harness that holds a document,
 * the page and a scripted prompt that records messages. Each test seeds the document's group
 * enables and related settings, calls Show to load the page, acts through the group check boxes or
 * value lists, and calls Leave to commit. It then checks the page's widgets, the document's
 * settings or the encoded image. The tests decode the encoded image into a fresh HImageModel, or
 * compare it with the bytes HSettingWriter makes from the same starting image, so the page and the
 * command-line assignments must agree byte for byte. The group constants are both GroupBox
 * arguments and offsets from Row::kUSAEnable.
 */
#include "pages/HAvailableChView.h"

#include "HPageHarness.h"
#include "controls/HValueListCombo.h"
#include "exchange/HSettingWriter.h"
#include "params/HAvailableChannelParams.h"
#include "params/HCANADAChannelParams.h"
#include "params/HEXPChannelParams.h"
#include "params/HINTLChannelParams.h"
#include "params/HImageModel.h"
#include "params/HUSAChannelParams.h"
#include "params/HWXChannelParams.h"

#include <QCheckBox>
#include <QSignalSpy>
#include <memory>

namespace {

using Harness = HPageHarness<HAvailableChView>;
using Row = HAvailableChannelParams::Row;

// Group indices, used as GroupBox arguments and added to Row::kUSAEnable, so the code relies on
// the enable rows following in this order.
constexpr int kUSA = 0;
constexpr int kINTL = 1;
constexpr int kCANADA = 2;
constexpr int kEXP = 3;
constexpr int kWX = 4;
// Lists by their position on the page.
constexpr int kEXPTxTotList = 3;
// TX TOT lists are 0 to 3, Priority CH lists 4 to 6 (EXP has none) and Status Icon lists 7 to 10,
// the order the tab test walks.
constexpr int kUSAPriorityList = 4;
constexpr int kCANADAPriorityList = 6;
constexpr int kINTLIconList = 8;
constexpr int kEXPIconList = 10;

// Sets group enables in the document's settings, which the page shows.
void SetEnables(CPL46Doc& doc, const QList<int>& on) {
    HAvailableChannelParams& params = doc.Available();
    // All five enables are cleared first, so afterwards exactly the groups in `on` are 1; a
    // duplicate in `on` only sets the same row twice.
    for (int group = kUSA; group <= kWX; ++group) {
        params.SetValue(Row::kUSAEnable + group, 0);
    }
    for (int group : on) {
        params.SetValue(Row::kUSAEnable + group, 1);
    }
}

} // namespace

// Each private slot is one test; a slot ending in _data supplies the rows that the slot of the
// same name reads with QFETCH.
class HAvailableChViewTest : public QObject {
    Q_OBJECT

  private slots:
    void oneMainGroupAlwaysStaysOn_data();
    void oneMainGroupAlwaysStaysOn();
    void acceptedClickUpdatesGroupAndTree();
    void tabVisitsEachGroupRowInTurn();
    void switchingExpOffClearsItsScanListOnLeave();
    void switchingWeatherOffClearsWeatherScanInTheImage();
    void priorityOffAndUnknownValues();
    void editsSurviveSaveAndReopen();
    void switchingGroupsOffGivesTheBytesOfTheCommandLine_data();
    void switchingGroupsOffGivesTheBytesOfTheCommandLine();
};

// Columns are the groups on before the click, the group clicked and whether the page must refuse
// it. In the CANADA row WX is on as well, yet the click is still refused, so WX does not keep a
// main group on; EXP and WX can be switched with only USA on.
void HAvailableChViewTest::oneMainGroupAlwaysStaysOn_data() {
    QTest::addColumn<QList<int>>("on");
    QTest::addColumn<int>("clicked");
    QTest::addColumn<bool>("refused");

    QTest::newRow("only USA on, USA off") << QList<int>{kUSA} << kUSA << true;
    QTest::newRow("only CANADA on, CANADA off") << QList<int>{kCANADA, kWX} << kCANADA << true;
    QTest::newRow("USA and INTL on, INTL off") << QList<int>{kUSA, kINTL} << kINTL << false;
    QTest::newRow("only USA on, EXP on") << QList<int>{kUSA} << kEXP << false;
    QTest::newRow("only USA on, WX off") << QList<int>{kUSA, kWX} << kWX << false;
}

void HAvailableChViewTest::oneMainGroupAlwaysStaysOn() {
    QFETCH(QList<int>, on);
    QFETCH(int, clicked);
    QFETCH(bool, refused);
    Harness h;
    HAvailableChannelParams& params = h.Doc().Available();
    SetEnables(h.Doc(), on);
    h.Show();
    // The spy is made after Show, so any rebuild caused by showing the page is not counted.
    QSignalSpy rebuilds(&h.page, &HPageView::rebuildPageTree);
    const bool wasOn = on.contains(clicked);

    ClickBox(h.page.GroupBox(clicked));
    QCOMPARE(h.prompt.Messages().size(), refused ? 1 : 0);
    // A refused click must not rebuild the page tree, and an accepted one must rebuild it exactly
    // once.
    QCOMPARE(rebuilds.count(), refused ? 0 : 1);
    if (refused) {
        QCOMPARE(h.prompt.Messages().at(0).text, QStringLiteral("It is Illegal action."));
        QCOMPARE(h.prompt.Messages().at(0).icon, HUserPrompt::Icon::Error);
    }
    // A refused click leaves the box and the setting as they were; an accepted one flips both. In
    // the INTL row INTL was on, so both end at 0.
    const bool nowOn = refused ? wasOn : !wasOn;
    QCOMPARE(h.page.GroupBox(clicked)->isChecked(), nowOn);
    QCOMPARE(params.GetValue(Row::kUSAEnable + clicked), nowOn ? 1 : 0);
}

// Switching EXP off must disable its TX TOT and Status Icon lists, leave USA's lists enabled and
// zero all three group-state rows.
void HAvailableChViewTest::acceptedClickUpdatesGroupAndTree() {
    Harness h;
    HAvailableChannelParams& params = h.Doc().Available();
    SetEnables(h.Doc(), {kUSA, kINTL, kEXP});
    for (int row : {Row::kGroupStateA, Row::kGroupStateB, Row::kGroupStateC}) {
        params.SetValue(row, 1);
    }
    h.Show();
    QVERIFY(h.page.List(kEXPTxTotList)->isEnabled());
    QVERIFY(h.page.List(kEXPIconList)->isEnabled());

    // The tree asks the document which groups are in use as soon as it rebuilds.
    QList<int> enableAtRebuild;
    // The lambda records kEXPEnable at each rebuild signal. A single recorded 0 shows that the
    // setting is written before the tree rebuilds, and that the tree rebuilds only once.
    connect(&h.page, &HPageView::rebuildPageTree, this,
            [&] { enableAtRebuild << params.GetValue(Row::kEXPEnable); });
    ClickBox(h.page.GroupBox(kEXP));
    QCOMPARE(enableAtRebuild, QList<int>{0});
    QVERIFY(!h.page.List(kEXPTxTotList)->isEnabled());
    QVERIFY(!h.page.List(kEXPIconList)->isEnabled());
    QVERIFY(h.page.List(kUSAPriorityList)->isEnabled());
    for (int row : {Row::kGroupStateA, Row::kGroupStateB, Row::kGroupStateC}) {
        QCOMPARE(params.GetValue(row), 0);
    }
}

// With all five groups on, Tab walks each group's box and then its lists before moving to the next
// box.
void HAvailableChViewTest::tabVisitsEachGroupRowInTurn() {
    Harness h;
    SetEnables(h.Doc(), {kUSA, kINTL, kCANADA, kEXP, kWX});
    h.Show();
    // Box, TX TOT, Priority CH and Status Icon of each group, EXP without priority.
    const QWidget* expected[] = {
        h.page.List(0), h.page.List(4),  h.page.List(7),       h.page.GroupBox(kINTL),
        h.page.List(1), h.page.List(5),  h.page.List(8),       h.page.GroupBox(kCANADA),
        h.page.List(2), h.page.List(6),  h.page.List(9),       h.page.GroupBox(kEXP),
        h.page.List(3), h.page.List(10), h.page.GroupBox(kWX),
    };
    // Starting from the USA box, each Tab press must land on the next widget of `expected`, in
    // order.
    h.page.GroupBox(kUSA)->setFocus();
    for (const QWidget* next : expected) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), next);
    }
}

// After EXP is switched off and the page is left, every EXP channel's scan bit must be 0.
void HAvailableChViewTest::switchingExpOffClearsItsScanListOnLeave() {
    Harness h;
    SetEnables(h.Doc(), {kUSA, kEXP, kWX});
    HEXPChannelParams& exp = h.Doc().Exp();
    // The scan row's index comes from the table's layout rather than a fixed number.
    const int scanRow = exp.Layout().index.scan;
    // Scan bits at the first, a middle and the last checked channels give the clearing something
    // to undo; the check afterwards covers every channel.
    for (int i : {0, 12, 39}) {
        exp.SetValue(i, scanRow, 1);
    }
    h.Show();
    ClickBox(h.page.GroupBox(kEXP));
    h.Leave();
    for (int i = 0; i < exp.GetChannelCount(); ++i) {
        QCOMPARE(exp.GetValue(i, scanRow), 0);
    }
    // Weather is still on: its scan list is left alone.
    QCOMPARE(h.Doc().Available().GetValue(Row::kWXEnable), 1);
}

void HAvailableChViewTest::switchingWeatherOffClearsWeatherScanInTheImage() {
    Harness h;
    // The weather table is reached through the document's image model.
    HWXChannelParams& weather = h.Doc().Model().wx;
    const int scanRow = weather.Layout().index.scan;
    for (int i = 0; i < weather.GetChannelCount(); ++i) {
        weather.SetValue(i, scanRow, 1);
    }
    // With every weather channel scanned and only the weather group flag set, the WX box must show
    // as checked.
    h.Doc().Available().SetValue(Row::kWeatherGroupFlag, 1);
    h.Show();
    QVERIFY(h.page.GroupBox(kWX)->isChecked());

    ClickBox(h.page.GroupBox(kWX));
    // The click is an edit of its own: the settings learn it at once.
    QCOMPARE(weather.GetValue(0, scanRow), 0);
    h.Leave();

    // The encoded bytes are decoded into a fresh model, so the checks read what would be saved,
    // not the live settings.
    const auto saved = std::make_unique<HImageModel>(h.Doc().Encode());
    for (int i = 0; i < saved->wx.GetChannelCount(); ++i) {
        QCOMPARE(saved->wx.GetValue(i, scanRow), 0);
    }
    const HAvailableChannelParams& reread = saved->available;
    QCOMPARE(reread.GetValue(Row::kWXEnable), 0);
    QCOMPARE(reread.GetValue(Row::kWeatherGroupFlag), 0);
}

// A priority of kNoPriority must show as OFF, and a used channel missing from the list must show
// no item; neither value may be rewritten by leaving the page.
void HAvailableChViewTest::priorityOffAndUnknownValues() {
    Harness h;
    HAvailableChannelParams& params = h.Doc().Available();
    params.SetValue(Row::kUSAPriority, HAvailableChannelParams::kNoPriority);
    // A used channel that is not among the candidates of CANADA's list.
    const int notListed = 14;
    QVERIFY(h.Doc().Canada().IsUsed(notListed));
    params.SetValue(Row::kCANADAPriority, notListed);
    h.Show();
    QCOMPARE(h.page.List(kUSAPriorityList)->currentText(), QStringLiteral("OFF"));
    // An index of -1 means the list shows nothing rather than falling back to one of its
    // candidates.
    QCOMPARE(h.page.List(kCANADAPriorityList)->currentIndex(), -1);
    for (int k = 0; k < h.page.List(kUSAPriorityList)->count(); ++k) {
        QVERIFY(h.page.List(kUSAPriorityList)->itemData(k).toInt() != 0xFFFF);
    }

    // Two show-and-leave cycles, then a reload from the encoded bytes, prove that leaving the page
    // keeps both stored values.
    h.Leave();
    h.Show();
    h.Leave();
    params.Load(h.Doc().Encode());
    QCOMPARE(params.GetValue(Row::kUSAPriority), HAvailableChannelParams::kNoPriority);
    QCOMPARE(params.GetValue(Row::kCANADAPriority), notListed);
}

void HAvailableChViewTest::editsSurviveSaveAndReopen() {
    Harness h;
    h.Show();
    HValueListCombo* priority = h.page.List(kUSAPriorityList);
    // MatchStartsWith finds the first item whose text begins with "09"; requiring an index above 0
    // makes the choice differ from the first item.
    const int channel09 = priority->findText(QStringLiteral("09"), Qt::MatchStartsWith);
    QVERIFY(channel09 > 0);
    priority->setCurrentIndex(channel09);
    h.page.List(kINTLIconList)->setCurrentIndex(h.page.List(kINTLIconList)->findText("OFF"));
    ClickBox(h.page.GroupBox(kCANADA));
    ClickBox(h.page.GroupBox(kEXP));
    h.Leave();

    // SaveAndReopen gives null when the saved file cannot be loaded.
    const std::unique_ptr<CPL46Doc> reopened = h.document.SaveAndReopen();
    QVERIFY(reopened != nullptr);
    const HAvailableChannelParams& params = reopened->Available();
    // The stored priority is the chosen item's data, not its text.
    QCOMPARE(params.GetValue(Row::kUSAPriority), priority->itemData(channel09).toInt());
    QCOMPARE(params.GetValue(Row::kINTLStatusIcon), 0);
    // CANADA was clicked off and EXP clicked on, while USA was untouched and stays on.
    QCOMPARE(params.GetValue(Row::kCANADAEnable), 0);
    QCOMPARE(params.GetValue(Row::kEXPEnable), 1);
    QCOMPARE(params.GetValue(Row::kUSAEnable), 1);
}

// Columns are the groups off before the page opens, the groups clicked and the assignments that
// HSettingWriter applies to the starting image.
void HAvailableChViewTest::switchingGroupsOffGivesTheBytesOfTheCommandLine_data() {
    QTest::addColumn<QList<int>>("offBefore");
    QTest::addColumn<QList<int>>("clicked");
    QTest::addColumn<QStringList>("assignments");
    const QList<int> none;
    QTest::newRow("EXP") << none << QList<int>{kEXP}
                         << QStringList{QStringLiteral("group.exp.enable=0")};
    QTest::newRow("WX") << none << QList<int>{kWX}
                        << QStringList{QStringLiteral("group.wx.enable=0")};
    QTest::newRow("INTL") << none << QList<int>{kINTL}
                          << QStringList{QStringLiteral("group.intl.enable=0")};
    QTest::newRow("EXP and WX") << none << QList<int>{kEXP, kWX}
                                << QStringList{QStringLiteral("group.exp.enable=0"),
                                               QStringLiteral("group.wx.enable=0")};
    // A file whose weather was switched off elsewhere, its scan bits still set:
    // the page clears them whenever a group is switched, as the command does.
    QTest::newRow("EXP, WX off already")
        << QList<int>{kWX} << QList<int>{kEXP} << QStringList{QStringLiteral("group.exp.enable=0")};
}

void HAvailableChViewTest::switchingGroupsOffGivesTheBytesOfTheCommandLine() {
    QFETCH(QList<int>, offBefore);
    QFETCH(QList<int>, clicked);
    QFETCH(QStringList, assignments);
    Harness h;
    // Every group not listed in offBefore starts on.
    QList<int> on;
    for (int group = kUSA; group <= kWX; ++group) {
        if (!offBefore.contains(group)) {
            on << group;
        }
    }
    SetEnables(h.Doc(), on);
    // Channels in the scan list and flags set, so that switching off has
    // something to clear.
    HEXPChannelParams& exp = h.Doc().Exp();
    // Channels 0, 7 and 39 are made used and scanned, so the check on channel 7 afterwards sees
    // whether the EXP scan bits were cleared.
    for (int i : {0, 7, 39}) {
        exp.SetValue(i, exp.Layout().index.used, 1);
        exp.SetValue(i, exp.Layout().index.scan, 1);
    }
    HWXChannelParams& weather = h.Doc().Model().wx;
    for (int i = 0; i < weather.GetChannelCount(); ++i) {
        weather.SetValue(i, weather.Layout().index.scan, 1);
    }
    HAvailableChannelParams& params = h.Doc().Available();
    for (int row : {Row::kWeatherGroupFlag, Row::kGroupStateA, Row::kGroupStateB}) {
        params.SetValue(row, 1);
    }
    // The starting image is taken before Show, so the page and the command both begin from the
    // same bytes.
    const HImageBytes start = h.Doc().Encode();

    h.Show();
    for (int group : clicked) {
        ClickBox(h.page.GroupBox(group));
    }
    h.Leave();
    const HImageBytes page = h.Doc().Encode();

    // The command path works on a copy of the start; Apply writes the assignments into it,
    // collects problems and must report success.
    HImageBytes command = start;
    std::vector<std::string> problems;
    std::vector<std::string> keys;
    for (const QString& assignment : assignments) {
        keys.push_back(assignment.toStdString());
    }
    QVERIFY(HSettingWriter::Apply(keys, command, problems));
    // The page's result must differ from the start, so that something was edited, and must equal
    // the command's bytes exactly.
    QVERIFY(page != start);
    QVERIFY(page == command);

    // The rule was applied, not merely skipped the same way twice.
    const auto model = std::make_unique<HImageModel>(page);
    // A group counts as off if it was clicked or was already off. In the row "EXP, WX off already"
    // weather channel 3 must still end unscanned, though WX was never clicked.
    const bool expOff = clicked.contains(kEXP) || offBefore.contains(kEXP);
    const bool wxOff = clicked.contains(kWX) || offBefore.contains(kWX);
    QCOMPARE(model->exp.GetValue(7, model->exp.Layout().index.scan), expOff ? 0 : 1);
    QCOMPARE(model->wx.GetValue(3, model->wx.Layout().index.scan), wxOff ? 0 : 1);
    QCOMPARE(model->available.GetValue(Row::kWeatherGroupFlag), wxOff ? 0 : 1);
    // Group state A ends at 0 in every row, whichever group was switched.
    QCOMPARE(model->available.GetValue(Row::kGroupStateA), 0);
}

QTEST_MAIN(HAvailableChViewTest)
#include "HAvailableChViewTest.moc"
