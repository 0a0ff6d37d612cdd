#include "pages/HChannelsView.h"

#include "HPageHarness.h"
#include "pages/HGridHeader.h"
#include "params/HChannelParams.h"

#include <QSignalSpy>
#include <QTableWidget>
#include <algorithm>
#include <vector>

namespace {

using Harness = HPageHarness<HChannelsView>;

QString Cell(const HChannelsView& page, int row, int column) {
    const QTableWidgetItem* item = page.Grid()->item(row, column);
    return item == nullptr ? QString() : item->text();
}

std::vector<int> UsedIndices(const HChannelParams& table) {
    std::vector<int> used;
    for (int i = 0; i < table.GetChannelCount(); ++i) {
        if (table.IsUsed(i)) {
            used.push_back(i);
        }
    }
    return used;
}

QPoint CenterOfRow(const HChannelsView& page, int row) {
    return page.Grid()->visualRect(page.Grid()->model()->index(row, 1)).center();
}

} // namespace

class HChannelsViewTest : public QObject {
    Q_OBJECT

  private slots:
    void headerHasTwoRowsWithMergedCells_data();
    void headerHasTwoRowsWithMergedCells();
    void columnWidthsFollowTwipsAndKeyColumnIsHidden();
    void everyChannelHasARowWithItsEnableBox_data();
    void everyChannelHasARowWithItsEnableBox();
    void receiveColumnFollowsDuplex();
    void enterOnTheLastRowOpensItsChannel_data();
    void enterOnTheLastRowOpensItsChannel();
    void doubleClickOpensTheClickedRow();
    void nothingOpensWithoutAChannel();
    void anotherGroupReplacesAllRows();
};

void HChannelsViewTest::headerHasTwoRowsWithMergedCells_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");

    QTest::newRow("Channel over No. and Name") << 0 << 1 << "Channel" << 0 << 1;
    QTest::newRow("No.") << 1 << 0 << "No." << 0 << 0;
    QTest::newRow("Name") << 1 << 1 << "Name" << 1 << 1;
    QTest::newRow("RX alone") << 0 << 2 << "RX" << 2 << 2;
    QTest::newRow("RX Freq keeps its own cell") << 1 << 2 << "Freq" << 2 << 2;
    QTest::newRow("TX over Freq and Power") << 0 << 3 << "TX" << 3 << 4;
    QTest::newRow("TX Freq keeps its own cell") << 1 << 3 << "Freq" << 3 << 3;
    QTest::newRow("Power") << 1 << 4 << "Power" << 4 << 4;
    QTest::newRow("Scramble") << 0 << 5 << "Scramble" << 5 << 5;
    QTest::newRow("Code") << 1 << 5 << "Code" << 5 << 5;
    QTest::newRow("Duplex") << 0 << 6 << "Duplex" << 6 << 6;
    QTest::newRow("On/Off") << 1 << 6 << "On/Off" << 6 << 6;
    QTest::newRow("Scan") << 0 << 7 << "Scan" << 7 << 7;
    QTest::newRow("Memory") << 1 << 7 << "Memory" << 7 << 7;
    QTest::newRow("CH") << 0 << 8 << "CH" << 8 << 8;
    QTest::newRow("Enable") << 1 << 8 << "Enable" << 8 << 8;
    QTest::newRow("key column has no heading") << 0 << 9 << "" << 9 << 9;
}

void HChannelsViewTest::headerHasTwoRowsWithMergedCells() {
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QString, text);
    QFETCH(int, first);
    QFETCH(int, last);

    HChannelsView page;
    QCOMPARE(page.Header()->Text(row, column), text);
    QCOMPARE(page.Header()->SpanAt(row, column), (HGridHeader::Span{first, last}));
}

