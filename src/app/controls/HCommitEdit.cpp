/*
 * Adds commit-on-focus-loss and typing rules to a value edit box. Subclasses check an entry with
 * Admits before taking it, then call NoteOn, and both report through entryMessage.
 */
#include "controls/HCommitEdit.h"

#include "params/HCharFilter.h"

#include <QFocusEvent>

namespace {

QString FromRadio(const std::string& text) {
    // Text from the radio is read as Latin-1, one character per byte.
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

HCommitEdit::HCommitEdit(QWidget* parent) : HValueEdit(parent) {}

HCommitEdit::~HCommitEdit() = default;

void HCommitEdit::SetRules(Rule error, Rule warning) {
    m_error = std::move(error);
    m_warning = std::move(warning);
}

bool HCommitEdit::FilterChar(QChar ch) const {
    if (Format().filter == HCharFilter::kDecimal) {
        // A decimal comma is read as the point.
        return HCharFilter::IsDecimal(ch.unicode()) || ch == u',';
    }
    return true;
}

void HCommitEdit::focusOutEvent(QFocusEvent* event) {
    // The box's own context menu takes the focus only for a moment; the
    // typing is not finished then.
    if (event->reason() != Qt::PopupFocusReason) {
        // Losing focus to the box's own popup does not commit, because the typing is not finished
        // yet.
        Commit();
    }
    HValueEdit::focusOutEvent(event);
}

bool HCommitEdit::Admits(const std::string& typed) {
    const std::string error = m_error ? m_error(typed) : std::string();
    if (error.empty()) {
        // Clearing the refused entry after an accepted one means the same bad text is reported
        // again if it is typed later.
        m_refused.reset();
        return true;
    }
    // Leaving the box twice with the same refused text reports it only the first time; a different
    // refused text is reported again.
    if (typed != m_refused) {
        m_refused = typed;
        emit entryMessage(FromRadio(error), true);
    }
    return false;
}

void HCommitEdit::NoteOn(const std::string& typed) {
    const std::string warning = m_warning ? m_warning(typed) : std::string();
    if (!warning.empty()) {
        emit entryMessage(FromRadio(warning), false);
    }
}
