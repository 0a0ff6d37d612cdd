#pragma once

#include "controls/HCommitEdit.h"

// The edit box of digit codes (MMSI, ATIS code, SAME place codes): a shorter
// entry is filled up with "0" to the box's length when it commits, so an
// empty box commits as all zeros.
class HCodeEdit final : public HCommitEdit {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(HCodeEdit)

  public:
    explicit HCodeEdit(QWidget* parent = nullptr);
    ~HCodeEdit() override;

    void CommitText() override;
};
