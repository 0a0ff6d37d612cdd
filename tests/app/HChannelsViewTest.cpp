/*
 * Qt Test suite for the channel table page, which shows one group's channels in a grid under a
 * two-row header. Tests build a document through HPageHarness, adjust channel tables directly,
 * show a group with ShowTable, then inspect the grid's model, header, style metrics, accessibility
 * tree, signals and painted pixels. Grid rows map one to one to channel indices, so a row number
 * is also the channel index. Opening a channel is seen through the selectChannelPage signal, whose
 * arguments are the group id and the row index.
 */
#include "pages/HChannelsView.h"

#include "GridCells.h"
#include "HPageHarness.h"
#include "controls/HListCombo.h"
#include "pages/HChannelGrid.h"
#include "pages/HChannelTableModel.h"
#include "pages/HGridHeader.h"
#include "params/HChannelParams.h"

#include <QAccessible>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyleOptionComboBox>
#include <algorithm>
#include <vector>

namespace {

using Harness = HPageHarness<HChannelsView>;

// Returns the display text of a grid cell.
QString Cell(const HChannelsView& page, int row, int column) {
    return CellText(page.Grid(), row, column);
}

// Returns the indices of used channels in ascending order, or an empty vector when none is used.
std::vector<int> UsedIndices(const HChannelParams& table) {
    std::vector<int> used;
    for (int i = 0; i < table.GetChannelCount(); ++i) {
        if (table.IsUsed(i)) {
            used.push_back(i);
        }
    }
    return used;
}

// Centre of the Name cell of a row, in viewport coordinates as visualRect gives them, so mouse
// events go to the viewport.
QPoint CenterOfRow(const HChannelsView& page, int row) {
    return page.Grid()->visualRect(page.Grid()->model()->index(row, 1)).center();
}

} // namespace

class HChannelsViewTest : public QObject {
    Q_OBJECT

  private slots:
    void headerHasTwoRowsWithMergedCells_data();
    void headerHasTwoRowsWithMergedCells();
    void columnsKeepTheirWidthsAndFitTheirTexts();
    void everyChannelHasARowWithItsEnableBox_data();
    void everyChannelHasARowWithItsEnableBox();
    void receiveColumnFollowsDuplex();
    void enterOnTheLastRowOpensItsChannel_data();
    void enterOnTheLastRowOpensItsChannel();
    void doubleClickOpensTheClickedRow();
    void nothingOpensWithoutAChannel();
    void anotherGroupReplacesAllRows();
    void accessibleNamesAreTheColumnHeadings();
    void scrollsBothWaysWhereThePageIsSmall();
    void contextMenuOpensFromTheKeyboard_data();
    void contextMenuOpensFromTheKeyboard();
    void valuesNoEditorOffersAreMarked();
    void listEditorShowsItsLongestEntry_data();
    void listEditorShowsItsLongestEntry();
    void currentCellStandsOutInASelectedRow();
};

// Header row 0 is the upper row and row 1 the lower; first and last give the columns a cell spans.
// For example TX at (0, 3) spans columns 3 to 4 over Freq and Power, while RX at (0, 2) covers
// column 2 alone.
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
}

void HChannelsViewTest::headerHasTwoRowsWithMergedCells() {
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QString, text);
    QFETCH(int, first);
    QFETCH(int, last);

    // A bare page without a document is enough, since the headings do not depend on one.
    HChannelsView page;
    QCOMPARE(page.Header()->Text(row, column), text);
    QCOMPARE(page.Header()->SpanAt(row, column), (HGridHeader::Span{first, last}));
}

