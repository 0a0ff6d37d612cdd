#pragma once

#include "controls/HCommitEdit.h"

// The edit box of the single-channel page: frequencies typed in MHz, with "."
// or "," as the decimal point, are cut down to the 25 kHz channel grid, and
// channel numbers and names have their own character sets.
class HChannelEdit final : public HCommitEdit {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(HChannelEdit)

  public:
    explicit HChannelEdit(QWidget* parent = nullptr);
    ~HChannelEdit() override;

    void CommitNumber() override;

  protected:
    // Filter 9: channel name characters; 10: digits and "A"; 7: digits and ".".
    bool FilterChar(QChar ch) const override;
};
