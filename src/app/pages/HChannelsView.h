#pragma once

#include "pages/HPageView.h"
#include "params/HChannelRules.h"
#include "params/ListItem.h"

#include <QList>
#include <functional>
#include <vector>

class HChannelData;
class HChannelParams;
class HGridHeader;
class QAction;
class QMenu;
class QTableWidget;
class QTableWidgetItem;

// Page of one channel group as a table of all its channels, the disabled ones
// in grey. A cell is edited in place (F2, typing, or a click on a selected
// cell) and the CH Enable check box switches a channel on and off, by the
// rules of the single-channel page. Enter or a double-click on a row asks the
// frame to open that channel's page. Rows are selected several at a time;
// Copy, Paste and the bulk edits of the context menu (also in the frame's Edit
// menu) act on the selected rows.
class HChannelsView final : public HPageView {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(HChannelsView)

  public:
    static constexpr int kColumnCount = 10;
    static constexpr int kEnableColumn = 8;
    // Holds each row's index in the table; never shown.
    static constexpr int kKeyColumn = 9;

    explicit HChannelsView(QWidget* parent = nullptr);
    ~HChannelsView() override;

    QTableWidget* Grid() const { return m_grid; }
    HGridHeader* Header() const { return m_header; }
    // Index of the channel in the current row; -1 when the row holds none.
    int CurrentChannel() const { return m_currentChannel; }
    // Channel indices of the selected rows, top down.
    std::vector<int> SelectedChannels() const;

    // Copy, Paste, Select All and the bulk edits, enabled while the page shows a group.
    const QList<QAction*>& EditActions() const { return m_editActions; }
    QMenu* ContextMenu() const { return m_contextMenu; }

    // The selected rows as tab-separated text with a header line.
    void CopyRows();
    // Clipboard text onto the rows from the first selected one on; all or nothing.
    void PasteRows();

    // For the in-place editors: the channel of a row (nullptr for none), what
    // a column edits, the document's product type, and the edit done.
    HChannelData* ChannelOfRow(int row) const;
    static HChannelRules::Field FieldOfColumn(int column);
    HProductType ProductType() const;
    void CellEdited(int row, int column);

  protected:
    void StorePage() override;
    void LoadPage(const HPageShowData& data) override;
    void RefreshPage() override;
    // Each cell edit goes into the document when the cell is left.
    void CommitPage() override {}
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void FitFontToColumns();
    void SetUpGrid();
    void Fill();
    void FillRow(int row, int channel);
    void OnCurrentCellChanged(int row);
    bool OpenCurrentChannel();
    void BuildActions();
    QAction* AddAction(QMenu* menu, const QString& text, const char* shortcut);
    void AddBulkMenu(const QString& title, HChannelRules::Field field,
                     const std::vector<ListItem>& items,
                     const std::function<HChannelRules::Refusal(HChannelRules&, int)>& apply);
    // Applies `apply` to each selected channel that allows the field; a
    // channel that does not, or whose rule refuses, is counted and reported.
    void ApplyToSelection(const QString& what, HChannelRules::Field field,
                          const std::function<HChannelRules::Refusal(HChannelRules&)>& apply);
    void Edited(const QString& what, const std::vector<int>& channels);
    void SelectChannels(const std::vector<int>& channels);
    void EnableActions(bool enabled);
    void OnItemChanged(QTableWidgetItem* item);

    QTableWidget* m_grid;
    HGridHeader* m_header;
    HChannelParams* m_table = nullptr;
    int m_groupId = -1;
    int m_channelCount = 0;
    int m_currentChannel = -1;
    QMenu* m_contextMenu;
    // Filling the grid changes items; that is no edit.
    bool m_filling = false;
    QList<QAction*> m_editActions;
};
