#pragma once

#include "controls/HValueEdit.h"

// An edit box that also commits when it loses the focus, so a page reads what
// the user typed even when nobody pressed Enter.
class HCommitEdit : public HValueEdit {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(HCommitEdit)

  public:
    explicit HCommitEdit(QWidget* parent = nullptr);
    ~HCommitEdit() override;

  protected:
    // Filter 7: digits and "."; anything for the other values.
    bool FilterChar(QChar ch) const override;
    void focusOutEvent(QFocusEvent* event) override;
};
