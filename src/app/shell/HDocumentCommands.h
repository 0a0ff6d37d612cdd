#pragma once

#include <QObject>
#include <string>

class CMainFrame;
class CPL46Doc;

// The File and Product Type commands of the main window on the document:
// they store the shown page's edits first, ask through the document's prompts
// and show the document afresh when it changed.
class HDocumentCommands final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(HDocumentCommands)

  public:
    HDocumentCommands(CMainFrame& frame, CPL46Doc& document);
    ~HDocumentCommands() override;

    void FileNew();
    void FileOpen();
    // Open without the file dialog (recent files, a dropped file): the same
    // checks and question as File Open. True when the file was opened.
    bool OpenPath(const QString& path);
    void OpenRecent(int index);
    void FileSave();
    void FileSaveAs();
    void ChangeProductType(int productType);
    // The question before the window closes; false keeps it open.
    bool QueryClose();

  private:
    void DocumentReplaced();
    void AfterSave(bool saved);

    CMainFrame& m_frame;
    CPL46Doc& m_document;
};
