#pragma once

#include "pages/HPageView.h"

class HCodeEdit;
class HDSCParams;
class QPushButton;

// Page of the user's DSC identity (MMSI) and the entries left on the radio.
// For a model without DSC the page shows the values disabled.
class HDSCView final : public HPageView {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(HDSCView)

  public:
    explicit HDSCView(QWidget* parent = nullptr);
    ~HDSCView() override;

    HCodeEdit* MmsiEdit() const { return m_mmsi; }
    HCodeEdit* RemainEdit() const { return m_remain; }
    QPushButton* ClearButton() const { return m_clear; }

  protected:
    void StorePage() override;
    void RefreshPage() override;

  private:
    // The document's own DSC settings, which this page edits.
    HDSCParams& Params() const;
    void OnClear();

    HCodeEdit* m_mmsi;
    HCodeEdit* m_remain;
    QPushButton* m_clear;
};
