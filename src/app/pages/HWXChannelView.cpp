#include "pages/HWXChannelView.h"

HWXChannelView::HWXChannelView(QWidget* parent) : HPageView(parent) {
    setObjectName(QStringLiteral("HWXChannelView"));
}

HWXChannelView::~HWXChannelView() = default;
