#include "controls/HCodeEdit.h"

#include "params/HEditFormatter.h"

namespace {

QString FromRadio(const std::string& text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

HCodeEdit::HCodeEdit(QWidget* parent) : HCommitEdit(parent) {}

HCodeEdit::~HCodeEdit() = default;

void HCodeEdit::SetRules(Rule error, Rule warning) {
    m_error = std::move(error);
    m_warning = std::move(warning);
}

void HCodeEdit::CommitText() {
    const std::string typed = BoxText();
    if (typed.empty()) {
        m_refused.clear();
        SetRawText(HEditFormatter(Format()).PadCode(typed));
        return;
    }
    const std::string error = m_error ? m_error(typed) : std::string();
    if (!error.empty()) {
        if (typed != m_refused) {
            m_refused = typed;
            emit codeMessage(FromRadio(error), true);
        }
        return;
    }
    m_refused.clear();
    const bool changed = typed != GetRawText();
    SetRawText(typed);
    const std::string warning = m_warning && changed ? m_warning(typed) : std::string();
    if (!warning.empty()) {
        emit codeMessage(FromRadio(warning), false);
    }
}
