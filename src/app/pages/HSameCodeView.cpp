#include "pages/HSameCodeView.h"

HSameCodeView::HSameCodeView(QWidget* parent) : HPageView(parent) {
    setObjectName(QStringLiteral("HSameCodeView"));
}

HSameCodeView::~HSameCodeView() = default;