// EXP row 2 is filled with the widest content: a twelve-letter name of W and power value 2, shown
// as "Power Up". Every cell and heading must then fit its column.
void HChannelsViewTest::columnsKeepTheirWidthsAndFitTheirTexts() {
    Harness h(KH350S);
    HChannelParams& exp = *h.Doc().Table(4);
    // The longest texts a cell may show.
    exp.SetValue(2, exp.Layout().index.used, 1);
    exp.SetText(2, HChannelData::kNameText, "WWWWWWWWWWWW");
    for (int k = 0; k < exp.Layout().index.powerCount; ++k) {
        exp.SetValue(2, exp.Layout().index.firstPower + k, 2);
    }
    h.ShowTable(4);
    QCOMPARE(Cell(h.page, 2, 4), QStringLiteral("Power Up"));
    // Minimum widths in twips, where 1440 twips make an inch; the pixel floor is twips × dpi /
    // 1440, so 840 twips at 96 dpi is 56 px.
    const int twips[] = {840, 1600, 1080, 1080, 900, 900, 900, 900, 900};
    // Only the channels' own columns: no hidden key.
    QCOMPARE(h.page.Grid()->model()->columnCount(), 9);
    // Room for the focus frame margin on both sides of the text.
    const int margins = 2 * h.page.Grid()->style()->pixelMetric(QStyle::PM_FocusFrameHMargin);
    const QFontMetrics metrics = h.page.Grid()->fontMetrics();
    for (int column = 0; column < 9; ++column) {
        const int width = h.page.Grid()->columnWidth(column);
        QVERIFY(width >= twips[column] * h.page.logicalDpiX() / 1440);
        for (int row = 0; row < exp.GetChannelCount(); ++row) {
            const int text = metrics.horizontalAdvance(Cell(h.page, row, column));
            QVERIFY2(text + margins <= width, qPrintable(Cell(h.page, row, column)));
        }
        for (int headerRow = 0; headerRow < HGridHeader::kRowCount; ++headerRow) {
            const QString heading = h.page.Header()->Text(headerRow, column);
            QVERIFY2(h.page.Header()->fontMetrics().horizontalAdvance(heading) <= width,
                     qPrintable(heading));
        }
    }
    // Double-click is not an edit trigger; in doubleClickOpensTheClickedRow a double-click opens
    // the channel page instead.
    QCOMPARE(h.page.Grid()->editTriggers(), QAbstractItemView::EditKeyPressed |
                                                QAbstractItemView::AnyKeyPressed |
                                                QAbstractItemView::SelectedClicked);
    // Room for both header rows.
    QVERIFY(h.page.Header()->sizeHint().height() >= 2 * h.page.fontMetrics().height());
    // Until a group is shown the grid holds one blank row.
    HChannelsView fresh;
    QCOMPARE(fresh.Grid()->model()->rowCount(), 1);
}

// The product type travels as an int and is handed straight to the harness.
void HChannelsViewTest::everyChannelHasARowWithItsEnableBox_data() {
    QTest::addColumn<int>("productType");
    QTest::addColumn<int>("groupId");
    QTest::newRow("USA") << int{KH250S} << 0;
    QTest::newRow("INTL") << int{KH350S} << 1;
    QTest::newRow("CANADA") << int{KH350S} << 2;
    QTest::newRow("EXP") << int{KH250S} << 4;
}

void HChannelsViewTest::everyChannelHasARowWithItsEnableBox() {
    QFETCH(int, productType);
    QFETCH(int, groupId);
    Harness h(productType);
    HChannelParams& table = *h.Doc().Table(groupId);
    // The default EXP group has only channel 0 in use, so three more are switched on.
    if (groupId == 4) {
        // A few used channels with gaps between them.
        for (int i : {3, 17, 39}) {
            table.SetValue(i, table.Layout().index.used, 1);
        }
    }
    const std::vector<int> used = UsedIndices(table);
    // With used channels {0, 3, 17, 39} the span is 39 - 0 + 1 = 40, more than 4. That proves gaps
    // exist, so a grid holding only used rows would fail below.
    QVERIFY(used.size() > 1);
    QVERIFY(used.back() - used.front() + 1 > static_cast<int>(used.size()));

    h.ShowTable(groupId);
    // Every channel has a row, used or not.
    QCOMPARE(h.page.Grid()->model()->rowCount(), table.GetChannelCount());
    for (int i = 0; i < table.GetChannelCount(); ++i) {
        QCOMPARE(Cell(h.page, i, 0), QString::fromStdString(table.GetNumberText(i)));
        QCOMPARE(Cell(h.page, i, 1), QString::fromStdString(table.GetNameText(i)));
        QCOMPARE(Cell(h.page, i, 7), QString::fromStdString(table.GetScanText(i)));
        const bool isUsed = std::find(used.begin(), used.end(), i) != used.end();
        QCOMPARE(CellCheck(h.page.Grid(), i, HChannelTableModel::kEnableColumn),
                 isUsed ? Qt::Checked : Qt::Unchecked);
        // A disabled channel is shown in grey.
        const QVariant foreground = h.page.Grid()->model()->index(i, 1).data(Qt::ForegroundRole);
        // The foreground brush is the palette's disabled text colour exactly for unused rows.
        QCOMPARE(foreground.isValid() &&
                     foreground.value<QBrush>().color() ==
                         h.page.Grid()->palette().color(QPalette::Disabled, QPalette::Text),
                 !isUsed);
    }
}

