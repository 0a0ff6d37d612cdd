#pragma once

#include "pages/HPageView.h"

// Page of the six SAME place codes for weather alerts.
class HSameCodeView final : public HPageView {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(HSameCodeView)

  public:
    explicit HSameCodeView(QWidget* parent = nullptr);
    ~HSameCodeView() override;
};
