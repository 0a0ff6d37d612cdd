#include "shell/HDocumentCommands.h"

#include "document/CPL46Doc.h"
#include "navigation/HPageId.h"
#include "settings/HRecentFileList.h"
#include "shell/CMainFrame.h"
#include "shell/HPromptBridge.h"
#include "shell/HUserPrompt.h"

HDocumentCommands::HDocumentCommands(CMainFrame& frame, CPL46Doc& document)
    : QObject(&frame), m_frame(frame), m_document(document) {}

HDocumentCommands::~HDocumentCommands() = default;

void HDocumentCommands::FileNew() {
    // Without a page switch, but the shown edits must be in the image should
    // the user choose to save them.
    m_frame.CommitShownPage();
    if (m_document.FileNew()) {
        DocumentReplaced();
    }
}

void HDocumentCommands::FileOpen() {
    m_frame.SwitchPage(HPageId::kGeneral);
    const QString path = HUserPrompt::Current().OpenFileName(
        &m_frame, {HPromptBridge::kDataFileFilter, QStringLiteral("L46"), QString()});
    if (!path.isEmpty()) {
        OpenPath(path);
    }
}

bool HDocumentCommands::OpenPath(const QString& path) {
    m_frame.SwitchPage(HPageId::kGeneral);
    switch (m_document.Open(path.toStdString())) {
    case CPL46Doc::OpenResult::Opened:
        m_frame.RecentFiles().Add(m_document.CurrentFilePath());
        DocumentReplaced();
        return true;
    case CPL46Doc::OpenResult::Refused:
        // A file that cannot be opened has no place among the recent files.
        m_frame.RecentFiles().Remove(path.toStdString());
        m_frame.ShowRecentFiles();
        return false;
    case CPL46Doc::OpenResult::Cancelled:
        break;
    }
    return false;
}

void HDocumentCommands::OpenRecent(int index) {
    const auto& paths = m_frame.RecentFiles().Paths();
    if (index >= 0 && index < static_cast<int>(paths.size())) {
        OpenPath(QString::fromStdString(paths[static_cast<std::size_t>(index)]));
    }
}

void HDocumentCommands::FileSave() {
    m_frame.SwitchPage(HPageId::kGeneral);
    AfterSave(m_document.Save());
}

void HDocumentCommands::FileSaveAs() {
    m_frame.SwitchPage(HPageId::kGeneral);
    AfterSave(m_document.SaveAs());
}

void HDocumentCommands::ChangeProductType(int productType) {
    m_frame.SwitchPage(HPageId::kGeneral);
    if (m_document.ChangeProductType(productType)) {
        DocumentReplaced();
    } else {
        // The check mark stays on the type the document has.
        m_frame.ShowProductType();
    }
}

bool HDocumentCommands::QueryClose() {
    m_frame.CommitShownPage();
    return m_document.SaveModified();
}

void HDocumentCommands::DocumentReplaced() {
    m_frame.ShowRecentFiles();
    m_frame.UpdateAllViews();
}

void HDocumentCommands::AfterSave(bool saved) {
    if (!saved) {
        return;
    }
    m_frame.RecentFiles().Add(m_document.CurrentFilePath());
    DocumentReplaced();
}
