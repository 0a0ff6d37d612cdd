#pragma once

#include "pages/HPageView.h"

// Page of the channel groups: which are available, their TX time-out, priority channel and status
// icon.
class HAvailableChView final : public HPageView {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(HAvailableChView)

  public:
    explicit HAvailableChView(QWidget* parent = nullptr);
    ~HAvailableChView() override;
};
