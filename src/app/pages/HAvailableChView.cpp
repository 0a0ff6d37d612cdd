#include "pages/HAvailableChView.h"

HAvailableChView::HAvailableChView(QWidget* parent) : HPageView(parent) {
    setObjectName(QStringLiteral("HAvailableChView"));
}

HAvailableChView::~HAvailableChView() = default;
