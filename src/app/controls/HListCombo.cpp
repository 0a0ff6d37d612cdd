#include "controls/HListCombo.h"

#include <QKeyEvent>

namespace {

bool IsEnterKey(const QKeyEvent* event) {
    return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

} // namespace

HListCombo::HListCombo(QWidget* parent) : QComboBox(parent) {}

HListCombo::~HListCombo() = default;

void HListCombo::Fill(const ListFormat& format, const std::vector<ListItem>& items) {
    m_format = format;
    m_items = items;
    // Every kind starts from an empty list; no old entry may outlive a new format.
    clear();
    if (m_format.listKind == ListFormat::kNamedItems ||
        m_format.listKind == ListFormat::kNumericRange) {
        AddEntries(m_format.Entries(m_items));
    } else {
        FillValueList();
    }
    // Adding to an empty list selects its first entry; a filled list shows no choice yet.
    setCurrentIndex(-1);
}

void HListCombo::SelectValue(int value, int fallback) {
    m_rememberedValue = value;
    int index = findData(value);
    if (index < 0) {
        index = findData(fallback);
    }
    setCurrentIndex(index);
}

int HListCombo::GetSelectedValue() const {
    const int index = currentIndex();
    return index < 0 ? m_rememberedValue : itemData(index).toInt();
}

void HListCombo::FillValueList() {}

void HListCombo::AddEntries(const std::vector<ListItem>& entries) {
    for (const ListItem& entry : entries) {
        addItem(QString::fromLatin1(entry.name.data(), static_cast<qsizetype>(entry.name.size())),
                entry.value);
    }
}

bool HListCombo::event(QEvent* event) {
    // Enter belongs to the list: no shortcut of the window may take it first.
    if (event->type() == QEvent::ShortcutOverride && IsEnterKey(static_cast<QKeyEvent*>(event))) {
        event->accept();
        return true;
    }
    return QComboBox::event(event);
}

void HListCombo::keyPressEvent(QKeyEvent* event) {
    if (IsEnterKey(event)) {
        // Passed on as F4, which opens the list.
        QKeyEvent f4(QEvent::KeyPress, Qt::Key_F4, Qt::NoModifier);
        QComboBox::keyPressEvent(&f4);
        event->accept();
        return;
    }
    QComboBox::keyPressEvent(event);
}
