#include "pages/HGeneralView.h"

#include <QBitmap>
#include <QPainter>

HGeneralView::HGeneralView(QWidget* parent)
    : HPageView(parent), m_picture(QStringLiteral(":/pictures/general.png")) {
    setObjectName(QStringLiteral("HGeneralView"));
    // The artwork marks its transparent parts with this near-white.
    m_picture.setMask(m_picture.createMaskFromColor(QColor(0xFE, 0xFE, 0xFE), Qt::MaskInColor));
}

HGeneralView::~HGeneralView() = default;

void HGeneralView::paintEvent(QPaintEvent* event) {
    HPageView::paintEvent(event);
    QPainter painter(this);
    painter.drawPixmap(kPicturePosition, m_picture);
}
