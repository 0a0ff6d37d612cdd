#include "pages/HATISView.h"

HATISView::HATISView(QWidget* parent) : HPageView(parent) {
    setObjectName(QStringLiteral("HATISView"));
}

HATISView::~HATISView() = default;
