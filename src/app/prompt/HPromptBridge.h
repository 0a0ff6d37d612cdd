#pragma once

#include "document/HDocumentPrompts.h"

#include <QPointer>
#include <QWidget>

// The document's questions and messages, put to the user through the
// program's one prompt (HUserPrompt), in front of the main window.
class HPromptBridge final : public HDocumentPrompts {
  public:
    static const QString kDataFileFilter;

    void SetParent(QWidget* parent) { m_parent = parent; }

    void ShowMessage(const std::string& text, Icon icon) override;
    Answer AskYesNo(const std::string& text, Icon icon) override;
    Answer AskSaveChanges(const std::string& title) override;
    std::optional<std::string> AskSaveAsPath(const std::string& currentPath) override;

  private:
    QPointer<QWidget> m_parent;
};
