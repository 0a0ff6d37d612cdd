#pragma once

#include "pages/HPageView.h"

#include <array>

class HATISParams;
class HCodeEdit;
class QCheckBox;

// Page of the ATIS code and the channel groups in which ATIS is used.
class HATISView final : public HPageView {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(HATISView)

  public:
    // USA, INTL, CANADA, EXP.
    static constexpr int kGroupCount = 4;

    explicit HATISView(QWidget* parent = nullptr);
    ~HATISView() override;

    QCheckBox* GroupBox(int i) const { return m_groups[static_cast<std::size_t>(i)]; }
    HCodeEdit* CodeEdit() const { return m_code; }

  protected:
    void StorePage() override;
    void RefreshPage() override;

  private:
    // The document's own ATIS settings, which this page edits.
    HATISParams& Params() const;
    std::array<QCheckBox*, kGroupCount> m_groups{};
    HCodeEdit* m_code;
};
