#pragma once

#include "pages/HMnemonics.h"

#include <QString>
#include <initializer_list>

class QGridLayout;
class QLabel;
class QWidget;

// Lays out a page as a form in its top left corner: rows of a label and a
// field, or one widget across both columns. The keyboard visits the fields
// in the order they were added. Labels and buttons get an Alt+letter each
// where one is free.
class HPageForm final {
  public:
    explicit HPageForm(QWidget* page);

    HPageForm(const HPageForm&) = delete;
    HPageForm& operator=(const HPageForm&) = delete;

    // A label and its field on a new row; returns the label.
    QLabel* AddRow(const QString& text, QWidget* field);
    // A label and several fields side by side; the first is the label's buddy.
    QLabel* AddRow(const QString& text, std::initializer_list<QWidget*> fields);
    // A widget across the label and field columns on a new row; a frame
    // around other fields takes no place in the keyboard's order.
    void AddWide(QWidget* widget, bool inTabOrder = true);
    // Makes the widget the next stop of the keyboard after the last one added;
    // a button with a text gets its Alt+letter.
    void ChainTab(QWidget* widget);

    QGridLayout* Grid() const { return m_grid; }
    int RowCount() const { return m_row; }
    // Skips a row to keep some air between groups of fields.
    void AddSpace(int pixels);

  private:
    QWidget* m_page;
    QGridLayout* m_grid;
    QWidget* m_lastInTab = nullptr;
    HMnemonics m_mnemonics;
    int m_row = 0;
};
