#include "shell/HDocumentCommands.h"

#include "document/CPL46Doc.h"
#include "navigation/HPageId.h"
#include "prompt/HPromptBridge.h"
#include "prompt/HUserPrompt.h"
#include "window/HDocumentWindow.h"

HDocumentCommands::HDocumentCommands(HDocumentWindow& window, CPL46Doc& document, QObject* parent)
    : QObject(parent), m_window(window), m_document(document) {}

HDocumentCommands::~HDocumentCommands() = default;

void HDocumentCommands::FileNew() {
    // Without a page switch, but the shown edits must be in the settings should
    // the user choose to save them.
    m_window.CommitShownPage();
    if (m_document.FileNew()) {
        DocumentReplaced();
        m_window.RestartHistory();
    }
}

void HDocumentCommands::FileOpen() {
    m_window.ShowPage(HPageId::kGeneral);
    const QString path = HUserPrompt::Current().OpenFileName(
        m_window.DialogParent(),
        {HPromptBridge::kDataFileFilter, QStringLiteral("L46"), QString()});
    if (!path.isEmpty()) {
        OpenPath(path);
    }
}

bool HDocumentCommands::OpenPath(const QString& path) {
    m_window.ShowPage(HPageId::kGeneral);
    switch (m_document.Open(path.toStdString())) {
    case CPL46Doc::OpenResult::Opened:
        m_window.AddRecentFile(m_document.CurrentFilePath());
        DocumentReplaced();
        m_window.RestartHistory();
        return true;
    case CPL46Doc::OpenResult::Refused:
        // A file that cannot be opened has no place among the recent files.
        m_window.RemoveRecentFile(path.toStdString());
        return false;
    case CPL46Doc::OpenResult::Cancelled:
        break;
    }
    return false;
}

void HDocumentCommands::OpenRecent(int index) {
    const std::string path = m_window.RecentFile(index);
    if (!path.empty()) {
        OpenPath(QString::fromStdString(path));
    }
}

void HDocumentCommands::FileSave() {
    // The shown page stays, with the tree as it is.
    m_window.CommitShownPage();
    AfterSave(m_document.Save());
}

void HDocumentCommands::FileSaveAs() {
    m_window.CommitShownPage();
    AfterSave(m_document.SaveAs());
}

void HDocumentCommands::ChangeProductType(HProductType productType) {
    m_window.ShowPage(HPageId::kGeneral);
    if (m_document.ChangeProductType(productType)) {
        DocumentReplaced();
        m_window.RestartHistory();
    } else {
        // The check mark stays on the type the document has.
        m_window.ShowProductType();
    }
}

bool HDocumentCommands::QueryClose() {
    m_window.CommitShownPage();
    return m_document.SaveModified();
}

void HDocumentCommands::DocumentReplaced() {
    m_window.UpdateAllViews();
}

void HDocumentCommands::AfterSave(bool saved) {
    if (!saved) {
        return;
    }
    m_window.AddRecentFile(m_document.CurrentFilePath());
    DocumentReplaced();
}
