#pragma once

#include "prompt/HUserPrompt.h"

// The real dialogs: message boxes captioned with the application's name (a
// long text shows its start, its end and the whole under Show Details) and the
// platform's file dialogs.
class HQtUserPrompt final : public HUserPrompt {
  public:
    static const QString kCaption;

    Answer Message(QWidget* parent, const QString& text, Icon icon, Buttons buttons) override;
    QString OpenFileName(QWidget* parent, const FileRequest& request) override;
    QString SaveFileName(QWidget* parent, const FileRequest& request) override;
    Answer SaveChanges(QWidget* parent, const QString& documentPath) override;
};
