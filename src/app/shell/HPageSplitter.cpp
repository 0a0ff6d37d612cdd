#include "shell/HPageSplitter.h"

#include "pages/HPageView.h"

#include <QStackedWidget>

HPageSplitter::HPageSplitter(QWidget* left, QWidget* parent)
    : QSplitter(Qt::Horizontal, parent), m_right(new QStackedWidget(this)) {
    setObjectName(QStringLiteral("pageSplitter"));
    addWidget(left);
    addWidget(m_right);
    setChildrenCollapsible(false);
    // The left column keeps its width when the window grows.
    setStretchFactor(0, 0);
    setStretchFactor(1, 1);
    left->setMinimumWidth(0);
    setSizes({kLeftColumnWidth, 1000});
}

HPageSplitter::~HPageSplitter() = default;

int HPageSplitter::AddView(HPageView* view) {
    const int number = m_nextViewNumber++;
    m_views.emplace(number, view);
    m_right->addWidget(view);
    m_right->setCurrentWidget(view);
    return number;
}

bool HPageSplitter::ShowView(int viewNumber) {
    HPageView* view = GetView(viewNumber);
    if (view == nullptr) {
        return false;
    }
    m_right->setCurrentWidget(view);
    return true;
}

HPageView* HPageSplitter::GetView(int viewNumber) const {
    const auto it = m_views.find(viewNumber);
    return it == m_views.end() ? nullptr : it->second;
}

HPageView* HPageSplitter::ShownView() const {
    return qobject_cast<HPageView*>(m_right->currentWidget());
}

int HPageSplitter::ShownViewNumber() const {
    for (const auto& [number, view] : m_views) {
        if (view == m_right->currentWidget()) {
            return number;
        }
    }
    return 0;
}
