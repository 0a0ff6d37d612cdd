#include "pages/HDSCView.h"

HDSCView::HDSCView(QWidget* parent) : HPageView(parent) {
    setObjectName(QStringLiteral("HDSCView"));
}

HDSCView::~HDSCView() = default;
