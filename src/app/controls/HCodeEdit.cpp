#include "controls/HCodeEdit.h"

#include "params/HEditFormatter.h"

HCodeEdit::HCodeEdit(QWidget* parent) : HCommitEdit(parent) {}

HCodeEdit::~HCodeEdit() = default;

void HCodeEdit::CommitText() {
    // The code rules take an empty box: the code not set.
    const std::string typed = BoxText();
    if (!Admits(typed)) {
        return;
    }
    if (typed.empty()) {
        SetRawText(HEditFormatter(Format()).PadCode(typed));
        return;
    }
    const bool changed = typed != GetRawText();
    SetRawText(typed);
    if (changed) {
        NoteOn(typed);
    }
}
