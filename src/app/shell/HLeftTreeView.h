#pragma once

#include <QTreeWidget>
#include <map>

class HPageDataSource;
struct ChannelKeyRecord;

// The page tree: one node per page id, built afresh from the document on every
// update. Selecting a node asks for its page through pageSelected.
class HLeftTreeView final : public QTreeWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(HLeftTreeView)

  public:
    explicit HLeftTreeView(HPageDataSource& source, QWidget* parent = nullptr);
    ~HLeftTreeView() override;

    void BuildTree();
    // As wide as the longest label at its depth, so that none is cut.
    QSize sizeHint() const override;
    // Built afresh with the same nodes expanded and the same page selected
    // where they still exist.
    void RebuildKeepingSelection();
    // Selects the node of a page id, which switches the page; unknown ids do nothing.
    void SelectPage(int pageId);
    void SetPageLabel(int pageId, const QString& text);
    // Refreshes one channel's label from the document's current data.
    void UpdateChannelLabel(const ChannelKeyRecord& record);

    // Page id of the selected node, 0 when nothing is selected.
    int SelectedPageId() const;
    QTreeWidgetItem* ItemOfPage(int pageId) const;
    int PageIdOf(const QTreeWidgetItem* item) const;

  signals:
    void pageSelected(int pageId);

  private:
    void OnSelectionChanged();
    void AddNode(int pageId, int parentPageId, const QString& label);
    int FreeNodeNumber() const;

    HPageDataSource& m_source;
    std::map<int, int> m_pageToNode;
    std::map<int, int> m_nodeToPage;
    std::map<int, QTreeWidgetItem*> m_nodeItems;
    bool m_rebuilding = false;
};
