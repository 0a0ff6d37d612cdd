#pragma once

#include "navigation/HPageTarget.h"
#include "shell/HHelpRequest.h"
#include "window/HDocumentWindow.h"

#include <QMainWindow>
#include <map>
#include <memory>

struct HAppSettings;
class CPL46Doc;
class HDocumentCommands;
class HEditHistory;
class HExchangeCommands;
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
// page switches and answers the window's commands. Its parts stay its own:
// the commands reach it through HDocumentWindow.
class CMainFrame final : public QMainWindow, public HDocumentWindow {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CMainFrame)

  public:
    static const QString kTitle;
    static const QString kMModeTitle;
    static constexpr int kMinimumWidth = 860;
    static constexpr int kMinimumHeight = 640;
    // The share of the screen the window may take without its frame.
    static constexpr double kScreenShare = 0.9;

    CMainFrame(HAppSettings& settings, CPL46Doc& document, QWidget* parent = nullptr);
    ~CMainFrame() override;

    // HDocumentWindow. Page ids past the last channel change nothing.
    QWidget* DialogParent() override { return this; }
    void ShowPage(int pageId) override;
    // Leaves the shown page (it stores its edits) and shows the page of pageId
    // without touching the tree; the tree's selection comes here.
    void SwitchPage(int pageId);
    void UpdateAllViews() override;
    void CommitShownPage() override;
    void ShowProductType() override;
    void RestartHistory() override;
    void RecordEdit(const std::string& what) override;
    void ShowStatus(const QString& text) override;
    void AddRecentFile(const std::string& path) override;
    void RemoveRecentFile(const std::string& path) override;
    std::string RecentFile(int index) const override;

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

    // The number the page of `kind` has among the window's views, from 1.
    int ViewNumber(HPageKind kind) const;
    QPrinter& Printer() const;

  protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

  private:
    void CreatePages();
    template <class View> void AddPage(HPageKind kind);
    // Joins a page just made to the window and the document.
    void ConnectPage(HPageView* page);
    void ConnectCommands();
    // The shown page's edits since the last step become one step of the history.
    void RecordShownPageEdits();
    void ShowHistory();
    QString ShownPageEditName() const;
    void ShowRecentFiles();
    void OnConfigure();
    void OnAbout();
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
    HExchangeCommands* m_exchangeCommands;
    HHelpViewer* m_help = nullptr;
    std::map<HPageKind, int> m_viewNumbers;
    // Made on first use: a printer loads the system's print service, which
    // the start of the program need not wait for.
    mutable std::unique_ptr<QPrinter> m_printer;
    std::unique_ptr<HRecentFileList> m_recentFiles;
    HRadioTransfer* m_transfer;
    HEditHistory* m_history;
    // The page shown, by its tree id; 0 before the first.
    int m_shownPageId = 0;
    HPrintCommands* m_print = nullptr;
    // The document's name as the caption shows it, before the "*".
    QString m_documentTitle;
};
