/*
 * Shows the document's pages as a tree built from the plan that HPageTreePlan makes from the data
 * source. Each item stores a node number in its data. Three maps link page ids to node numbers and
 * node numbers to items, so lookups in both directions need no walk of the tree. A change of
 * selection, not of the current item, emits pageSelected; changes made while the tree is being
 * cleared are ignored. Every build clears all items and maps and numbers the nodes again from 1.
 */
#include "shell/HLeftTreeView.h"

#include "navigation/ChannelKeyRecord.h"
#include "navigation/HPageTarget.h"
#include "navigation/HPageTreePlan.h"

#include <QScrollBar>
#include <QTreeWidgetItemIterator>
#include <algorithm>
#include <vector>

namespace {

// The data role under which each item keeps its node number.
constexpr int kNodeNumberRole = Qt::UserRole;

} // namespace

HLeftTreeView::HLeftTreeView(HPageDataSource& source, QWidget* parent)
    : QTreeWidget(parent), m_source(source) {
    setObjectName(QStringLiteral("pageTree"));
    setAccessibleName(QStringLiteral("Pages"));
    setHeaderHidden(true);
    setColumnCount(1);
    setRootIsDecorated(true);
    setUniformRowHeights(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Selection, not the current item: focusing the tree makes its first item
    // current without selecting it, and that must not switch pages.
    connect(this, &QTreeWidget::itemSelectionChanged, this, &HLeftTreeView::OnSelectionChanged);
}

HLeftTreeView::~HLeftTreeView() = default;

void HLeftTreeView::BuildTree() {
    // clear() can change the selection; the flag stops that from emitting pageSelected for items
    // that are being deleted.
    m_rebuilding = true;
    clear();
    m_rebuilding = false;
    // Once m_nodeItems is empty, node numbers start again from 1, as FreeNodeNumber relies on.
    m_pageToNode.clear();
    m_nodeToPage.clear();
    m_nodeItems.clear();
    for (const HPageNode& node : HPageTreePlan::Build(m_source)) {
        AddNode(node.pageId, node.parentPageId, QString::fromStdString(node.label));
    }
}

QSize HLeftTreeView::sizeHint() const {
    int widest = 0;
    for (QTreeWidgetItemIterator it(const_cast<HLeftTreeView*>(this)); *it != nullptr; ++it) {
        // Depth starts at 1 for a top-level item, so every label gets at least one indentation:
        // with an indentation of 20, a 100-pixel label two levels down needs 140.
        int depth = 1;
        for (const QTreeWidgetItem* up = (*it)->parent(); up != nullptr; up = up->parent()) {
            ++depth;
        }
        widest = std::max(widest,
                          depth * indentation() + fontMetrics().horizontalAdvance((*it)->text(0)));
    }
    // Room for the frame, the item's margins and a vertical scroll bar.
    const int chrome = 2 * frameWidth() + verticalScrollBar()->sizeHint().width() +
                       fontMetrics().averageCharWidth() * 2;
    // Only the width is computed here; the height is the base class's.
    return {widest + chrome, QTreeWidget::sizeHint().height()};
}

void HLeftTreeView::RebuildKeepingSelection() {
    // The selection and the expanded nodes are recorded by page id, because node numbers and items
    // do not survive the rebuild.
    const int selected = SelectedPageId();
    std::vector<int> expanded;
    for (const auto& [pageId, node] : m_pageToNode) {
        if (m_nodeItems.at(node)->isExpanded()) {
            expanded.push_back(pageId);
        }
    }
    BuildTree();
    for (int pageId : expanded) {
        if (QTreeWidgetItem* item = ItemOfPage(pageId)) {
            item->setExpanded(true);
        }
    }
    // A page still in the tree is selected again, which emits pageSelected; an id no longer
    // present does nothing, and nothing stays selected.
    SelectPage(selected);
}

void HLeftTreeView::SelectPage(int pageId) {
    QTreeWidgetItem* item = ItemOfPage(pageId);
    if (item == nullptr) {
        return;
    }
    // Ancestors are expanded so the item can be seen; in single-selection mode, making it current
    // also selects it, which emits pageSelected.
    for (QTreeWidgetItem* parent = item->parent(); parent != nullptr; parent = parent->parent()) {
        parent->setExpanded(true);
    }
    setCurrentItem(item);
    scrollToItem(item);
}

void HLeftTreeView::SetPageLabel(int pageId, const QString& text) {
    if (QTreeWidgetItem* item = ItemOfPage(pageId)) {
        item->setText(0, text);
    }
}

void HLeftTreeView::UpdateChannelLabel(const ChannelKeyRecord& record) {
    // Only channel-label records change a label; records of any other kind are ignored.
    if (record.kind != ChannelKeyRecord::kChannelLabel) {
        return;
    }
    const int pageId = HPageTarget::PageIdOfChannel(record.groupCode, record.channelIndex);
    // A negative page id means this group and channel have no page in the tree.
    if (pageId < 0) {
        return;
    }
    // The label is rebuilt from the source, not taken from the record, so it matches the one
    // BuildTree would produce.
    SetPageLabel(pageId, QString::fromStdString(HPageTreePlan::ChannelLabel(
                             m_source, record.groupCode, record.channelIndex)));
}

int HLeftTreeView::SelectedPageId() const {
    return PageIdOf(currentItem());
}

QTreeWidgetItem* HLeftTreeView::ItemOfPage(int pageId) const {
    const auto node = m_pageToNode.find(pageId);
    if (node == m_pageToNode.end()) {
        return nullptr;
    }
    return m_nodeItems.at(node->second);
}

int HLeftTreeView::PageIdOf(const QTreeWidgetItem* item) const {
    if (item == nullptr) {
        return 0;
    }
    // An item without a node number reads as 0, which no node has, so it maps to page id 0.
    const auto page = m_nodeToPage.find(item->data(0, kNodeNumberRole).toInt());
    return page == m_nodeToPage.end() ? 0 : page->second;
}

void HLeftTreeView::OnSelectionChanged() {
    if (m_rebuilding) {
        return;
    }
    const int pageId = SelectedPageId();
    // Page id 0 means no item, or an item that is not in the maps, and is not sent.
    if (pageId != 0) {
        emit pageSelected(pageId);
    }
}

void HLeftTreeView::AddNode(int pageId, int parentPageId, const QString& label) {
    // Plan nodes are added in order, so a parent must be added before its children; a child whose
    // parent page is not yet in the tree goes to the top level.
    QTreeWidgetItem* parentItem = parentPageId == 0 ? nullptr : ItemOfPage(parentPageId);
    auto* item =
        parentItem != nullptr ? new QTreeWidgetItem(parentItem) : new QTreeWidgetItem(this);
    const int node = FreeNodeNumber();
    item->setText(0, label);
    item->setData(0, kNodeNumberRole, node);
    m_nodeItems.emplace(node, item);
    // A page id added twice points to its latest node; the earlier item stays in the tree.
    m_pageToNode[pageId] = node;
    m_nodeToPage[node] = pageId;
}

int HLeftTreeView::FreeNodeNumber() const {
    // Nodes are only ever removed all together, so the numbers in use are 1..size.
    return static_cast<int>(m_nodeItems.size()) + 1;
}
