#pragma once

#include "pages/HPageView.h"

// Page of one channel group as a table of its used channels.
class HChannelsView final : public HPageView {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(HChannelsView)

  public:
    explicit HChannelsView(QWidget* parent = nullptr);
    ~HChannelsView() override;
};
