/*
 * Stands in for the user's answers. Each question takes the next queued answer or file name. With
 * nothing queued, it answers Cancel or an empty name and counts the question as unanswered. Every
 * message, file request and save-changes path is recorded for the test to inspect.
 */
#include "HScriptedPrompt.h"

HScriptedPrompt::HScriptedPrompt() {
    Install(this);
}

HScriptedPrompt::~HScriptedPrompt() {
    Install(nullptr);
}

HUserPrompt::Answer HScriptedPrompt::Message(QWidget* parent, const QString& text, Icon icon,
                                             Buttons buttons) {
    m_messages.append({text, icon, buttons});
    if (m_onMessage) {
        m_onMessage(parent);
    }
    // A plain message needs no script: it can only be acknowledged.
    return buttons == Buttons::Ok ? Answer::Ok : NextAnswer(Answer::Cancel);
}

QString HScriptedPrompt::OpenFileName(QWidget*, const FileRequest& request) {
    m_fileRequests.append(request);
    return NextFileName();
}

QString HScriptedPrompt::SaveFileName(QWidget*, const FileRequest& request) {
    m_fileRequests.append(request);
    // A queued filter is used only when the dialog passes a place to put it; otherwise it stays
    // queued for a later save.
    if (request.chosenFilter != nullptr && !m_filters.isEmpty()) {
        *request.chosenFilter = m_filters.dequeue();
    }
    return NextFileName();
}

HUserPrompt::Answer HScriptedPrompt::SaveChanges(QWidget*, const QString& documentPath) {
    ++m_saveChangesAsked;
    m_saveChangesPaths.append(documentPath);
    return NextAnswer(Answer::Cancel);
}

HUserPrompt::Answer HScriptedPrompt::NextAnswer(Answer ifNothingQueued) {
    if (m_answers.isEmpty()) {
        ++m_unanswered;
        return ifNothingQueued;
    }
    return m_answers.dequeue();
}

QString HScriptedPrompt::NextFileName() {
    if (m_fileNames.isEmpty()) {
        ++m_unanswered;
        return {};
    }
    return m_fileNames.dequeue();
}
