#include "pages/HChannelsView.h"

HChannelsView::HChannelsView(QWidget* parent) : HPageView(parent) {
    setObjectName(QStringLiteral("HChannelsView"));
}

HChannelsView::~HChannelsView() = default;
