#include "pages/HPageView.h"

HPageView::HPageView(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::StrongFocus);
}

HPageView::~HPageView() = default;

void HPageView::PageLeave() {
    StorePage();
    emit pageLeft();
}

void HPageView::PageShow(const HPageShowData& data) {
    LoadPage(data);
    emit pageShown(data);
}

void HPageView::CommitBeforePrint() {
    StorePage();
}

void HPageView::DocumentUpdated() {
    RefreshPage();
}
