#pragma once

#include <QStatusBar>
#include <QTime>
#include <QTimer>

class QLabel;

// Status bar of the main window: the prompt pane (command prompts, or the idle
// hint), the product type, the caps, num and scroll lock panes and the clock.
class HFrameStatusBar final : public QStatusBar {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(HFrameStatusBar)

  public:
    static const QString kIdlePrompt;

    explicit HFrameStatusBar(QWidget* parent = nullptr);
    ~HFrameStatusBar() override;

    // " H:MM", hour without a leading zero.
    static QString ClockText(const QTime& time);
    QString ShownClock() const;
    // Text of the prompt pane as the user sees it.
    QString ShownPrompt() const;

    void Refresh();
    // The product type pane, e.g. "KH350S".
    void ShowProductType(const QString& name);
    QString ShownProductType() const;

  private:
    QLabel* m_idle;
    QLabel* m_product;
    QLabel* m_caps;
    QLabel* m_num;
    QLabel* m_scroll;
    QLabel* m_clock;
    QTimer m_timer;
};
