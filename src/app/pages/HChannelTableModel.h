#pragma once

#include "params/HChannelRules.h"

#include <QAbstractTableModel>

class HChannelData;
class HChannelParams;

// The channels of one group as a table: a row a channel, in index order, a
// column a field. It reads and edits the document's own channel objects, so
// the grid shows what the channel page and a saved file hold; every edit
// goes through the channel rules. Without a group it holds no row, or one
// blank row while the grid waits to be shown.
class HChannelTableModel final : public QAbstractTableModel {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(HChannelTableModel)

  public:
    using Field = HChannelRules::Field;

    struct Column {
        const char* top;
        const char* bottom;
        int widthTwips;
        Field field;
    };
    static constexpr int kColumnCount = 9;
    static constexpr int kEnableColumn = 8;
    static const Column& ColumnAt(int column);
    // "TX Power": the column's header, as one line.
    static QString ColumnName(int column);

    explicit HChannelTableModel(QObject* parent = nullptr);
    ~HChannelTableModel() override;

    void SetTable(HChannelParams* table, int productType);
    void Clear(bool blankRow);
    HChannelParams* Table() const { return m_table; }
    int ProductType() const { return m_productType; }
    // The channel of a row; nullptr for the blank row or none.
    HChannelData* ChannelAt(int row) const;
    // The rules over the channel of a cell's row; the cell must hold one.
    HChannelRules RulesAt(const QModelIndex& index) const;
    // All cells are shown afresh, after edits made outside the model.
    void Refresh();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // EditRole takes a text for the name and number, hertz for a frequency
    // and the list value for the others; CheckStateRole switches a channel
    // on and off. False when the rules refuse it.
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

  signals:
    // A cell's edit changed its channel.
    void cellEdited(const QModelIndex& index);
    // The rules refused an edit; the channel is as it was.
    void cellRefused(const QModelIndex& index, HChannelRules::Refusal refusal);

  private:
    QString Text(int channel, Field field) const;

    HChannelParams* m_table = nullptr;
    int m_productType = 0;
    bool m_blankRow = false;
};
