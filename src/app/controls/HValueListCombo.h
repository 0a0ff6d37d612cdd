#pragma once

#include "controls/HListCombo.h"

// A drop-down list that also lists value lists: integer values with their
// names, the excluded value left out.
class HValueListCombo final : public HListCombo {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(HValueListCombo)

  public:
    explicit HValueListCombo(QWidget* parent = nullptr);
    ~HValueListCombo() override;

  protected:
    void FillValueList() override;
};
