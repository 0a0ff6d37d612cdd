#pragma once

#include <QSplitter>
#include <functional>
#include <map>
#include <vector>

class HPageView;
class QScrollArea;
class QStackedWidget;

// The client area: the page tree on the left, one page at a time on the right.
// Pages are known by the view number handed out when they are added, starting
// at 1. A page is made the first time it is asked for, so the window shows
// without building pages the user may never open; once made it stays alive.
// A page larger than its pane scrolls; the tree starts as wide as its labels,
// within a share of the window.
class HPageSplitter final : public QSplitter {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(HPageSplitter)

  public:
    using ViewMaker = std::function<HPageView*()>;

    static constexpr int kLeftColumnWidth = 180;
    // The most of the window's width the tree takes at first.
    static constexpr double kLeftShare = 0.4;

    explicit HPageSplitter(QWidget* left, QWidget* parent = nullptr);
    ~HPageSplitter() override;

    // Adds a page to the right pane, to be made by `make` when first needed;
    // returns its view number.
    int AddView(ViewMaker make);
    // Shows the page of a view number; false when the number is unknown.
    bool ShowView(int viewNumber);
    // The page of a view number, made now if it was not yet.
    HPageView* GetView(int viewNumber);
    // The pages made so far, in view-number order.
    std::vector<HPageView*> MadeViews() const;
    HPageView* ShownView() const;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    struct Page {
        ViewMaker make;
        HPageView* view = nullptr;
        QScrollArea* pane = nullptr;
    };

    QStackedWidget* m_right;
    std::map<int, Page> m_pages;
    int m_nextViewNumber = 1;
    bool m_leftSized = false;
};