// Channel 09 at row 13 is made duplex and row 14 simplex. The RX column shows 161.050 for the
// duplex row, but shows the TX value for the simplex row even though the table stores a different
// RX.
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
    // Identity, since rows are channel indices.
    const auto rowOf = [](int index) { return index; };
    QCOMPARE(Cell(h.page, rowOf(duplexIndex), 2), QStringLiteral("161.050"));
    QCOMPARE(Cell(h.page, rowOf(duplexIndex), 3), QStringLiteral("156.450"));
    QCOMPARE(Cell(h.page, rowOf(simplexIndex), 2), QStringLiteral("156.500"));
    QCOMPARE(Cell(h.page, rowOf(simplexIndex), 3), QStringLiteral("156.500"));
}

// Return and keypad Enter both have to open the current row.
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
    // Showing a group makes the last used channel current, and Enter opens exactly that one.
    QCOMPARE(h.page.CurrentChannel(), used.back());

    QTest::keyClick(h.page.Grid(), static_cast<Qt::Key>(key));
    QCOMPARE(opened.count(), 1);
    QCOMPARE(opened.at(0).at(0).toInt(), groupId);
    QCOMPARE(opened.at(0).at(1).toInt(), used.back());
}

// Finds the first USA row whose next row is also used, so the Down key lands on a used channel.
// The first click selects the row, and the double-click must then open it once.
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

// Return must open nothing in three states: the blank row before any group is shown, no rows after
// leaving, and the single blank row after a document update, even with that row current.
void HChannelsViewTest::nothingOpensWithoutAChannel() {
    Harness h;
    QSignalSpy opened(&h.page, &HPageView::selectChannelPage);
    // Not shown yet: one blank row.
    QTest::keyClick(h.page.Grid(), Qt::Key_Return);

    // Shown, then left: header rows only.
    h.ShowTable(0);
    h.Leave();
    QCOMPARE(h.page.Grid()->model()->rowCount(), 0);
    QTest::keyClick(h.page.Grid(), Qt::Key_Return);

    // Shown, then the document was updated: the blank row again.
    h.ShowTable(0);
    h.page.DocumentUpdated();
    QCOMPARE(h.page.Grid()->model()->rowCount(), 1);
    SetCurrentCell(h.page.Grid(), 0, 0);
    QTest::keyClick(h.page.Grid(), Qt::Key_Return);
    QCOMPARE(opened.count(), 0);
}

void HChannelsViewTest::anotherGroupReplacesAllRows() {
    Harness h;
    h.ShowTable(0);
    // More than one row proves the USA rows are there before they are replaced.
    QVERIFY(h.page.Grid()->model()->rowCount() > 1);
    h.Leave();
    h.ShowTable(4);
    // The default EXP group has only its first channel in use.
    QCOMPARE(h.page.Grid()->model()->rowCount(), h.Doc().Table(4)->GetChannelCount());
    QCOMPARE(Cell(h.page, 0, 0), QStringLiteral("001"));
    QCOMPARE(CellCheck(h.page.Grid(), 0, HChannelTableModel::kEnableColumn), Qt::Checked);
    QCOMPARE(CellCheck(h.page.Grid(), 1, HChannelTableModel::kEnableColumn), Qt::Unchecked);
}

