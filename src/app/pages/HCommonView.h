#pragma once

#include "pages/HPageView.h"

// Page of the common settings: scan resume time and weather alert.
class HCommonView final : public HPageView {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(HCommonView)

  public:
    explicit HCommonView(QWidget* parent = nullptr);
    ~HCommonView() override;
};
