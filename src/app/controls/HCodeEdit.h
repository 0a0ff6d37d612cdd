#pragma once

#include "controls/HCommitEdit.h"

// The edit box of identity codes (MMSI, ATIS code, SAME place codes). An
// entry is taken only when the code's rule accepts it: a refused entry stays
// in the box for the user to finish, and the last accepted code stays the
// box's value. An emptied box is the code not set: all zeros.
class HCodeEdit final : public HCommitEdit {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(HCodeEdit)

  public:
    explicit HCodeEdit(QWidget* parent = nullptr);
    ~HCodeEdit() override;

    void CommitText() override;
};