// The grid is a table named after its group, and each column header is named by joining its two
// heading rows. For example TX over columns 3 and 4 yields "TX Freq" and "TX Power".
void HChannelsViewTest::accessibleNamesAreTheColumnHeadings() {
    Harness h;
    h.ShowTable(0);
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(h.page.Grid());
    QVERIFY(table != nullptr);
    QCOMPARE(table->role(), QAccessible::Table);
    QCOMPARE(table->text(QAccessible::Name), QStringLiteral("Channels of the USA group"));
    QStringList headings;
    for (int i = 0; i < table->childCount(); ++i) {
        QAccessibleInterface* child = table->child(i);
        if (child != nullptr && child->role() == QAccessible::ColumnHeader) {
            headings << child->text(QAccessible::Name);
        }
    }
    QCOMPARE(headings, (QStringList{"Channel No.", "Channel Name", "RX Freq", "TX Freq", "TX Power",
                                    "Scramble Code", "Duplex On/Off", "Scan Memory", "CH Enable"}));
}

// As on a small screen at a large scale: the page narrower and lower than the
// table, which scrolls to every column and row instead of cutting them off.
void HChannelsViewTest::scrollsBothWaysWhereThePageIsSmall() {
    Harness h;
    h.page.resize(1200, 560);
    h.ShowTable(0);
    HChannelGrid* grid = h.page.Grid();
    // QTRY waits for the layout to settle after showing; at this size nothing scrolls sideways.
    QTRY_COMPARE(grid->horizontalScrollBar()->maximum(), 0);
    const int columns = grid->horizontalHeader()->length();
    QVERIFY(grid->width() > columns);

    // Half the columns' total width and 200 px high, so both scroll bars must appear.
    h.page.resize(columns / 2, 200);
    QTRY_VERIFY(grid->horizontalScrollBar()->isVisible());
    QVERIFY(grid->verticalScrollBar()->isVisible());
    QVERIFY(grid->geometry().right() < h.page.width());
    const QModelIndex lastCell =
        grid->model()->index(grid->model()->rowCount() - 1, HChannelTableModel::kEnableColumn);
    // The last row's Enable cell is the far corner, and scrolling must bring it wholly into view.
    grid->scrollTo(lastCell);
    QVERIFY(grid->viewport()->rect().contains(grid->visualRect(lastCell)));
}

void HChannelsViewTest::contextMenuOpensFromTheKeyboard_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("Shift+F10") << int{Qt::Key_F10} << int{Qt::ShiftModifier};
    QTest::newRow("Menu key") << int{Qt::Key_Menu} << int{Qt::NoModifier};
}

// Row 3, column 2 is made current, then the menu is opened by Shift+F10 or by the Menu key. Either
// way it must open at the bottom-left of the current cell in global coordinates, not at the event
// position (1, 1).
void HChannelsViewTest::contextMenuOpensFromTheKeyboard() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    Harness h;
    h.ShowTable(0);
    HChannelGrid* grid = h.page.Grid();
    grid->setFocus();
    SetCurrentCell(grid, 3, 2);
    if (key == Qt::Key_Menu) {
        // The windowing system turns the Menu key into this event, at the mouse.
        QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, QPoint(1, 1),
                                  grid->mapToGlobal(QPoint(1, 1)));
        QApplication::sendEvent(grid, &menuKey);
    } else {
        // Through the window, as the keyboard sends it.
        QTest::keyClick(h.page.windowHandle(), static_cast<Qt::Key>(key),
                        static_cast<Qt::KeyboardModifiers>(modifiers));
    }
    QMenu* menu = h.page.ContextMenu();
    QTRY_VERIFY(menu->isVisible());
    // At the current cell, not where the mouse happens to be.
    const QRect cell = grid->visualRect(grid->currentIndex());
    QCOMPARE(menu->pos(), grid->viewport()->mapToGlobal(cell.bottomLeft()));
    // Closed so the popup does not stay open.
    menu->close();
}

