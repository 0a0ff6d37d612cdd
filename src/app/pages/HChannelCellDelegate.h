#pragma once

#include <QPersistentModelIndex>
#include <QStyledItemDelegate>
#include <optional>

class HChannelData;
class HChannelsView;

// The in-place editors of the channel grid: the same edit boxes and lists as
// the single-channel page, with its formats, character filters and rules. A
// cell the channel does not allow to change gets no editor. What the rules
// say about a typed frequency is told once its editor has closed; a refused
// one comes back in a new editor of the cell, to be corrected. Characters a
// box drops are named in the status bar. The current cell is framed, so that
// it shows inside a selected row.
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
    // An editor is at least as wide as it needs to show its values.
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // What an editor's rules said about its entry on `channel`'s cell.
    void Tell(const QPersistentModelIndex& cell, const HChannelData* channel, const QString& text,
              bool refused, const QString& typed) const;

    HChannelsView& m_view;
    // The refused entry the editor being opened shows instead of the value.
    mutable std::optional<QString> m_retyped;
};
