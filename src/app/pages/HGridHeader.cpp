/*
 * Paints a horizontal header of two text rows itself, merging neighbouring columns whose texts
 * match. SpanAt widens a cell to the left and right while Merges holds. paintEvent walks each row
 * span by span and draws one style header cell across the summed section widths. Sections have a
 * fixed size and cannot be clicked.
 */
#include "pages/HGridHeader.h"

#include <QPainter>
#include <QStyleOptionHeader>

HGridHeader::HGridHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {
    setSectionsClickable(false);
    setSectionResizeMode(QHeaderView::Fixed);
    setHighlightSections(false);
}

HGridHeader::~HGridHeader() = default;

void HGridHeader::SetRowTexts(int row, const QStringList& texts) {
    if (row < 0 || row >= kRowCount) {
        return;
    }
    m_texts[static_cast<std::size_t>(row)] = texts;
    updateGeometries();
    viewport()->update();
}

QString HGridHeader::Text(int row, int column) const {
    if (row < 0 || row >= kRowCount) {
        return {};
    }
    return m_texts[static_cast<std::size_t>(row)].value(column);
}

bool HGridHeader::Merges(int row, int left, int right) const {
    // Empty texts never merge, and a lower row merges a pair only if every row above merges it
    // too. Example: "RX" and "TX" differ in row 0, so "Freq", "Freq" in row 1 stays two cells.
    if (Text(row, left) != Text(row, right) || Text(row, left).isEmpty()) {
        return false;
    }
    return row == 0 || Merges(row - 1, left, right);
}

HGridHeader::Span HGridHeader::SpanAt(int row, int column) const {
    Span span{column, column};
    // Grows one neighbour at a time, so a span is a run of columns that merge pairwise.
    while (span.first > 0 && Merges(row, span.first - 1, span.first)) {
        --span.first;
    }
    while (span.last + 1 < count() && Merges(row, span.last, span.last + 1)) {
        ++span.last;
    }
    return span;
}

int HGridHeader::RowHeight() const {
    return QHeaderView::sizeHint().height();
}

QSize HGridHeader::sizeHint() const {
    QSize size = QHeaderView::sizeHint();
    // Each row is as tall as one default header row, so the height is that times kRowCount.
    size.setHeight(RowHeight() * kRowCount);
    return size;
}

QRect HGridHeader::CellRect(int row, const Span& span) const {
    int width = 0;
    for (int column = span.first; column <= span.last; ++column) {
        width += sectionSize(column);
    }
    return {sectionViewportPosition(span.first), row * RowHeight(), width, RowHeight()};
}

void HGridHeader::paintEvent(QPaintEvent* event) {
    static_cast<void>(event);
    QPainter painter(viewport());
    for (int row = 0; row < kRowCount; ++row) {
        for (int column = 0; column < count();) {
            const Span span = SpanAt(row, column);
            // Jumps past the whole span so that a merged cell is drawn once. The jump comes before
            // the width check, so a zero-width span is skipped without stalling the loop.
            column = span.last + 1;
            const QRect rect = CellRect(row, span);
            if (rect.width() <= 0) {
                continue;
            }
            QStyleOptionHeader option;
            initStyleOption(&option);
            option.rect = rect;
            option.section = span.first;
            option.text = Text(row, span.first);
            option.textAlignment = Qt::AlignCenter;
            option.position = QStyleOptionHeader::Middle;
            option.state |= QStyle::State_Enabled;
            style()->drawControl(QStyle::CE_Header, &option, &painter, this);
        }
    }
}