// An image read from a radio may hold values no editor offers; they show as
// read, with a mark and a tooltip that says what is wrong.
void HChannelsViewTest::valuesNoEditorOffersAreMarked() {
    // EXP row 0 gets TX 3,256,000 Hz, shown as "3.256", below the 155.000 to 163.575 MHz band, and
    // scramble 13. Each must show a tooltip and an icon, with the tooltip repeated as the
    // accessible description. Name, RX and power cells carry none of these.
    Harness h(KH350S);
    HChannelParams& exp = *h.Doc().Table(4);
    const HChannelRowIndex& rows = exp.Layout().index;
    exp.SetValue(0, rows.txFrequency, 3'256'000);
    exp.SetValue(0, rows.scramble, 13);
    h.ShowTable(4);
    const QAbstractItemModel* model = h.page.Grid()->model();
    const auto tip = [model](int row, int column) {
        return model->index(row, column).data(Qt::ToolTipRole).toString();
    };
    QCOMPARE(Cell(h.page, 0, 3), QStringLiteral("3.256"));
    QVERIFY2(tip(0, 3).contains(QStringLiteral("3.256 MHz is outside the band, 155.000 to "
                                               "163.575 MHz")),
             qPrintable(tip(0, 3)));
    QVERIFY(!model->index(0, 3).data(Qt::DecorationRole).value<QIcon>().isNull());
    // A screen reader hears it too.
    QCOMPARE(model->index(0, 3).data(Qt::AccessibleDescriptionRole).toString(), tip(0, 3));
    QVERIFY2(tip(0, 5).contains(QStringLiteral("scramble value 13")), qPrintable(tip(0, 5)));
    QVERIFY(!model->index(0, 5).data(Qt::DecorationRole).value<QIcon>().isNull());
    // Values an editor offers carry neither.
    for (int column : {1, 2, 4}) {
        QVERIFY(tip(0, column).isEmpty());
        QVERIFY(!model->index(0, column).data(Qt::DecorationRole).isValid());
    }
}

// Columns 4 to 7 open a list editor on F2.
void HChannelsViewTest::listEditorShowsItsLongestEntry_data() {
    QTest::addColumn<int>("column");
    QTest::newRow("TX Power") << 4;
    QTest::newRow("Scramble Code") << 5;
    QTest::newRow("Duplex On/Off") << 6;
    QTest::newRow("Scan Memory") << 7;
}

void HChannelsViewTest::listEditorShowsItsLongestEntry() {
    QFETCH(int, column);
    Harness h(KH350S);
    HChannelParams& exp = *h.Doc().Table(4);
    // Duplex is permitted on row 0 so that its Duplex cell, too, opens an editor.
    exp.SetValue(0, exp.Layout().index.duplexPermitted, 1);
    h.ShowTable(4);
    HChannelGrid* grid = h.page.Grid();
    grid->setFocus();
    SetCurrentCell(grid, 0, column);
    QTest::keyClick(grid, Qt::Key_F2);
    auto* list = qobject_cast<HListCombo*>(QApplication::focusWidget());
    QVERIFY(list != nullptr);
    // Measures the text field of a non-editable combo of this style, so every entry must fit
    // without being cut.
    QStyleOptionComboBox option;
    option.initFrom(list);
    option.editable = false;
    const QRect field = list->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                      QStyle::SC_ComboBoxEditField, list);
    for (int entry = 0; entry < list->count(); ++entry) {
        const QString text = list->itemText(entry);
        QVERIFY2(list->fontMetrics().horizontalAdvance(text) <= field.width(), qPrintable(text));
    }
    // Still over its own cell.
    QVERIFY(list->geometry().intersects(grid->visualRect(grid->currentIndex())));
}

// The current cell is framed in the selection's text colour, so it shows in
// its selected row.
void HChannelsViewTest::currentCellStandsOutInASelectedRow() {
    Harness h;
    h.ShowTable(0);
    HChannelGrid* grid = h.page.Grid();
    grid->setFocus();
    SetCurrentCell(grid, 2, 4);
    QVERIFY(grid->selectionModel()->isRowSelected(2, {}));
    const QImage shot = grid->viewport()->grab().toImage();
    const qreal ratio = shot.devicePixelRatio();
    const auto edgeOf = [&](int column) {
        const QRect cell = grid->visualRect(grid->model()->index(2, column));
        return shot.pixelColor(QPoint(cell.left() + 1, cell.center().y()) * ratio);
    };
    const QColor frame = grid->palette().color(QPalette::Active, QPalette::HighlightedText);
    QCOMPARE(edgeOf(4), frame);
    QVERIFY(edgeOf(3) != frame);
    QVERIFY(edgeOf(5) != frame);
}

QTEST_MAIN(HChannelsViewTest)
#include "HChannelsViewTest.moc"
