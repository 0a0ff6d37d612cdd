#pragma once

#include "prompt/HUserPrompt.h"

#include <QList>
#include <QQueue>
#include <functional>

// Answers the program's questions from queues instead of modal boxes, and
// records every message shown. Installed for its lifetime.
class HScriptedPrompt final : public HUserPrompt {
  public:
    struct Shown {
        QString text;
        Icon icon;
        Buttons buttons;
    };

    HScriptedPrompt();
    ~HScriptedPrompt() override;

    void SetNextAnswer(Answer answer) { m_answers.enqueue(answer); }
    // An empty name answers the file dialog with Cancel.
    void SetNextFileName(const QString& name) { m_fileNames.enqueue(name); }
    // Called with the window each message is shown over, while it is shown.
    void SetOnMessage(std::function<void(QWidget* parent)> seen) { m_onMessage = std::move(seen); }
    // The filter the next save dialog answers as chosen, where it asks for one.
    void SetNextFilter(const QString& filter) { m_filters.enqueue(filter); }

    const QList<Shown>& Messages() const { return m_messages; }
    // What each file dialog was asked to start with, in order.
    const QList<FileRequest>& FileRequests() const { return m_fileRequests; }
    int SaveChangesAsked() const { return m_saveChangesAsked; }
    const QStringList& SaveChangesPaths() const { return m_saveChangesPaths; }
    // Questions asked with nothing queued; each was answered Cancel.
    int Unanswered() const { return m_unanswered; }

    Answer Message(QWidget* parent, const QString& text, Icon icon, Buttons buttons) override;
    QString OpenFileName(QWidget* parent, const FileRequest& request) override;
    QString SaveFileName(QWidget* parent, const FileRequest& request) override;
    Answer SaveChanges(QWidget* parent, const QString& documentPath) override;

  private:
    Answer NextAnswer(Answer ifNothingQueued);
    QString NextFileName();

    std::function<void(QWidget*)> m_onMessage;
    QQueue<Answer> m_answers;
    QQueue<QString> m_fileNames;
    QQueue<QString> m_filters;
    QList<Shown> m_messages;
    QList<FileRequest> m_fileRequests;
    QStringList m_saveChangesPaths;
    int m_saveChangesAsked = 0;
    int m_unanswered = 0;
};
