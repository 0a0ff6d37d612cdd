#pragma once

#include "params/ListFormat.h"
#include "params/ListItem.h"

#include <QComboBox>
#include <vector>

// A drop-down list filled from a ListFormat. Each entry stands for an integer
// value; pages select and read values, never entry texts. Enter opens and
// closes the list.
class HListCombo : public QComboBox {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(HListCombo)

  public:
    explicit HListCombo(QWidget* parent = nullptr);
    ~HListCombo() override;

    // Rebuilds the entries; afterwards nothing is selected.
    void Fill(const ListFormat& format, const std::vector<ListItem>& items = {});
    // Selects the first entry of `value`, else the first of `fallback`, else
    // nothing; remembers `value` either way.
    void SelectValue(int value, int fallback);
    // The selected entry's value, or the remembered one when nothing is
    // selected, so an unknown value survives a show and leave unchanged.
    int GetSelectedValue() const;

  protected:
    // Fills the list kinds beyond named items and numeric ranges; this list
    // has none and stays empty.
    virtual void FillValueList();

    const ListFormat& GetListFormat() const { return m_format; }
    void AddEntries(const std::vector<ListItem>& entries);

    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    ListFormat m_format;
    std::vector<ListItem> m_items;
    int m_rememberedValue = 0;
};
