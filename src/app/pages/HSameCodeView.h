#pragma once

#include "pages/HPageView.h"

#include <array>

class HCodeEdit;
class HSameCodeParams;

// Page of the six SAME place codes that select weather alerts. For a model
// without SAME alerts the page shows them disabled.
class HSameCodeView final : public HPageView {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(HSameCodeView)

  public:
    static constexpr int kCodeCount = 6;

    explicit HSameCodeView(QWidget* parent = nullptr);
    ~HSameCodeView() override;

    HCodeEdit* CodeEdit(int i) const { return m_codes[static_cast<std::size_t>(i)]; }

  protected:
    void StorePage() override;
    void RefreshPage() override;

  private:
    // The document's own SAME settings, which this page edits.
    HSameCodeParams& Params() const;
    std::array<HCodeEdit*, kCodeCount> m_codes{};
};
