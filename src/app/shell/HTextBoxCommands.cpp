/*
 * Adds a separator and Cut, Copy and Paste to an Edit menu, and tracks the QLineEdit inside `area`
 * that last had focus. Application focus changes update that box but ignore moves into menus. Each
 * time the menu is about to show, the actions are shown and enabled from that box's state. A
 * triggered action calls its function on the box and gives focus back to it. m_textBox is a
 * QPointer, so a deleted box reads as null and the commands hide.
 */
#include "shell/HTextBoxCommands.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QMenuBar>

HTextBoxCommands::HTextBoxCommands(QMenu* editMenu, QWidget* area)
    : QObject(editMenu), m_menu(editMenu), m_area(area), m_separator(editMenu->addSeparator()),
      m_cut(AddCommand(QStringLiteral("Cu&t"), QStringLiteral("Ctrl+X"), "cutText",
                       [](QLineEdit* box) { box->cut(); })),
      m_copy(AddCommand(QStringLiteral("&Copy"), QStringLiteral("Ctrl+C"), "copyText",
                        [](QLineEdit* box) { box->copy(); })),
      m_paste(AddCommand(QStringLiteral("&Paste"), QStringLiteral("Ctrl+V"), "pasteText",
                         [](QLineEdit* box) { box->paste(); })) {
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget*, QWidget* now) { OnFocusChanged(now); });
    connect(m_menu, &QMenu::aboutToShow, this, &HTextBoxCommands::ShowCommands);
    // No box is known yet, so this first call hides the separator and all three commands.
    ShowCommands();
}

HTextBoxCommands::~HTextBoxCommands() = default;

QAction* HTextBoxCommands::AddCommand(const QString& text, const QString& keys, const char* name,
                                      void (*act)(QLineEdit*)) {
    // The key is named in the menu, not bound: the box itself answers it.
    QAction* action = m_menu->addAction(text + QLatin1Char('\t') + keys);
    action->setObjectName(QLatin1String(name));
    connect(action, &QAction::triggered, this, [this, act] {
        if (m_textBox != nullptr) {
            act(m_textBox);
            m_textBox->setFocus(Qt::OtherFocusReason);
        }
    });
    return action;
}

void HTextBoxCommands::OnFocusChanged(QWidget* now) {
    // Opening a menu moves the keyboard to the menu bar or the menu; the box
    // stays the one the commands act on.
    if (now == nullptr || qobject_cast<QMenuBar*>(now) != nullptr ||
        qobject_cast<QMenu*>(now) != nullptr) {
        return;
    }
    auto* box = qobject_cast<QLineEdit*>(now);
    // A line edit outside `area`, or any focused widget that is not a line edit, clears the
    // target.
    m_textBox = box != nullptr && m_area->isAncestorOf(box) ? box : nullptr;
}

void HTextBoxCommands::ShowCommands() {
    const bool shown = m_textBox != nullptr && m_textBox->isVisible();
    for (QAction* action : {m_separator, m_cut, m_copy, m_paste}) {
        action->setVisible(shown);
    }
    if (!shown) {
        return;
    }
    // Copy needs only a selection. Cut also needs the box writable and enabled, and Paste needs
    // that plus text on the clipboard.
    const bool editable = !m_textBox->isReadOnly() && m_textBox->isEnabled();
    m_cut->setEnabled(editable && m_textBox->hasSelectedText());
    m_copy->setEnabled(m_textBox->hasSelectedText());
    const QClipboard* clipboard = QGuiApplication::clipboard();
    m_paste->setEnabled(editable && !clipboard->text().isEmpty());
}
