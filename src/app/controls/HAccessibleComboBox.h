#pragma once

#include <QAccessibleWidget>

class QComboBox;

// What a screen reader hears of a list box: its label as the name and the
// chosen entry as the value. Qt's own interface names a list box by its
// entry where the platform is not Windows, so a reader says "ON" or "COM 1"
// and never which setting that is.
class HAccessibleComboBox final : public QAccessibleWidget {
  public:
    explicit HAccessibleComboBox(QWidget* widget);

    // Makes every list box of the program speak through this interface; call
    // before the first one is shown to a reader. Safe to call again.
    static void Install();

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;

    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;

  private:
    QComboBox* ComboBox() const;
};
