#pragma once

#include "controls/HValueEdit.h"

#include <functional>
#include <optional>
#include <string>

// An edit box that also commits when it loses the focus, so a page reads what
// the user typed even when nobody pressed Enter. Rules may refuse an entry:
// it then stays in the box for the user to correct, and the value the box
// took last stays its value.
class HCommitEdit : public HValueEdit {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(HCommitEdit)

  public:
    // Why a text cannot be taken, or a note on a text taken; empty when there
    // is nothing to say.
    using Rule = std::function<std::string(const std::string&)>;

    explicit HCommitEdit(QWidget* parent = nullptr);
    ~HCommitEdit() override;

    void SetRules(Rule error, Rule warning = {});

  signals:
    // An entry was refused (`refused`) or taken with a warning.
    void entryMessage(const QString& text, bool refused);

  protected:
    // Filter 7: digits, "." and ","; anything for the other values.
    bool FilterChar(QChar ch) const override;
    void focusOutEvent(QFocusEvent* event) override;

    // False when the error rule refuses `typed`; the refusal is told once
    // for the same entry, so that leaving the box again does not repeat it.
    bool Admits(const std::string& typed);
    // Tells the warning rule's note on an entry that was taken.
    void NoteOn(const std::string& typed);

  private:
    Rule m_error;
    Rule m_warning;
    // The entry refused last; an emptied box may be one.
    std::optional<std::string> m_refused;
};
