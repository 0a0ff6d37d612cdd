#pragma once

#include "pages/HPageView.h"
#include "params/HChannelRules.h"
#include "params/ListItem.h"

#include <QList>
#include <functional>
#include <vector>

class HChannelGrid;
class HChannelTableModel;
class HGridHeader;
class QAction;
class QMenu;
class QModelIndex;

// Page of one channel group as a table of all its channels, the disabled ones
// in grey. A cell is edited in place (F2, typing, or a click on a selected
// cell) and the CH Enable check box switches a channel on and off, by the
// rules of the single-channel page. Enter or a double-click on a row asks the
// frame to open that channel's page. Rows are selected several at a time;
// Copy, Paste and the bulk edits of the context menu (also in the frame's Edit
// menu) act on the selected rows. What the grid cannot do, or drops, it says
// in the window's status bar.
class HChannelsView final : public HPageView {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(HChannelsView)

  public:
    explicit HChannelsView(QWidget* parent = nullptr);
    ~HChannelsView() override;

    HChannelGrid* Grid() const { return m_grid; }
    HGridHeader* Header() const;
    HChannelTableModel* Model() const { return m_model; }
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

    // A line for the window's status bar; an empty one clears it.
    void ShowStatus(const QString& text);

  protected:
    void StorePage() override;
    void LoadPage(const HPageShowData& data) override;
    void RefreshPage() override;
    // Each cell edit goes into the document when the cell is left.
    void CommitPage() override {}
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void SetUpGrid();
    void FitColumns();
    bool OpenCurrentChannel();
    void BuildActions();
    QAction* AddAction(QMenu* menu, const QString& text, const char* shortcut);
    void AddBulkMenu(const QString& title, const std::vector<ListItem>& items,
                     const std::function<HChannelRules::Refusal(HChannelRules&, int)>& apply);
    // Applies `apply` to each selected channel; one whose rule refuses a
    // change is counted and reported, one that holds the value already is not.
    void ApplyToSelection(const QString& what,
                          const std::function<HChannelRules::Refusal(HChannelRules&)>& apply);
    void Edited(const QString& what, const std::vector<int>& channels);
    void SelectChannels(const std::vector<int>& channels);
    void EnableActions(bool enabled);
    void OnCellEdited(const QModelIndex& index);
    void OnCellRefused(const QModelIndex& index);
    void OnFixedCell(const QModelIndex& index);
    QString ChannelText(int channel) const;
    int ProductType() const;

    HChannelTableModel* m_model;
    HChannelGrid* m_grid;
    int m_currentChannel = -1;
    QMenu* m_contextMenu;
    // A line this page put in the status bar, cleared when the user moves on.
    bool m_statusShown = false;
    QList<QAction*> m_editActions;
};
