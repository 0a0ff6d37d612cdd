#include "controls/HValueEdit.h"

#include "params/HCharFilter.h"
#include "params/HEditFormatter.h"

#include <QClipboard>
#include <QColor>
#include <QDropEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QPalette>
#include <limits>

namespace {

QString FromRadio(const std::string& text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

bool IsEnterKey(int key) {
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

// Editing keys such as Delete arrive as a single control character.
bool IsEditingKey(const QString& typed) {
    return typed.size() == 1 && typed.at(0).category() == QChar::Other_Control &&
           typed.at(0) != u'\t';
}

} // namespace

HValueEdit::HValueEdit(QWidget* parent) : QLineEdit(parent) {
    // What the box holds now, not the signal's text: a filter may have replaced it meanwhile.
    connect(this, &QLineEdit::textChanged, this, [this] { m_lastText = text(); });
    connect(this, &QLineEdit::textEdited, this, &HValueEdit::OnTextEdited);
}

HValueEdit::~HValueEdit() = default;

void HValueEdit::SetFormat(const EditFormat& format) {
    m_format = format;
    // No length installed means no limit.
    setMaxLength(format.maxLength > 0 ? format.maxLength : std::numeric_limits<int>::max());
}

void HValueEdit::SetRawText(const std::string& text) {
    m_rawText = text;
    Show(HEditFormatter(m_format).RawTextShown(m_rawText));
}

void HValueEdit::SetNumber(double number) {
    m_number = ClampValue(number);
    Show(HEditFormatter(m_format).NumberText(m_number));
}

QString HValueEdit::GetShownText() const {
    return FromRadio(m_shownText);
}

void HValueEdit::CommitNumber() {
    const HEditFormatter formatter(m_format);
    SetNumber(formatter.FromShown(HEditFormatter::LeadingNumber(TakeBoxText())));
}

void HValueEdit::CommitText() {
    SetRawText(BoxText());
}

void HValueEdit::SetTextColor(const QColor& color) {
    QPalette colours = palette();
    colours.setColor(QPalette::Text, color);
    setPalette(colours);
}

QColor HValueEdit::GetTextColor() const {
    return palette().color(QPalette::Text);
}

void HValueEdit::SetBackgroundColor(const QColor& color) {
    QPalette colours = palette();
    colours.setColor(QPalette::Base, color);
    setPalette(colours);
}

QColor HValueEdit::GetBackgroundColor() const {
    return palette().color(QPalette::Base);
}

void HValueEdit::SetUpperCase(bool upperCase) {
    m_upperCase = upperCase;
}

bool HValueEdit::FilterChar(QChar) const {
    return true;
}

double HValueEdit::ClampValue(double number) const {
    return HEditFormatter(m_format).Clamp(number);
}

bool HValueEdit::event(QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Escape belongs to the box: no shortcut of the window may take it first.
        if (key->key() == Qt::Key_Escape) {
            event->accept();
            return true;
        }
        // With nothing typed since the box took its text in, Undo and Redo
        // are the window's: they undo edits of the document.
        if ((key->matches(QKeySequence::Undo) || key->matches(QKeySequence::Redo)) &&
            text() == GetShownText()) {
            event->ignore();
            return true;
        }
    }
    return QLineEdit::event(event);
}

void HValueEdit::keyPressEvent(QKeyEvent* event) {
    if (IsEnterKey(event->key())) {
        Commit();
        // Then on its normal way, e.g. to a dialog's default button.
        QLineEdit::keyPressEvent(event);
        return;
    }
    if (event->key() == Qt::Key_Escape) {
        // Discards the typing; the page never sees the Escape.
        setText(GetShownText());
        event->accept();
        return;
    }
    if (event->matches(QKeySequence::Paste)) {
        // Filtered before the length limit cuts it, so that "MMSI 366-..." gives the digits.
        insert(Admitted(QGuiApplication::clipboard()->text()));
        event->accept();
        return;
    }
    const QString typed = event->text();
    // Other clipboard shortcuts and Backspace pass unfiltered; the length limit still holds.
    if (typed.isEmpty() || event->modifiers().testFlag(Qt::ControlModifier) ||
        event->key() == Qt::Key_Backspace || IsEditingKey(typed)) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    const QString kept = Filtered(typed);
    if (kept.isEmpty()) {
        event->accept();
        return;
    }
    if (kept == typed) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    QKeyEvent filtered(event->type(), event->key(), event->modifiers(), kept, event->isAutoRepeat(),
                       event->count());
    QLineEdit::keyPressEvent(&filtered);
    event->setAccepted(filtered.isAccepted());
}

void HValueEdit::dropEvent(QDropEvent* event) {
    if (!event->mimeData()->hasText()) {
        QLineEdit::dropEvent(event);
        return;
    }
    QMimeData admitted;
    admitted.setText(Admitted(event->mimeData()->text()));
    QDropEvent filtered(event->position(), event->possibleActions(), &admitted, event->buttons(),
                        event->modifiers(), event->type());
    filtered.setDropAction(event->dropAction());
    QLineEdit::dropEvent(&filtered);
    event->setAccepted(filtered.isAccepted());
}

void HValueEdit::inputMethodEvent(QInputMethodEvent* event) {
    const QString kept = Filtered(event->commitString());
    if (kept == event->commitString()) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    QInputMethodEvent filtered(event->preeditString(), event->attributes());
    filtered.setCommitString(kept, event->replacementStart(), event->replacementLength());
    QLineEdit::inputMethodEvent(&filtered);
}

void HValueEdit::Commit() {
    if (m_format.kind == EditFormat::kText) {
        CommitText();
    } else if (BoxText() != m_shownText) {
        // An untouched box keeps its number: the shown text is rounded, and
        // reading it back would change a value nobody edited.
        CommitNumber();
    }
    emit committed();
}

std::string HValueEdit::BoxText() const {
    return text().toLatin1().toStdString();
}

std::string HValueEdit::TakeBoxText() {
    m_shownText = HEditFormatter(m_format).CutAtSuffix(BoxText());
    return m_shownText;
}

bool HValueEdit::Accepts(QChar ch) const {
    const char32_t code = ch.unicode();
    if (HCharFilter::IsNeverInserted(code)) {
        return false;
    }
    if (HCharFilter::IsCommon(m_format.filter)) {
        return HCharFilter::AcceptsCommon(m_format.filter, m_format.kind, code);
    }
    return FilterChar(ch);
}

QString HValueEdit::Filtered(const QString& typed) {
    QString kept;
    QString dropped;
    for (const QChar ch : typed) {
        if (Accepts(ch)) {
            kept += ch;
        } else if (ch.isPrint()) {
            dropped += ch;
        }
    }
    if (!dropped.isEmpty()) {
        emit charactersDropped(dropped);
    }
    return kept;
}

void HValueEdit::Show(const std::string& text) {
    setText(FromRadio(text));
    // What the box really holds: a text longer than the limit is cut.
    m_shownText = BoxText();
}

QString HValueEdit::Admitted(const QString& text) {
    const QString kept = Filtered(text);
    return m_upperCase ? kept.toUpper() : kept;
}

void HValueEdit::OnTextEdited(const QString& text) {
    // Text put in by other ways (the context menu's Paste, a middle click)
    // bypasses the key filter: the part the edit put in, between what stayed
    // before and after it, is filtered here.
    const QString& before = m_lastText;
    qsizetype head = 0;
    while (head < before.size() && head < text.size() && before[head] == text[head]) {
        ++head;
    }
    qsizetype tail = 0;
    while (tail < before.size() - head && tail < text.size() - head &&
           before[before.size() - 1 - tail] == text[text.size() - 1 - tail]) {
        ++tail;
    }
    const QString inserted = Admitted(text.mid(head, text.size() - head - tail));
    const QString kept = text.left(head) + inserted + text.right(tail);
    if (kept != text) {
        setText(kept);
        setCursorPosition(static_cast<int>(head + inserted.size()));
    }
}
