#pragma once

#include <QDialog>

class QLineEdit;

// Asks for the access code of the M mode. Typing is masked and letters become
// lower case as they are typed.
class PasswordDialog final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PasswordDialog)

  public:
    explicit PasswordDialog(QWidget* parent = nullptr);
    ~PasswordDialog() override;

    QString Text() const;
    QLineEdit* Field() const { return m_field; }

  private:
    QLineEdit* m_field;
};
