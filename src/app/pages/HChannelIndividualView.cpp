#include "pages/HChannelIndividualView.h"

HChannelIndividualView::HChannelIndividualView(QWidget* parent) : HPageView(parent) {
    setObjectName(QStringLiteral("HChannelIndividualView"));
}

HChannelIndividualView::~HChannelIndividualView() = default;
