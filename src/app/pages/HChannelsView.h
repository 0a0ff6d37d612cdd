#pragma once

#include "pages/HPageView.h"

class HChannelParams;
class HGridHeader;
class QTableWidget;

// Page of one channel group as a read-only table of its used channels. Enter
// or a double-click on a row asks the frame to open that channel's page.
class HChannelsView final : public HPageView {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(HChannelsView)

  public:
    static constexpr int kColumnCount = 9;
    // Holds each row's index in the table; never shown.
    static constexpr int kKeyColumn = 8;

    explicit HChannelsView(QWidget* parent = nullptr);
    ~HChannelsView() override;

    QTableWidget* Grid() const { return m_grid; }
    HGridHeader* Header() const { return m_header; }
    // Index of the channel in the current row; -1 when the row holds none.
    int CurrentChannel() const { return m_currentChannel; }

  protected:
    void StorePage() override;
    void LoadPage(const HPageShowData& data) override;
    void RefreshPage() override;
    // Nothing is edited here, so a report needs nothing from this page.
    void CommitPage() override {}
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void FitFontToColumns();
    void SetUpGrid();
    void Fill();
    void FillRow(int row, int channel);
    void OnCurrentCellChanged(int row);
    bool OpenCurrentChannel();

    QTableWidget* m_grid;
    HGridHeader* m_header;
    HChannelParams* m_table = nullptr;
    int m_groupId = -1;
    int m_channelCount = 0;
    int m_usedCount = 0;
    int m_currentChannel = -1;
};
