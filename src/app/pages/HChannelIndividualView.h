#pragma once

#include "pages/HPageView.h"
#include "params/HChannelLayout.h"
#include "params/HChannelParams.h"
#include "params/HChannelRules.h"

#include <array>

struct HChannelRowIndex;
class HChannelData;
class HChannelEdit;
class HListCombo;
class QCheckBox;
class QLabel;

// Page of one channel of USA, INTL, CANADA or EXP. The standard groups have
// fixed frequencies and numbers; EXP channels are fully editable.
class HChannelIndividualView final : public HPageView {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(HChannelIndividualView)

  public:
    // Channel 16 and channel 70 of the marine plan: their scramble code, and
    // on 70 also power and duplex, are not the user's to change.
    static constexpr int kFixedScrambleIndex = HChannelParams::kFixedScrambleIndex;
    static constexpr int kFixedChannelIndex = HChannelParams::kFixedChannelIndex;
    static constexpr int kDuplexOffsetHz = HChannelParams::kDuplexOffsetHz;

    explicit HChannelIndividualView(QWidget* parent = nullptr);
    ~HChannelIndividualView() override;

    QCheckBox* EnableBox() const { return m_enable; }
    QCheckBox* DuplexBox() const { return m_duplex; }
    QCheckBox* ScanBox() const { return m_scan; }
    QCheckBox* DuplexPermissionBox() const { return m_duplexPermission; }
    HChannelEdit* DisplayEdit() const { return m_display; }
    HChannelEdit* NameEdit() const { return m_name; }
    HChannelEdit* TxEdit() const { return m_tx; }
    HChannelEdit* RxEdit() const { return m_rx; }
    HListCombo* PowerList() const { return m_power; }
    HListCombo* ScrambleList() const { return m_scramble; }

    // The channel the page edits; nullptr before the first show.
    HChannelData* Channel() const;

  protected:
    void StorePage() override;
    void LoadPage(const HPageShowData& data) override;
    void RefreshPage() override;

  private:
    void BuildForm();
    void InstallFormats();
    void ShowTips();
    bool IsStandard() const { return m_groupId != kGroupEXP; }
    HChannelRules Rules() const;
    const HChannelRowIndex& Rows() const;
    int Value(int row) const;
    std::array<QWidget*, 10> Controls() const;
    // What the controls show now is the channel as loaded or last stored.
    void RememberShown();
    void CommitControls();
    void RefreshCheckBoxes();
    void RefreshLists();
    void RefreshEdits();
    void RefreshAll();
    void OnEnableClicked(bool checked);
    void OnDuplexClicked(bool checked);

    QCheckBox* m_enable;
    HChannelEdit* m_display;
    HChannelEdit* m_name;
    HChannelEdit* m_tx;
    HChannelEdit* m_rx;
    HListCombo* m_power;
    HListCombo* m_scramble;
    QCheckBox* m_duplex;
    QCheckBox* m_scan;
    QCheckBox* m_duplexPermission;
    // The channel by group and index, looked up in the document each time:
    // a document that was opened anew has new channel objects.
    int m_groupId = -1;
    int m_index = -1;
};
