#pragma once

#include <QLineEdit>
#include <QObject>
#include <QPointer>

class QAction;
class QMenu;

// Edit > Cut, Copy and Paste for the text box a page's keyboard is in. They
// show in the Edit menu only while a text box of `area` had the keyboard last,
// and act on that box; the box keeps its own Ctrl+X, Ctrl+C and Ctrl+V, which
// the menu only names.
class HTextBoxCommands final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(HTextBoxCommands)

  public:
    HTextBoxCommands(QMenu* editMenu, QWidget* area);
    ~HTextBoxCommands() override;

    QLineEdit* TextBox() const { return m_textBox; }

  private:
    QAction* AddCommand(const QString& text, const QString& keys, const char* name,
                        void (*act)(QLineEdit*));
    void OnFocusChanged(QWidget* now);
    void ShowCommands();

    QMenu* m_menu;
    QWidget* m_area;
    QPointer<QLineEdit> m_textBox;
    QAction* m_separator;
    QAction* m_cut;
    QAction* m_copy;
    QAction* m_paste;
};
