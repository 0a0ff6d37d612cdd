#pragma once

#include "pages/HPageView.h"

#include <QPixmap>

// The page of the "General" node: no settings, only the program's picture.
class HGeneralView final : public HPageView {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(HGeneralView)

  public:
    static constexpr QPoint kPicturePosition{200, 200};

    explicit HGeneralView(QWidget* parent = nullptr);
    ~HGeneralView() override;

    // The picture as drawn, with 0xFEFEFE made transparent.
    const QPixmap& Picture() const { return m_picture; }
    // Where the picture is drawn: at its usual place where the page has room,
    // else moved up and left, and made smaller only when the page is.
    QRect PictureRect() const;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QPixmap m_picture;
};
