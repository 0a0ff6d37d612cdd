#pragma once

#include "controls/HCommitEdit.h"

#include <functional>
#include <string>

// The edit box of identity codes (MMSI, ATIS code, SAME place codes). An
// entry is taken only when the code's rule accepts it: a refused entry stays
// in the box for the user to finish, and the last accepted code stays the
// box's value. An emptied box is the code not set: all zeros.
class HCodeEdit final : public HCommitEdit {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(HCodeEdit)

  public:
    // Why a text cannot be the code, or a note on a code it accepts; empty
    // when there is nothing to say.
    using Rule = std::function<std::string(const std::string&)>;

    explicit HCodeEdit(QWidget* parent = nullptr);
    ~HCodeEdit() override;

    void SetRules(Rule error, Rule warning = {});
    void CommitText() override;

  signals:
    // An entry was refused (`refused`) or taken with a warning.
    void codeMessage(const QString& text, bool refused);

  private:
    Rule m_error;
    Rule m_warning;
    // The entry refused last: leaving the box again does not repeat the message.
    std::string m_refused;
};
