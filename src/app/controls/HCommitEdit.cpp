#include "controls/HCommitEdit.h"

#include "params/HCharFilter.h"

#include <QFocusEvent>

HCommitEdit::HCommitEdit(QWidget* parent) : HValueEdit(parent) {}

HCommitEdit::~HCommitEdit() = default;

bool HCommitEdit::FilterChar(QChar ch) const {
    if (Format().filter == HCharFilter::kDecimal) {
        return HCharFilter::IsDecimal(ch.unicode());
    }
    return true;
}

void HCommitEdit::focusOutEvent(QFocusEvent* event) {
    // The box's own context menu takes the focus only for a moment; the
    // typing is not finished then.
    if (event->reason() != Qt::PopupFocusReason) {
        Commit();
    }
    HValueEdit::focusOutEvent(event);
}
