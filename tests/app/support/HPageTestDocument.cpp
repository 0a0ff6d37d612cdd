#include "HPageTestDocument.h"

#include "document/CPL46Doc.h"

#include <QDir>
#include <utility>

// Builds a real CPL46Doc in a temporary folder that is the current directory while the object
// lives, and answers the document's prompts itself by logging their texts.
HPageTestDocument::HPageTestDocument(HProductType productType)
    : m_previousDirectory(QDir::currentPath()) {
    // The current directory is switched before the document is created, so any default file it
    // writes lands in the temporary folder.
    QDir::setCurrent(m_dir.path());
    m_doc = std::make_unique<CPL46Doc>(*this, m_dir.path().toStdString());
    m_doc->BuildDocument(productType);
}

HPageTestDocument::~HPageTestDocument() {
    // The document is destroyed while the temporary folder is still current; the members would
    // otherwise go after the directory had been restored.
    m_doc.reset();
    QDir::setCurrent(m_previousDirectory);
}

std::string HPageTestDocument::PathOf(const char* name) const {
    return QDir(m_dir.path()).filePath(QString::fromLatin1(name)).toStdString();
}

std::unique_ptr<CPL46Doc> HPageTestDocument::SaveAndReopen() {
    // The first call saves to saved1.L46, the next to saved2.L46. SaveAs fetches this path through
    // AskSaveAsPath.
    const std::string path = PathOf("saved") + std::to_string(++m_saves) + ".L46";
    m_saveAsPath = path;
    if (!m_doc->SaveAs()) {
        return nullptr;
    }
    auto reopened = std::make_unique<CPL46Doc>(*this, m_dir.path().toStdString());
    if (!reopened->LoadFile(path)) {
        return nullptr;
    }
    return reopened;
}

void HPageTestDocument::ShowMessage(const std::string& text, Icon) {
    m_messages.push_back(text);
}

HDocumentPrompts::Answer HPageTestDocument::AskYesNo(const std::string& text, Icon) {
    m_messages.push_back(text);
    return Answer::No;
}

HDocumentPrompts::Answer HPageTestDocument::AskSaveChanges(const std::string& title) {
    m_messages.push_back("save changes to " + title);
    return Answer::No;
}

std::optional<std::string> HPageTestDocument::AskSaveAsPath(const std::string&) {
    if (m_saveAsPath.empty()) {
        m_messages.push_back("unexpected Save As");
        return std::nullopt;
    }
    // The path is handed over once and then cleared, so a second Save As without a new path is
    // logged as unexpected.
    return std::exchange(m_saveAsPath, {});
}
