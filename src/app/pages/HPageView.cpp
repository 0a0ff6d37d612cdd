#include "pages/HPageView.h"

#include "controls/HCommitEdit.h"
#include "controls/HValueEdit.h"
#include "document/HMessages.h"
#include "log/HLogPrint.h"
#include "prompt/HUserPrompt.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>

namespace {

QString IllegalActionText() {
    const std::string_view text = HMessages::Text(kMsgIllegalAction);
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

HPageView::HPageView(QWidget* parent) : QWidget(parent) {
    // A click on the page takes the keyboard from a box (which then commits),
    // but Tab passes the page by: only its controls are stops.
    setFocusPolicy(Qt::ClickFocus);
}

HPageView::~HPageView() {
    // The controls go after this part of the page; a box that commits as it
    // loses the focus then finds no document to commit into.
    m_document = nullptr;
}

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
    // A text box loses its selection with the keyboard; one that keeps the
    // keyboard keeps its selection too (Edit > Copy acts on it).
    auto* box = qobject_cast<QLineEdit*>(focused);
    const int start = box != nullptr ? box->selectionStart() : -1;
    const int length = box != nullptr ? box->selectionLength() : 0;
    focused->clearFocus();
    if (keepFocus) {
        focused->setFocus(Qt::OtherFocusReason);
        if (box != nullptr && start >= 0) {
            box->setSelection(start, length);
        }
    }
}

void HPageView::ShowEntryMessages(HCommitEdit* box) {
    connect(box, &HCommitEdit::entryMessage, this, [this, box](const QString& text, bool refused) {
        HUserPrompt::Current().Message(
            this, text, refused ? HUserPrompt::Icon::Error : HUserPrompt::Icon::Warning,
            HUserPrompt::Buttons::Ok);
        if (!refused) {
            return;
        }
        // The box is still giving the focus away (F6, Tab, a click elsewhere):
        // it takes it back once that is done. A page being left is hidden by then.
        QMetaObject::invokeMethod(
            box,
            [box] {
                if (box->isVisible() && box->isEnabled()) {
                    box->setFocus(Qt::OtherFocusReason);
                }
            },
            Qt::QueuedConnection);
    });
}

void HPageView::CommitEachEdit() {
    // Connected after the page's own handlers, which run first: a refused
    // click is put back before the page is committed.
    for (HValueEdit* box : findChildren<HValueEdit*>()) {
        connect(box, &HValueEdit::committed, this, &HPageView::OnControlEdited);
    }
    for (QComboBox* list : findChildren<QComboBox*>()) {
        connect(list, &QComboBox::activated, this, &HPageView::OnControlEdited);
    }
    for (QAbstractButton* button : findChildren<QAbstractButton*>()) {
        connect(button, &QAbstractButton::clicked, this, &HPageView::OnControlEdited);
    }
}

void HPageView::OnControlEdited() {
    if (m_document == nullptr) {
        return;
    }
    CommitPage();
    emit edited(QString());
}

void HPageView::ShowIllegalAction() {
    HUserPrompt::Current().Message(this, IllegalActionText(), HUserPrompt::Icon::Error,
                                   HUserPrompt::Buttons::Ok);
}
