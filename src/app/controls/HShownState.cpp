/*
 * Turns what a control shows into text and keeps that text as a dynamic property on the control,
 * so a later call can tell whether it changed; a control never remembered counts as changed.
 */
#include "controls/HShownState.h"

#include "controls/HValueEdit.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QVariant>

namespace {

constexpr const char* kRemembered = "pl46ShownState";

} // namespace

QString HShownState::Of(const QWidget* control) {
    // Tested before QLineEdit, which it derives from, so its committed text wins over half-typed
    // input.
    if (const auto* box = qobject_cast<const HValueEdit*>(control)) {
        return box->GetShownText();
    }
    if (const auto* box = qobject_cast<const QLineEdit*>(control)) {
        return box->text();
    }
    if (const auto* list = qobject_cast<const QComboBox*>(control)) {
        return QString::number(list->currentIndex());
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(control)) {
        return button->isChecked() ? QStringLiteral("checked") : QStringLiteral("unchecked");
    }
    return {};
}

void HShownState::Remember(QWidget* control) {
    control->setProperty(kRemembered, Of(control));
}

bool HShownState::Changed(const QWidget* control) {
    const QVariant remembered = control->property(kRemembered);
    return !remembered.isValid() || remembered.toString() != Of(control);
}
