#pragma once

#include <QStyledItemDelegate>

class HChannelsView;

// The in-place editors of the channel grid: the same edit boxes and lists as
// the single-channel page, with its formats, character filters and rules. A
// cell the channel does not allow to change gets no editor.
class HChannelCellDelegate final : public QStyledItemDelegate {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(HChannelCellDelegate)

  public:
    HChannelCellDelegate(HChannelsView& view, QObject* parent = nullptr);
    ~HChannelCellDelegate() override;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    HChannelsView& m_view;
};
