#pragma once

#include <QTableView>

class HGridHeader;
class QMenu;

// The table of the channel grid page: rows selected whole, cells edited in
// place, both scroll bars as the page needs them. Its context menu opens by
// the mouse, the Menu key and Shift+F10, at the current cell from the keyboard.
class HChannelGrid final : public QTableView {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(HChannelGrid)

  public:
    explicit HChannelGrid(QWidget* parent = nullptr);
    ~HChannelGrid() override;

    using QTableView::edit;

    HGridHeader* Header() const { return m_header; }
    void SetContextMenu(QMenu* menu) { m_menu = menu; }
    // As wide as all its columns; the page makes it narrower where it must.
    QSize sizeHint() const override;

  signals:
    // F2 met a cell that the rules keep as it is.
    void fixedCellMet(const QModelIndex& index);

  protected:
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void PopUpMenuAtCurrentCell();

    HGridHeader* m_header;
    QMenu* m_menu = nullptr;
};
