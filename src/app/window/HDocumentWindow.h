#pragma once

#include <string>

class QString;
class QWidget;

// What the File and Radio commands ask of the main window. The window keeps
// its tree, pages and lists to itself; the commands see only this.
class HDocumentWindow {
  public:
    HDocumentWindow() = default;
    virtual ~HDocumentWindow() = default;
    HDocumentWindow(const HDocumentWindow&) = delete;
    HDocumentWindow& operator=(const HDocumentWindow&) = delete;

    // The widget that dialogs and messages stand in front of.
    virtual QWidget* DialogParent() = 0;
    // Leaves the shown page (it stores its edits), shows the page of pageId
    // and selects it in the tree.
    virtual void ShowPage(int pageId) = 0;
    // The shown page's edits go into the document's settings; the page stays.
    virtual void CommitShownPage() = 0;
    // The document changed as a whole: tree, pages, title and product type.
    virtual void UpdateAllViews() = 0;
    // Shows the document's product type again, e.g. after a refused change.
    virtual void ShowProductType() = 0;
    // The document was replaced: nothing before it can be undone.
    virtual void RestartHistory() = 0;
    // The edits made since the last undo step become one step named `what`.
    virtual void RecordEdit(const std::string& what) = 0;
    // What a command did, in the status bar for a while ("Exported ...").
    virtual void ShowStatus(const QString& text) = 0;

    // The recent-file list of the File menu.
    virtual void AddRecentFile(const std::string& path) = 0;
    virtual void RemoveRecentFile(const std::string& path) = 0;
    // The path at index, most recent first; empty past the end.
    virtual std::string RecentFile(int index) const = 0;
};