void HChannelsViewTest::columnWidthsFollowTwipsAndKeyColumnIsHidden() {
    HChannelsView page;
    const int twips[] = {840, 1600, 1080, 1080, 900, 900, 900, 900, 900};
    for (int column = 0; column < 9; ++column) {
        QCOMPARE(page.Grid()->columnWidth(column), twips[column] * page.logicalDpiX() / 1440);
    }
    QVERIFY(page.Grid()->isColumnHidden(HChannelsView::kKeyColumn));
    QCOMPARE(page.Grid()->editTriggers(), QAbstractItemView::EditKeyPressed |
                                              QAbstractItemView::AnyKeyPressed |
                                              QAbstractItemView::SelectedClicked);
    // Room for both header rows.
    QVERIFY(page.Header()->sizeHint().height() >= 2 * page.fontMetrics().height());
    // Until a group is shown the grid holds one blank row.
    QCOMPARE(page.Grid()->rowCount(), 1);
}

void HChannelsViewTest::everyChannelHasARowWithItsEnableBox_data() {
    QTest::addColumn<HProductType>("productType");
    QTest::addColumn<int>("groupId");
    QTest::newRow("USA") << HProductType::KH250S << 0;
    QTest::newRow("INTL") << HProductType::KH350S << 1;
    QTest::newRow("CANADA") << HProductType::KH350S << 2;
    QTest::newRow("EXP") << HProductType::KH250S << 4;
}

void HChannelsViewTest::everyChannelHasARowWithItsEnableBox() {
    QFETCH(HProductType, productType);
    QFETCH(int, groupId);
    Harness h(productType);
    HChannelParams& table = *h.Doc().Table(groupId);
    if (groupId == 4) {
        // A few used channels with gaps between them.
        for (int i : {3, 17, 39}) {
            table.SetValue(i, table.Layout().index.used, 1);
        }
    }
    const std::vector<int> used = UsedIndices(table);
    QVERIFY(used.size() > 1);
    QVERIFY(used.back() - used.front() + 1 > static_cast<int>(used.size()));

    h.ShowTable(groupId);
    QCOMPARE(h.page.Grid()->rowCount(), table.GetChannelCount());
    for (int i = 0; i < table.GetChannelCount(); ++i) {
        QCOMPARE(Cell(h.page, i, HChannelsView::kKeyColumn), QString::number(i));
        QCOMPARE(Cell(h.page, i, 0), QString::fromStdString(table.GetNumberText(i)));
        QCOMPARE(Cell(h.page, i, 1), QString::fromStdString(table.GetNameText(i)));
        QCOMPARE(Cell(h.page, i, 7), QString::fromStdString(table.GetScanText(i)));
        const bool isUsed = std::find(used.begin(), used.end(), i) != used.end();
        QCOMPARE(h.page.Grid()->item(i, HChannelsView::kEnableColumn)->checkState(),
                 isUsed ? Qt::Checked : Qt::Unchecked);
        // A disabled channel is shown in grey.
        QCOMPARE(h.page.Grid()->item(i, 1)->foreground().color() ==
                     h.page.Grid()->palette().color(QPalette::Disabled, QPalette::Text),
                 !isUsed);
    }
}

void HChannelsViewTest::receiveColumnFollowsDuplex() {
    Harness h;
    HChannelParams& usa = *h.Doc().Table(0);
    const int duplexIndex = 13; // channel 09
    const int simplexIndex = 14;
    usa.SetValue(duplexIndex, usa.Layout().index.duplex, 1);
    usa.SetValue(simplexIndex, usa.Layout().index.duplex, 0);
    QCOMPARE(usa.GetDuplexText(duplexIndex), std::string("Duplex"));
    QCOMPARE(usa.GetDuplexText(simplexIndex), std::string("Simplex"));
    // The table keeps both frequencies apart, so the chosen one shows.
    QVERIFY(usa.GetRxFreqText(simplexIndex) != usa.GetTxFreqText(simplexIndex));

    h.ShowTable(0);
    const auto rowOf = [](int index) { return index; };
    QCOMPARE(Cell(h.page, rowOf(duplexIndex), 2), QStringLiteral("161.050"));
    QCOMPARE(Cell(h.page, rowOf(duplexIndex), 3), QStringLiteral("156.450"));
    QCOMPARE(Cell(h.page, rowOf(simplexIndex), 2), QStringLiteral("156.500"));
    QCOMPARE(Cell(h.page, rowOf(simplexIndex), 3), QStringLiteral("156.500"));
}

