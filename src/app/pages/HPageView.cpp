#include "pages/HPageView.h"

#include "document/HMessages.h"
#include "shell/HUserPrompt.h"

#include <QApplication>

namespace {

QString IllegalActionText() {
    const std::string_view text = HMessages::Text(kMsgIllegalAction);
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

HPageView::HPageView(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::StrongFocus);
}

HPageView::~HPageView() = default;

void HPageView::PageLeave() {
    FinishTyping(false);
    StorePage();
    emit pageLeft();
}

void HPageView::PageShow(const HPageShowData& data) {
    LoadPage(data);
    emit pageShown(data);
}

void HPageView::Commit() {
    FinishTyping(true);
    CommitPage();
}

void HPageView::DocumentUpdated() {
    RefreshPage();
}

void HPageView::FinishTyping(bool keepFocus) {
    // A box takes its typing in when it loses the focus; leaving the page or
    // printing must not drop what was typed without Enter.
    QWidget* focused = QApplication::focusWidget();
    if (focused == nullptr || !isAncestorOf(focused)) {
        return;
    }
    focused->clearFocus();
    if (keepFocus) {
        focused->setFocus(Qt::OtherFocusReason);
    }
}

void HPageView::ShowIllegalAction() {
    HUserPrompt::Current().Message(this, IllegalActionText(), HUserPrompt::Icon::Error,
                                   HUserPrompt::Buttons::Ok);
}
