#pragma once

#include "exchange/HSettingChange.h"

#include <QDialog>
#include <vector>

class QComboBox;
class QDialogButtonBox;
class QHBoxLayout;
class QTableWidget;

// The settings and channel fields in which the document differs from a file
// or the radio, one a row: Group, Channel, Setting, This document, Other. The
// rows can be narrowed to one group and copied as text. The dialog is sized
// from its rows, within the screen it opens on; the table scrolls the rest.
class HCompareDialog final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(HCompareDialog)

  public:
    // `other` names what the document was compared with ("the radio", a path).
    HCompareDialog(const std::vector<HSettingChange>& changes, const QString& title,
                   const QString& other, QWidget* parent);
    ~HCompareDialog() override;

    // Opens a dialog of its own over parent that goes when it is closed, so
    // the user can keep it open beside the pages.
    static HCompareDialog* Open(const std::vector<HSettingChange>& changes, const QString& title,
                                const QString& other, QWidget* parent);

    // The selected rows, or every shown row when none is selected, under the
    // column titles, tab-separated: what Copy puts on the clipboard.
    QString CopiedText() const;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // The group filter under its label.
    QHBoxLayout* FilterRow(const std::vector<HSettingChange>& changes);
    void SetUpTable(const std::vector<HSettingChange>& changes, const QString& other);
    // Copy and Close.
    QDialogButtonBox* Buttons();
    void AddRow(int row, const HSettingChange& change);
    void FillGroupFilter(const std::vector<HSettingChange>& changes);
    void ShowGroup(int filterIndex);
    void Copy();
    void FitToScreen();

    QComboBox* m_groupFilter;
    QTableWidget* m_table;
};
