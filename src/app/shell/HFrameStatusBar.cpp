/*
 * Builds the main window's status bar: a stretching prompt label, then permanent panes for the
 * product type, the three lock keys and the clock. A one-second timer calls Refresh, which
 * rewrites the clock and reads the lock indicators. When the platform gives no reading, all three
 * lock panes go blank. The product pane changes only through ShowProductType.
 */
#include "shell/HFrameStatusBar.h"

#include "radio/HRadioModel.h"
#include "shell/HLockKeyState.h"

#include <QLabel>

const QString HFrameStatusBar::kIdlePrompt = QStringLiteral("F1 for Help   F10 for Menus");

namespace {

// Permanent widgets sit at the right end of the bar in the order they are added, and a temporary
// message does not cover them.
QLabel* AddPane(HFrameStatusBar* bar, const QString& widest, const QString& initial) {
    auto* pane = new QLabel(initial, bar);
    pane->setAlignment(Qt::AlignCenter);
    pane->setFrameShape(QFrame::StyledPanel);
    pane->setFrameShadow(QFrame::Sunken);
    // At least the classic 30 pixels, and never narrower than its widest text.
    pane->setMinimumWidth(std::max(30, pane->fontMetrics().horizontalAdvance(widest) + 10));
    bar->addPermanentWidget(pane);
    return pane;
}

// A lock that is off leaves its pane empty rather than hidden, so the panes beside it do not
// shift.
void ShowLock(QLabel* pane, bool on, const QString& text) {
    pane->setText(on ? text : QString());
}

} // namespace

HFrameStatusBar::HFrameStatusBar(QWidget* parent)
    : QStatusBar(parent), m_idle(new QLabel(kIdlePrompt, this)) {
    setObjectName(QStringLiteral("statusBar"));
    // A normal widget: a command prompt hides it, and it shows again when the prompt clears.
    addWidget(m_idle, 1);
    // The product pane is sized to the longest model name so no name is cut; the name is read as
    // Latin-1 with its length given, because a string_view need not end in a null.
    const std::string_view longest = HRadioModels::LongestName();
    m_product =
        AddPane(this, QString::fromLatin1(longest.data(), static_cast<qsizetype>(longest.size())),
                QString());
    m_product->setObjectName(QStringLiteral("productPane"));
    m_product->setToolTip(
        QStringLiteral("The product type of the document; Product Type changes it"));
    m_caps = AddPane(this, QStringLiteral("CAP"), QString());
    m_num = AddPane(this, QStringLiteral("NUM"), QString());
    m_scroll = AddPane(this, QStringLiteral("SCRL"), QString());
    // The width sample " 00:00" includes the leading space that ClockText adds; the starting text
    // is replaced at once by Refresh below.
    m_clock = AddPane(this, QStringLiteral(" 00:00"), QStringLiteral("00:00"));
    m_clock->setObjectName(QStringLiteral("clockPane"));

    m_timer.setInterval(1000);
    connect(&m_timer, &QTimer::timeout, this, &HFrameStatusBar::Refresh);
    m_timer.start();
    // Runs once now so the clock and the locks are right before the first tick, a second later.
    Refresh();
}

HFrameStatusBar::~HFrameStatusBar() {
    m_timer.stop();
}

QString HFrameStatusBar::ClockText(const QTime& time) {
    // The hour is plain and the minutes are padded to two digits: 9:05 gives " 9:05" and 14:30
    // gives " 14:30".
    return QStringLiteral(" %1:%2").arg(time.hour()).arg(time.minute(), 2, 10, QLatin1Char('0'));
}

QString HFrameStatusBar::ShownClock() const {
    return m_clock->text();
}

QString HFrameStatusBar::ShownPrompt() const {
    // A message set through showMessage is what the user sees while it lasts; otherwise the idle
    // label shows.
    return currentMessage().isEmpty() ? m_idle->text() : currentMessage();
}

void HFrameStatusBar::Refresh() {
    m_clock->setText(ClockText(QTime::currentTime()));
    // No reading counts as all three locks off.
    const HLockKeyState::Keys keys = HLockKeyState::Read().value_or(HLockKeyState::Keys{});
    ShowLock(m_caps, keys.capsLock, QStringLiteral("CAP"));
    ShowLock(m_num, keys.numLock, QStringLiteral("NUM"));
    ShowLock(m_scroll, keys.scrollLock, QStringLiteral("SCRL"));
}

void HFrameStatusBar::ShowProductType(const QString& name) {
    m_product->setText(name);
}

QString HFrameStatusBar::ShownProductType() const {
    return m_product->text();
}
