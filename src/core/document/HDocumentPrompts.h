#pragma once

#include <optional>
#include <string>

// Everything the document asks the user goes through here: the GUI answers
// with dialogs, tests with scripted answers, the command line without asking.
class HDocumentPrompts {
  public:
    enum class Answer { Yes, No, Cancel };
    enum class Icon { None, Error, Question, Warning, Information, Stop };

    virtual ~HDocumentPrompts() = default;

    virtual void ShowMessage(const std::string& text, Icon icon) = 0;
    // Yes or No.
    virtual Answer AskYesNo(const std::string& text, Icon icon) = 0;
    // Whether to save the changes to the document titled `title`: Yes, No or Cancel.
    virtual Answer AskSaveChanges(const std::string& title) = 0;
    // A path to save to, or nothing when the user cancelled.
    virtual std::optional<std::string> AskSaveAsPath(const std::string& currentPath) = 0;
};
