/*
 * Holds the page tree on the left and, on the right, a stack with one scroll area per page made.
 * AddView only stores a maker. GetView runs the maker on the first request, wraps the view in a
 * scroll area and adds that to the stack without changing what is shown. ShowView makes that
 * scroll area the current one. On the first show with a width, the left column is set to the
 * tree's size hint, capped at a share of the width.
 */
#include "shell/HPageSplitter.h"

#include "pages/HPageView.h"

#include <QScrollArea>
#include <QStackedWidget>
#include <algorithm>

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
    // Starting sizes for before the window has a width; showEvent replaces them once.
    setSizes({kLeftColumnWidth, 1000});
}

HPageSplitter::~HPageSplitter() = default;

int HPageSplitter::AddView(ViewMaker make) {
    // Numbers count up from 1 and are never reused.
    const int number = m_nextViewNumber++;
    m_pages.emplace(number, Page{std::move(make)});
    return number;
}

bool HPageSplitter::ShowView(int viewNumber) {
    // Going through GetView makes the page if it has not been made yet.
    HPageView* view = GetView(viewNumber);
    if (view == nullptr) {
        return false;
    }
    m_right->setCurrentWidget(m_pages.at(viewNumber).pane);
    return true;
}

HPageView* HPageSplitter::GetView(int viewNumber) {
    const auto it = m_pages.find(viewNumber);
    if (it == m_pages.end()) {
        return nullptr;
    }
    Page& page = it->second;
    if (page.view == nullptr) {
        // The view is made and wrapped only once; later calls return the same view.
        page.view = page.make();
        page.pane = new QScrollArea;
        page.pane->setObjectName(QStringLiteral("pagePane"));
        page.pane->setWidgetResizable(true);
        page.pane->setFrameShape(QFrame::NoFrame);
        // The page's controls are the stops of the keyboard, not its frame.
        page.pane->setFocusPolicy(Qt::NoFocus);
        // setWidget hands the view to the scroll area, and addWidget below hands the scroll area
        // to the stack.
        page.pane->setWidget(page.view);
        // The stack shows its first page by itself; the shown one changes
        // only through ShowView.
        QWidget* shown = m_right->currentWidget();
        m_right->addWidget(page.pane);
        if (shown != nullptr) {
            m_right->setCurrentWidget(shown);
        }
    }
    return page.view;
}

std::vector<HPageView*> HPageSplitter::MadeViews() const {
    std::vector<HPageView*> views;
    for (const auto& [number, page] : m_pages) {
        if (page.view != nullptr) {
            views.push_back(page.view);
        }
    }
    return views;
}

HPageView* HPageSplitter::ShownView() const {
    for (const auto& [number, page] : m_pages) {
        if (page.pane != nullptr && page.pane == m_right->currentWidget()) {
            return page.view;
        }
    }
    return nullptr;
}

void HPageSplitter::showEvent(QShowEvent* event) {
    QSplitter::showEvent(event);
    // Sizes the columns only on the first show that has a positive width.
    if (m_leftSized || width() <= 0) {
        return;
    }
    m_leftSized = true;
    // For a 1000-pixel window, a tree hint of 500 gives 400 for the tree and 600 for the page, and
    // a hint of 250 gives 250 and 750.
    const int left =
        std::min(widget(0)->sizeHint().width(), static_cast<int>(width() * kLeftShare));
    // max(1, ...) keeps the right pane from getting a zero or negative size.
    setSizes({left, std::max(1, width() - left)});
}
