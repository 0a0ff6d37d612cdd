#pragma once

#include "pages/HPageView.h"

class HCommonParams;
class HListCombo;

// Page of the common settings: scan resume time and weather alert.
class HCommonView final : public HPageView {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(HCommonView)

  public:
    static constexpr int kListCount = 2;

    explicit HCommonView(QWidget* parent = nullptr);
    ~HCommonView() override;

    // List i edits row i: SCAN Resume Time, Weather Alert.
    HListCombo* List(int i) const { return i == 0 ? m_scanResume : m_weatherAlert; }

  protected:
    void StorePage() override;
    void RefreshPage() override;

  private:
    // The document's own common settings, which this page edits.
    HCommonParams& Params() const;
    HListCombo* m_scanResume;
    HListCombo* m_weatherAlert;
};
