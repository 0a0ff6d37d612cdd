/*
 * Builds a modal window that shows a message read-only in a wrapping, scrolling text view, beside
 * an optional style icon and above a row of standard buttons. The window sizes itself to the text
 * before it opens. Each button ends exec() with its own StandardButton value, and reject maps Esc
 * to one of the buttons present.
 */
#include "prompt/HMessageView.h"

#include "prompt/HScreenFit.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>

namespace {

constexpr int kIconSize = 32;
// The widest the text is laid out, in characters, before lines wrap.
constexpr int kMostCharacters = 110;

// Any icon other than these three, Information among them, gets the information picture.
QStyle::StandardPixmap StyleIcon(QMessageBox::Icon icon) {
    switch (icon) {
    case QMessageBox::Critical:
        return QStyle::SP_MessageBoxCritical;
    case QMessageBox::Warning:
        return QStyle::SP_MessageBoxWarning;
    case QMessageBox::Question:
        return QStyle::SP_MessageBoxQuestion;
    default:
        return QStyle::SP_MessageBoxInformation;
    }
}

} // namespace

HMessageView::HMessageView(QMessageBox::Icon icon, const QString& title, const QString& text,
                           QDialogButtonBox::StandardButtons buttons, QWidget* parent)
    : QDialog(parent), m_view(new QPlainTextEdit(this)),
      m_buttons(new QDialogButtonBox(buttons, this)) {
    setObjectName(QStringLiteral("messageView"));
    setWindowTitle(title);
    m_view->setReadOnly(true);
    m_view->setPlainText(text);
    m_view->setAccessibleName(QStringLiteral("Message"));
    m_view->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // done() takes the StandardButton's value, so exec() returns, for example,
    // QDialogButtonBox::Yes rather than Accepted.
    connect(m_buttons, &QDialogButtonBox::clicked, this,
            [this](QAbstractButton* button) { done(m_buttons->standardButton(button)); });

    auto* top = new QHBoxLayout;
    if (icon != QMessageBox::NoIcon) {
        auto* picture = new QLabel(this);
        picture->setPixmap(style()->standardIcon(StyleIcon(icon)).pixmap(kIconSize));
        picture->setAlignment(Qt::AlignTop);
        top->addWidget(picture);
    }
    top->addWidget(m_view, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addWidget(m_buttons);
    // The first button in the box's order becomes the default, so Enter presses it; an empty box
    // has no default.
    if (QPushButton* first = m_buttons->buttons().isEmpty()
                                 ? nullptr
                                 : qobject_cast<QPushButton*>(m_buttons->buttons().constFirst())) {
        first->setDefault(true);
    }

    // As wide as the longest line and as tall as all lines, within the screen.
    const QFontMetrics metrics = m_view->fontMetrics();
    int widest = 0;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (const QString& line : lines) {
        widest = std::max(widest, metrics.horizontalAdvance(line));
    }
    // The width is capped at 110 average characters: with a 7-pixel average width, at most 770
    // pixels, and longer lines wrap.
    widest = std::min(widest, metrics.averageCharWidth() * kMostCharacters);
    const QMargins margins = layout->contentsMargins();
    const int chrome = 2 * m_view->frameWidth() +
                       2 * static_cast<int>(m_view->document()->documentMargin()) +
                       style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    // The height allows one line beyond the text. Three lines at 16-pixel spacing give 64 pixels,
    // to which the frame, the document margins, the scroll bar extent, the buttons and the layout
    // margins are added.
    const QSize wanted(
        widest + chrome + kIconSize + layout->spacing() * 2 + margins.left() + margins.right(),
        static_cast<int>(lines.size() + 1) * metrics.lineSpacing() + chrome +
            m_buttons->sizeHint().height() + layout->spacing() + margins.top() + margins.bottom());
    // HScreenFit then shrinks this to what the screen can hold, and the view scrolls whatever no
    // longer fits.
    HScreenFit::Size(this, wanted);
}

HMessageView::~HMessageView() = default;

void HMessageView::reject() {
    // Cancel is tried first, then Ok, then No; only a box with none of them closes as plainly
    // rejected.
    for (const QDialogButtonBox::StandardButton button :
         {QDialogButtonBox::Cancel, QDialogButtonBox::Ok, QDialogButtonBox::No}) {
        if (m_buttons->button(button) != nullptr) {
            done(button);
            return;
        }
    }
    QDialog::reject();
}
