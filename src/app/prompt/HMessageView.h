#pragma once

#include <QDialog>
#include <QDialogButtonBox>
#include <QMessageBox>

class QPlainTextEdit;

// A result too long for a message box (a list of differences or of refused
// rows): all its lines in a view that scrolls, in a window sized to them and
// capped to the screen, so that its buttons stay in reach. exec() returns
// the standard button chosen.
class HMessageView final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(HMessageView)

  public:
    HMessageView(QMessageBox::Icon icon, const QString& title, const QString& text,
                 QDialogButtonBox::StandardButtons buttons, QWidget* parent = nullptr);
    ~HMessageView() override;

    QPlainTextEdit* View() const { return m_view; }
    QDialogButtonBox* Buttons() const { return m_buttons; }

  public slots:
    // Esc means Cancel where there is one, else the box's mildest answer.
    void reject() override;

  private:
    QPlainTextEdit* m_view;
    QDialogButtonBox* m_buttons;
};
