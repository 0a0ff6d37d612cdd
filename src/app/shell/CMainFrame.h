#pragma once

#include "navigation/HPageTarget.h"
#include "shell/HHelpRequest.h"

#include <QMainWindow>
#include <map>
#include <memory>

struct ChannelKeyRecord;
struct HAppSettings;
class CPL46Doc;
class HDocumentCommands;
class HFrameCommands;
class HFrameStatusBar;
class HHelpViewer;
class HLeftTreeView;
class HPageDataSource;
class HPageSplitter;
class HPageView;
class HPrintCommands;
class HRadioTransfer;
class HRecentFileList;
class QPrinter;

// The single top-level window: menus, toolbar, status bar, the page tree on
// the left and one page at a time on the right. It turns tree selections into
// page switches and answers the window's commands.
class CMainFrame final : public QMainWindow {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CMainFrame)

  public:
    static const QString kTitle;
    static const QString kMModeTitle;
    static constexpr int kMinimumWidth = 860;
    static constexpr int kMinimumHeight = 640;

    CMainFrame(HAppSettings& settings, CPL46Doc& document, QWidget* parent = nullptr);
    ~CMainFrame() override;

    // Leaves the shown page (it stores its edits), shows the page of pageId and
    // has it load its data. Page ids past the last channel change nothing.
    void SwitchPage(int pageId);
    // The document changed as a whole: rebuild the tree, refresh every page,
    // show its title and product type.
    void UpdateAllViews();
    // The shown page's edits go into the image; the page stays.
    void CommitShownPage();
    void ShowProductType();
    // Caption "<title> - PL46Win for KH250S/350S", with " (M)" in the M mode,
    // and "*" after the title while the document has unsaved changes.
    void SetDocumentTitle(const QString& title);
    // Shows or hides the "*" as the document is changed or not.
    void ShowModified();
    // Another start of the program asked for this window.
    void BringToFront();

    // Help requests of the frame pass a filter: of the topic requests only Get
    // Started and Common Problems get through. Returns whether help was shown.
    bool WinHelp(const HHelpRequest& request);
    // Requests of dialogs go to the help unfiltered.
    bool ShowHelp(const HHelpRequest& request);

    HFrameCommands* Commands() const { return m_commands; }
    HDocumentCommands* DocumentCommands() const { return m_documentCommands; }
    HRadioTransfer& RadioTransfer() const { return *m_transfer; }
    CPL46Doc& Document() const { return m_document; }
    HLeftTreeView* TreeView() const { return m_tree; }
    HPageSplitter* Splitter() const { return m_splitter; }
    HFrameStatusBar* FrameStatusBar() const { return m_statusBar; }
    HHelpViewer* HelpViewer() const { return m_help; }
    HPageView* Page(HPageKind kind) const;
    int ViewNumber(HPageKind kind) const;
    QPrinter& Printer() const { return *m_printer; }
    HPrintCommands* PrintCommands() const { return m_print; }
    HRecentFileList& RecentFiles() const { return *m_recentFiles; }
    // Shows the recent-file list in the File menu as it is now.
    void ShowRecentFiles();

  protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

  private:
    void CreatePages();
    void AddPage(HPageKind kind, HPageView* page);
    void OnCommand(int commandId);
    void OnConfigure();
    void OnHelpCommand(int commandId);
    void OnFilePrintSetup();
    void MoveFocusToOtherPane();
    void OnSelectChannelPage(int groupCode, int channelIndex);

    HAppSettings& m_settings;
    CPL46Doc& m_document;
    std::unique_ptr<HPageDataSource> m_source;
    HFrameCommands* m_commands;
    HFrameStatusBar* m_statusBar;
    HLeftTreeView* m_tree;
    HPageSplitter* m_splitter;
    HDocumentCommands* m_documentCommands;
    HHelpViewer* m_help = nullptr;
    std::map<HPageKind, int> m_viewNumbers;
    std::unique_ptr<QPrinter> m_printer;
    std::unique_ptr<HRecentFileList> m_recentFiles;
    std::unique_ptr<HRadioTransfer> m_transfer;
    HPrintCommands* m_print = nullptr;
    // The document's name as the caption shows it, before the "*".
    QString m_documentTitle;
};
