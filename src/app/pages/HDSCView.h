#pragma once

#include "pages/HPageView.h"

// Page of the user's DSC identity (MMSI).
class HDSCView final : public HPageView {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(HDSCView)

  public:
    explicit HDSCView(QWidget* parent = nullptr);
    ~HDSCView() override;
};
