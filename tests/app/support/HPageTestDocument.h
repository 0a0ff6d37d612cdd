#pragma once

#include "document/HDocumentPrompts.h"
#include "image/HMemoryImage.h"
#include "radio/HRadioModel.h"

#include <QString>
#include <QTemporaryDir>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class CPL46Doc;

// A real document for page tests. It lives in a folder of its own, which is
// also the current directory meanwhile (the document writes its default file
// there), and answers the document's questions itself: Save As goes to a new
// file in that folder.
class HPageTestDocument final : public HDocumentPrompts {
  public:
    explicit HPageTestDocument(HProductType productType = HProductType::KH250S);
    ~HPageTestDocument() override;

    HPageTestDocument(const HPageTestDocument&) = delete;
    HPageTestDocument& operator=(const HPageTestDocument&) = delete;

    CPL46Doc& Doc() { return *m_doc; }

    // Saves the document under a new name and reads that file into a second
    // document, as a later run of the program would; nullptr when the save
    // failed.
    std::unique_ptr<CPL46Doc> SaveAndReopen();
    // A path in the test's folder.
    std::string PathOf(const char* name) const;

    // What the document said; a passing test expects none.
    const std::vector<std::string>& Messages() const { return m_messages; }

    void ShowMessage(const std::string& text, Icon icon) override;
    Answer AskYesNo(const std::string& text, Icon icon) override;
    Answer AskSaveChanges(const std::string& title) override;
    std::optional<std::string> AskSaveAsPath(const std::string& currentPath) override;

  private:
    QTemporaryDir m_dir;
    QString m_previousDirectory;
    std::unique_ptr<CPL46Doc> m_doc;
    std::vector<std::string> m_messages;
    std::string m_saveAsPath;
    int m_saves = 0;
};
