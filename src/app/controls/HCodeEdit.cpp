#include "controls/HCodeEdit.h"

#include "params/HEditFormatter.h"

HCodeEdit::HCodeEdit(QWidget* parent) : HCommitEdit(parent) {}

HCodeEdit::~HCodeEdit() = default;

void HCodeEdit::CommitText() {
    SetRawText(HEditFormatter(Format()).PadCode(BoxText()));
}
