/*
 * Gives combo boxes an accessibility interface whose value is the chosen entry or the typed text.
 * Install registers a factory once, and Qt then asks the factory for each object's interface. The
 * factory answers only for QComboBox objects. The interface exposes the popup view as its single
 * child and opens that popup for both the show-menu and press actions.
 */
#include "controls/HAccessibleComboBox.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>

namespace {

QAccessibleInterface* ComboBoxFactory(const QString& className, QObject* object) {
    static_cast<void>(className);
    auto* combo = qobject_cast<QComboBox*>(object);
    // For objects that are not combo boxes the factory returns null, so Qt uses another interface
    // for them.
    return combo == nullptr ? nullptr : new HAccessibleComboBox(combo);
}

} // namespace

HAccessibleComboBox::HAccessibleComboBox(QWidget* widget)
    : QAccessibleWidget(widget, QAccessible::ComboBox) {}

void HAccessibleComboBox::Install() {
    // The static local runs the lambda once, so later calls do not register the factory a second
    // time.
    static const bool installed = [] {
        QAccessible::installFactory(&ComboBoxFactory);
        return true;
    }();
    static_cast<void>(installed);
}

QComboBox* HAccessibleComboBox::ComboBox() const {
    return static_cast<QComboBox*>(widget());
}

QString HAccessibleComboBox::text(QAccessible::Text t) const {
    if (t != QAccessible::Value) {
        // The widget's own name, else its label's text, mnemonic left out.
        return QAccessibleWidget::text(t);
    }
    // An editable box reports what is typed in its line edit; any other box reports its chosen
    // entry.
    return ComboBox()->isEditable() ? ComboBox()->lineEdit()->text() : ComboBox()->currentText();
}

QAccessible::State HAccessibleComboBox::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    state.expandable = true;
    state.hasPopup = true;
    state.editable = ComboBox()->isEditable();
    // The state reads expanded while the popup list is visible and collapsed otherwise.
    state.expanded = ComboBox()->view()->isVisible();
    state.collapsed = !state.expanded;
    return state;
}

int HAccessibleComboBox::childCount() const {
    return 1;
}

// Only index 0 exists, and it is the popup view's interface; indexOfChild maps that same view back
// to 0.
QAccessibleInterface* HAccessibleComboBox::child(int index) const {
    return index == 0 ? QAccessible::queryAccessibleInterface(ComboBox()->view()) : nullptr;
}

int HAccessibleComboBox::indexOfChild(const QAccessibleInterface* child) const {
    return child != nullptr && child->object() == ComboBox()->view() ? 0 : -1;
}

QStringList HAccessibleComboBox::actionNames() const {
    return QStringList{showMenuAction()} + QAccessibleWidget::actionNames();
}

void HAccessibleComboBox::doAction(const QString& actionName) {
    // Press also opens the popup, so a reader's default action drops the list down.
    if (actionName == showMenuAction() || actionName == pressAction()) {
        ComboBox()->showPopup();
        return;
    }
    QAccessibleWidget::doAction(actionName);
}
