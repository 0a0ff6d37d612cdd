/*
 * Puts the document's prompts to the user through HUserPrompt::Current(), turning std::string
 * texts into QStrings and mapping icons and answers between the document's enums and the prompt's.
 * The parent is held in a QPointer, so a window destroyed after SetParent is passed on as null.
 */
#include "prompt/HPromptBridge.h"

#include "prompt/HUserPrompt.h"

#include <QFileInfo>

// Data files are named "*.L46"; files written elsewhere may carry the lower-case extension.
const QString HPromptBridge::kDataFileFilter = QStringLiteral("PL46 Files (*.L46 *.l46)");

namespace {

// Stop has no icon of its own and shows as Error; None falls out of the switch and becomes no
// icon.
HUserPrompt::Icon ToPromptIcon(HDocumentPrompts::Icon icon) {
    switch (icon) {
    case HDocumentPrompts::Icon::Error:
    case HDocumentPrompts::Icon::Stop:
        return HUserPrompt::Icon::Error;
    case HDocumentPrompts::Icon::Question:
        return HUserPrompt::Icon::Question;
    case HDocumentPrompts::Icon::Warning:
        return HUserPrompt::Icon::Warning;
    case HDocumentPrompts::Icon::Information:
        return HUserPrompt::Icon::Information;
    case HDocumentPrompts::Icon::None:
        break;
    }
    return HUserPrompt::Icon::None;
}

// Any answer other than Yes or No, Ok included, comes back as Cancel.
HDocumentPrompts::Answer ToDocumentAnswer(HUserPrompt::Answer answer) {
    switch (answer) {
    case HUserPrompt::Answer::Yes:
        return HDocumentPrompts::Answer::Yes;
    case HUserPrompt::Answer::No:
        return HDocumentPrompts::Answer::No;
    default:
        return HDocumentPrompts::Answer::Cancel;
    }
}

} // namespace

void HPromptBridge::ShowMessage(const std::string& text, Icon icon) {
    HUserPrompt::Current().Message(m_parent, QString::fromStdString(text), ToPromptIcon(icon),
                                   HUserPrompt::Buttons::Ok);
}

HDocumentPrompts::Answer HPromptBridge::AskYesNo(const std::string& text, Icon icon) {
    const HUserPrompt::Answer answer = HUserPrompt::Current().Message(
        m_parent, QString::fromStdString(text), ToPromptIcon(icon), HUserPrompt::Buttons::YesNo);
    // Closing the box is a No.
    return answer == HUserPrompt::Answer::Yes ? Answer::Yes : Answer::No;
}

HDocumentPrompts::Answer HPromptBridge::AskSaveChanges(const std::string& title) {
    return ToDocumentAnswer(
        HUserPrompt::Current().SaveChanges(m_parent, QString::fromStdString(title)));
}

// fromStdString reads the path as UTF-8, and toStdString writes the chosen path back as UTF-8.
std::optional<std::string> HPromptBridge::AskSaveAsPath(const std::string& currentPath) {
    const QFileInfo current(QString::fromStdString(currentPath));
    // Start where the current file is; a new document has no file to start from.
    const QString start = current.isAbsolute() ? current.filePath() : QString();
    const QString path = HUserPrompt::Current().SaveFileName(
        m_parent, {kDataFileFilter, QStringLiteral("L46"), start});
    // The prompt returns an empty name when the user cancels.
    if (path.isEmpty()) {
        return std::nullopt;
    }
    return path.toStdString();
}
