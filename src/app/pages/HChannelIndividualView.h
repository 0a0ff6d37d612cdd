#pragma once

#include "pages/HPageView.h"

// Page of one channel: number, name, frequencies, power, scramble, duplex and scan.
class HChannelIndividualView final : public HPageView {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(HChannelIndividualView)

  public:
    explicit HChannelIndividualView(QWidget* parent = nullptr);
    ~HChannelIndividualView() override;
};
