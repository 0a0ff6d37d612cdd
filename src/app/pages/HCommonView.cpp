#include "pages/HCommonView.h"

HCommonView::HCommonView(QWidget* parent) : HPageView(parent) {
    setObjectName(QStringLiteral("HCommonView"));
}

HCommonView::~HCommonView() = default;
