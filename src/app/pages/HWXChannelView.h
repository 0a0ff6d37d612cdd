#pragma once

#include "pages/HPageView.h"

// Page of the ten weather channels and their scan list.
class HWXChannelView final : public HPageView {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(HWXChannelView)

  public:
    explicit HWXChannelView(QWidget* parent = nullptr);
    ~HWXChannelView() override;
};
