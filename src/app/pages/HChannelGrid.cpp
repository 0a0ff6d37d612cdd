/*
 * Sets up the channel table as a view that selects whole rows and edits cells in place, with a
 * custom horizontal header and a hidden row header of fixed height, and routes its context menu.
 * The menu is set from outside and may be null; while it is null, menu requests are ignored. Mouse
 * requests open the menu at the pointer, and keyboard requests open it at the current cell. F2 on
 * a cell that is neither editable nor checkable is reported through fixedCellMet before the base
 * view handles the key.
 */
#include "pages/HChannelGrid.h"

#include "pages/HGridHeader.h"

#include <QContextMenuEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QStyle>

HChannelGrid::HChannelGrid(QWidget* parent) : QTableView(parent), m_header(new HGridHeader(this)) {
    setObjectName(QStringLiteral("channelGrid"));
    setHorizontalHeader(m_header);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed |
                    QAbstractItemView::SelectedClicked);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setTabKeyNavigation(false);
    setWordWrap(false);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
}

HChannelGrid::~HChannelGrid() = default;

QSize HChannelGrid::sizeHint() const {
    QSize size = QTableView::sizeHint();
    // The width is the header's total column length plus the frame on both sides and room for a
    // vertical scroll bar, e.g. 800 + 2·1 + 16 = 818 pixels.
    size.setWidth(horizontalHeader()->length() + 2 * frameWidth() +
                  style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this));
    return size;
}

bool HChannelGrid::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) {
    if (trigger == QAbstractItemView::EditKeyPressed && index.isValid() &&
        !index.flags().testFlag(Qt::ItemIsEditable) &&
        !index.flags().testFlag(Qt::ItemIsUserCheckable)) {
        // The signal only reports the cell; the base edit still runs afterwards.
        emit fixedCellMet(index);
    }
    return QTableView::edit(index, trigger, event);
}

void HChannelGrid::contextMenuEvent(QContextMenuEvent* event) {
    if (m_menu == nullptr) {
        return;
    }
    if (event->reason() == QContextMenuEvent::Mouse) {
        m_menu->popup(event->globalPos());
    } else {
        PopUpMenuAtCurrentCell();
    }
    event->accept();
}

void HChannelGrid::keyPressEvent(QKeyEvent* event) {
    // An editor's own keys stay its own.
    if (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier &&
        m_menu != nullptr && state() != QAbstractItemView::EditingState) {
        PopUpMenuAtCurrentCell();
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

void HChannelGrid::PopUpMenuAtCurrentCell() {
    QRect cell = visualRect(currentIndex());
    // If the current cell is invalid or scrolled out of view, a 1×1 rectangle at the viewport's
    // top-left corner takes its place, so the menu opens inside the table.
    if (!cell.isValid() || !viewport()->rect().intersects(cell)) {
        cell = QRect(viewport()->rect().topLeft(), QSize(1, 1));
    }
    m_menu->popup(viewport()->mapToGlobal(cell.bottomLeft()));
}
