#include "pages/HPageView.h"

#include "controls/HCodeEdit.h"
#include "document/HMessages.h"
#include "log/HLogPrint.h"
#include "prompt/HUserPrompt.h"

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
    PL46_LOG(3, "[FUNC IN]%s", "OnPageLeave");
    FinishTyping(false);
    if (m_document != nullptr) {
        StorePage();
    }
    emit pageLeft();
    PL46_LOG(3, "[FUNC OUT]%s", "OnPageLeave");
}

void HPageView::PageShow(const HPageShowData& data) {
    PL46_LOG(3, "[FUNC IN]%s", "OnPageShow");
    if (m_document != nullptr) {
        LoadPage(data);
    }
    emit pageShown(data);
    PL46_LOG(3, "[FUNC OUT]%s", "OnPageShow");
}

void HPageView::Commit() {
    FinishTyping(true);
    if (m_document != nullptr) {
        CommitPage();
    }
    emit committed();
}

void HPageView::DocumentUpdated() {
    if (m_document != nullptr) {
        RefreshPage();
    }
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

void HPageView::ShowCodeMessages(HCodeEdit* box) {
    connect(box, &HCodeEdit::codeMessage, this, [this](const QString& text, bool refused) {
        HUserPrompt::Current().Message(
            this, text, refused ? HUserPrompt::Icon::Error : HUserPrompt::Icon::Warning,
            HUserPrompt::Buttons::Ok);
    });
}

void HPageView::ShowIllegalAction() {
    HUserPrompt::Current().Message(this, IllegalActionText(), HUserPrompt::Icon::Error,
                                   HUserPrompt::Buttons::Ok);
}
