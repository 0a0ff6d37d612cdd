/*
 * Builds a two-column grid in the page's top left corner, with labels on the left and rows of
 * fields on the right. Each field is chained into the tab order after the previous one. Labels and
 * buttons draw their mnemonics from one shared HMnemonics. The order of Add calls therefore sets
 * both the tab order and which letters are taken first.
 */
#include "pages/HPageForm.h"

#include <QAbstractButton>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QWidget>

namespace {

constexpr int kMargin = 24;

} // namespace

HPageForm::HPageForm(QWidget* page) : m_page(page), m_grid(new QGridLayout) {
    m_grid->setHorizontalSpacing(16);
    m_grid->setVerticalSpacing(8);
    // The form keeps its natural size; the rest of the page stays empty.
    auto* outer = new QGridLayout(page);
    outer->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    outer->addLayout(m_grid, 0, 0);
    outer->setRowStretch(1, 1);
    outer->setColumnStretch(1, 1);
}

QLabel* HPageForm::AddRow(const QString& text, QWidget* field) {
    return AddRow(text, {field});
}

QLabel* HPageForm::AddRow(const QString& text, std::initializer_list<QWidget*> fields) {
    auto* label = new QLabel(m_mnemonics.Mark(text), m_page);
    // At least one field is required, since the first is taken as the buddy without a check.
    label->setBuddy(*fields.begin());
    m_grid->addWidget(label, m_row, 0);
    auto* row = new QHBoxLayout;
    row->setSpacing(12);
    for (QWidget* field : fields) {
        row->addWidget(field);
        ChainTab(field);
    }
    row->addStretch();
    m_grid->addLayout(row, m_row, 1);
    ++m_row;
    return label;
}

void HPageForm::AddWide(QWidget* widget, bool inTabOrder) {
    m_grid->addWidget(widget, m_row, 0, 1, 2);
    ++m_row;
    if (inTabOrder) {
        ChainTab(widget);
    }
}

void HPageForm::AddSpace(int pixels) {
    // Only a minimum height is set; nothing is placed in that row.
    m_grid->setRowMinimumHeight(m_row, pixels);
    ++m_row;
}

void HPageForm::ChainTab(QWidget* widget) {
    if (auto* button = qobject_cast<QAbstractButton*>(widget);
        button && !button->text().isEmpty()) {
        button->setText(m_mnemonics.Mark(button->text()));
    }
    if (m_lastInTab != nullptr) {
        QWidget::setTabOrder(m_lastInTab, widget);
    }
    m_lastInTab = widget;
}
