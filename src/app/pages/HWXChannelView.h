#pragma once

#include "pages/HPageView.h"

#include <array>

class HWXChannelParams;
class QCheckBox;
class QLabel;

// Page of the ten weather channels: which are on and which are scanned.
class HWXChannelView final : public HPageView {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(HWXChannelView)

  public:
    static constexpr int kChannelCount = 10;

    explicit HWXChannelView(QWidget* parent = nullptr);
    ~HWXChannelView() override;

    QLabel* ChannelLabel(int i) const { return m_labels[static_cast<std::size_t>(i)]; }
    QCheckBox* EnableBox(int i) const { return m_enables[static_cast<std::size_t>(i)]; }
    QCheckBox* ScanBox(int i) const { return m_scans[static_cast<std::size_t>(i)]; }

  protected:
    void StorePage() override;
    void RefreshPage() override;

  private:
    // The document's own WX settings, which this page edits.
    HWXChannelParams& Params() const;
    void OnEnableClicked(int i);

    std::array<QLabel*, kChannelCount> m_labels{};
    std::array<QCheckBox*, kChannelCount> m_enables{};
    std::array<QCheckBox*, kChannelCount> m_scans{};
};
