#pragma once

#include <QAbstractItemView>
#include <QVariant>

// Cells of a table as the user reads and reaches them.
inline QString CellText(const QAbstractItemView* view, int row, int column) {
    return view->model()->index(row, column).data().toString();
}

inline Qt::CheckState CellCheck(const QAbstractItemView* view, int row, int column) {
    return static_cast<Qt::CheckState>(
        view->model()->index(row, column).data(Qt::CheckStateRole).toInt());
}

// As a click or the arrow keys make it current: its row becomes the selection.
inline void SetCurrentCell(QAbstractItemView* view, int row, int column) {
    view->setCurrentIndex(view->model()->index(row, column));
}
