#pragma once

#include "pages/HPageView.h"

// Page of the ATIS code and the channel groups that use ATIS.
class HATISView final : public HPageView {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(HATISView)

  public:
    explicit HATISView(QWidget* parent = nullptr);
    ~HATISView() override;
};
