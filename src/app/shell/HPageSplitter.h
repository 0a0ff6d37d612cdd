#pragma once

#include <QSplitter>
#include <map>

class HPageView;
class QStackedWidget;

// The client area: the page tree on the left, one page at a time on the right.
// All pages stay alive; only the shown one is visible. Pages are known by the
// view number handed out when they are added, starting at 1.
class HPageSplitter final : public QSplitter {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(HPageSplitter)

  public:
    static constexpr int kLeftColumnWidth = 180;

    explicit HPageSplitter(QWidget* left, QWidget* parent = nullptr);
    ~HPageSplitter() override;

    // Adds a page to the right pane and shows it; returns its view number.
    int AddView(HPageView* view);
    // Shows the page of a view number; false when the number is unknown.
    bool ShowView(int viewNumber);
    HPageView* GetView(int viewNumber) const;
    HPageView* ShownView() const;
    int ShownViewNumber() const;

  private:
    QStackedWidget* m_right;
    std::map<int, HPageView*> m_views;
    int m_nextViewNumber = 1;
};
