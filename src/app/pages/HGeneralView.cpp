/*
 * Draws one fixed picture on an otherwise empty page, with a single near-white colour masked out,
 * placed by PictureRect on each paint.
 */
#include "pages/HGeneralView.h"

#include <QBitmap>
#include <QPainter>
#include <algorithm>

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
    painter.drawPixmap(PictureRect(), m_picture);
}

QRect HGeneralView::PictureRect() const {
    QSize shown = m_picture.size();
    // The picture is scaled only when it is wider or taller than the page. Example: a 300x200 page
    // and a 400x200 picture give 300x150. Then x is clamp(0, 0, 200) = 0 and y is clamp(50, 0,
    // 200) = 50.
    if (shown.width() > width() || shown.height() > height()) {
        shown.scale(size(), Qt::KeepAspectRatio);
    }
    const int x = std::clamp(width() - shown.width(), 0, kPicturePosition.x());
    const int y = std::clamp(height() - shown.height(), 0, kPicturePosition.y());
    return {QPoint(x, y), shown};
}
