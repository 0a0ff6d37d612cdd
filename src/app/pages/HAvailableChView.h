#pragma once

#include "pages/HPageView.h"

#include <array>

class HValueListCombo;
class QCheckBox;

// Which channel groups the radio offers, and per group its TX TOT, priority
// channel and status icon. Switching a group on or off changes the page tree.
class HAvailableChView final : public HPageView {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(HAvailableChView)

  public:
    // USA, INTL, CANADA, EXP, WX: the order of the enables.
    static constexpr int kGroupCount = 5;
    // TX TOT of four groups, priority channel of three, status icon of four.
    static constexpr int kListCount = 11;

    explicit HAvailableChView(QWidget* parent = nullptr);
    ~HAvailableChView() override;

    QCheckBox* GroupBox(int group) const { return m_groups[static_cast<std::size_t>(group)]; }
    HValueListCombo* List(int list) const { return m_lists[static_cast<std::size_t>(list)]; }

  protected:
    void StorePage() override;
    void LoadPage(const HPageShowData& data) override;
    void RefreshPage() override;

  private:
    void BuildForm();
    void Fill();
    void CommitControls();
    // What switching EXP or WX off means, for every group that is off.
    void ApplyDisabledGroupRule();
    void EnableGroupLists();
    void OnGroupClicked(int group);

    std::array<QCheckBox*, kGroupCount> m_groups{};
    std::array<HValueListCombo*, kListCount> m_lists{};
};
