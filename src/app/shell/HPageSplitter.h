#pragma once

#include <QSplitter>
#include <functional>
#include <map>
#include <vector>

class HPageView;
class QStackedWidget;

// The client area: the page tree on the left, one page at a time on the right.
// Pages are known by the view number handed out when they are added, starting
// at 1. A page is made the first time it is asked for, so the window shows
// without building pages the user may never open; once made it stays alive.
class HPageSplitter final : public QSplitter {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(HPageSplitter)

  public:
    using ViewMaker = std::function<HPageView*()>;

    static constexpr int kLeftColumnWidth = 180;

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

  private:
    struct Page {
        ViewMaker make;
        HPageView* view = nullptr;
    };

    QStackedWidget* m_right;
    std::map<int, Page> m_pages;
    int m_nextViewNumber = 1;
};