void HChannelsViewTest::enterOnTheLastRowOpensItsChannel_data() {
    QTest::addColumn<int>("groupId");
    QTest::addColumn<int>("key");
    QTest::newRow("USA, Return") << 0 << int{Qt::Key_Return};
    QTest::newRow("EXP, keypad Enter") << 4 << int{Qt::Key_Enter};
}

void HChannelsViewTest::enterOnTheLastRowOpensItsChannel() {
    QFETCH(int, groupId);
    QFETCH(int, key);
    Harness h;
    const std::vector<int> used = UsedIndices(*h.Doc().Table(groupId));
    h.ShowTable(groupId);
    QSignalSpy opened(&h.page, &HPageView::selectChannelPage);
    QCOMPARE(h.page.CurrentChannel(), used.back());

    QTest::keyClick(h.page.Grid(), static_cast<Qt::Key>(key));
    QCOMPARE(opened.count(), 1);
    QCOMPARE(opened.at(0).at(0).toInt(), groupId);
    QCOMPARE(opened.at(0).at(1).toInt(), used.back());
}

void HChannelsViewTest::doubleClickOpensTheClickedRow() {
    Harness h;
    const HChannelParams& usa = *h.Doc().Table(0);
    // An enabled channel with an enabled one below it.
    int clicked = 0;
    while (!(usa.IsUsed(clicked) && usa.IsUsed(clicked + 1))) {
        ++clicked;
    }
    h.ShowTable(0);
    QSignalSpy opened(&h.page, &HPageView::selectChannelPage);
    QWidget* viewport = h.page.Grid()->viewport();
    const QPoint row = CenterOfRow(h.page, clicked);
    QTest::mouseClick(viewport, Qt::LeftButton, {}, row);
    QTest::mouseDClick(viewport, Qt::LeftButton, {}, row);
    QCOMPARE(opened.count(), 1);
    QCOMPARE(opened.at(0).at(0).toInt(), 0);
    QCOMPARE(opened.at(0).at(1).toInt(), clicked);

    // Moving with the keyboard moves the channel that Enter opens.
    QTest::keyClick(h.page.Grid(), Qt::Key_Down);
    QTest::keyClick(h.page.Grid(), Qt::Key_Return);
    QCOMPARE(opened.count(), 2);
    QCOMPARE(opened.at(1).at(1).toInt(), clicked + 1);
}

void HChannelsViewTest::nothingOpensWithoutAChannel() {
    Harness h;
    QSignalSpy opened(&h.page, &HPageView::selectChannelPage);
    // Not shown yet: one blank row.
    QTest::keyClick(h.page.Grid(), Qt::Key_Return);

    // Shown, then left: header rows only.
    h.ShowTable(0);
    h.Leave();
    QCOMPARE(h.page.Grid()->rowCount(), 0);
    QTest::keyClick(h.page.Grid(), Qt::Key_Return);

    // Shown, then the document was updated: the blank row again.
    h.ShowTable(0);
    h.page.DocumentUpdated();
    QCOMPARE(h.page.Grid()->rowCount(), 1);
    h.page.Grid()->setCurrentCell(0, 0);
    QTest::keyClick(h.page.Grid(), Qt::Key_Return);
    QCOMPARE(opened.count(), 0);
}

void HChannelsViewTest::anotherGroupReplacesAllRows() {
    Harness h;
    h.ShowTable(0);
    QVERIFY(h.page.Grid()->rowCount() > 1);
    h.Leave();
    h.ShowTable(4);
    // The default EXP group has only its first channel in use.
    QCOMPARE(h.page.Grid()->rowCount(), h.Doc().Table(4)->GetChannelCount());
    QCOMPARE(Cell(h.page, 0, 0), QStringLiteral("001"));
    QCOMPARE(Cell(h.page, 0, HChannelsView::kKeyColumn), QStringLiteral("0"));
    QCOMPARE(h.page.Grid()->item(0, HChannelsView::kEnableColumn)->checkState(), Qt::Checked);
    QCOMPARE(h.page.Grid()->item(1, HChannelsView::kEnableColumn)->checkState(), Qt::Unchecked);
    QVERIFY(h.page.Grid()->isColumnHidden(HChannelsView::kKeyColumn));
}

QTEST_MAIN(HChannelsViewTest)
#include "HChannelsViewTest.moc"
