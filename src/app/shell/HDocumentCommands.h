#pragma once

#include "radio/HRadioModel.h"

#include <QObject>

class CPL46Doc;
class HDocumentWindow;

// The File and Product Type commands of the main window on the document:
// they store the shown page's edits first, ask through the document's prompts
// and show the document afresh when it changed.
class HDocumentCommands final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(HDocumentCommands)

  public:
    HDocumentCommands(HDocumentWindow& window, CPL46Doc& document, QObject* parent = nullptr);
    ~HDocumentCommands() override;

    void FileNew();
    void FileOpen();
    // Open without the file dialog (recent files, a dropped file): the same
    // checks and question as File Open. True when the file was opened.
    bool OpenPath(const QString& path);
    void OpenRecent(int index);
    void FileSave();
    void FileSaveAs();
    void ChangeProductType(HProductType productType);
    // The question before the window closes; false keeps it open.
    bool QueryClose();

  private:
    void DocumentReplaced();
    void AfterSave(bool saved);

    HDocumentWindow& m_window;
    CPL46Doc& m_document;
};
