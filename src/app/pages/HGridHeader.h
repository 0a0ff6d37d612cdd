#pragma once

#include <QHeaderView>
#include <QStringList>
#include <array>

// A column header of two text rows. Neighbouring cells of a row with equal
// texts show as one merged cell; in the second row only where the cells above
// are merged as well, so "RX Freq" and "TX Freq" keep their own "Freq".
class HGridHeader final : public QHeaderView {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(HGridHeader)

  public:
    static constexpr int kRowCount = 2;

    // The columns a merged cell covers.
    struct Span {
        int first;
        int last;
        friend bool operator==(const Span&, const Span&) = default;
    };

    explicit HGridHeader(QWidget* parent = nullptr);
    ~HGridHeader() override;

    void SetRowTexts(int row, const QStringList& texts);
    QString Text(int row, int column) const;
    // The merged cell that holds the column in the row.
    Span SpanAt(int row, int column) const;

    QSize sizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    bool Merges(int row, int left, int right) const;
    QRect CellRect(int row, const Span& span) const;
    int RowHeight() const;

    std::array<QStringList, kRowCount> m_texts;
};
