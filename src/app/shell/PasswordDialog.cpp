/*
 * Builds a dialog with one masked access-code field and OK and Cancel buttons. The caller runs it
 * and then reads Text.
 */
#include "shell/PasswordDialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QVBoxLayout>

PasswordDialog::PasswordDialog(QWidget* parent) : QDialog(parent), m_field(new QLineEdit(this)) {
    setObjectName(QStringLiteral("passwordDialog"));
    setWindowTitle(QStringLiteral("Password"));
    m_field->setEchoMode(QLineEdit::Password);
    m_field->setMinimumWidth(200);
    // textEdited fires only for the user's edits, so the setText here does not call this lambda
    // again. The cursor is put back because setText moves it to the end.
    connect(m_field, &QLineEdit::textEdited, this, [this](const QString& text) {
        const QString lower = text.toLower();
        if (lower != text) {
            const int cursor = m_field->cursorPosition();
            m_field->setText(lower);
            m_field->setCursorPosition(cursor);
        }
    });

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("&Access code"), m_field);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
    // The dialog keeps the size its layout asks for and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

PasswordDialog::~PasswordDialog() = default;

QString PasswordDialog::Text() const {
    return m_field->text();
}
