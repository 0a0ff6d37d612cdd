#include "pages/HChannelCellDelegate.h"

#include "controls/HChannelEdit.h"
#include "controls/HListCombo.h"
#include "controls/HShownState.h"
#include "pages/HChannelsView.h"
#include "params/HChannelData.h"
#include "params/HChannelParams.h"
#include "params/HEditFormats.h"
#include "params/HFrequencyEntry.h"
#include "prompt/HUserPrompt.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QTableWidget>
#include <QTimer>

namespace {

using Field = HChannelRules::Field;

int TextKind(Field field) {
    return field == Field::Name ? HChannelData::kNameText : HChannelData::kNumberText;
}

bool IsEnterKey(const QEvent* event) {
    if (event->type() != QEvent::KeyPress) {
        return false;
    }
    const int key = static_cast<const QKeyEvent*>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

} // namespace

HChannelCellDelegate::HChannelCellDelegate(HChannelsView& view, QObject* parent)
    : QStyledItemDelegate(parent), m_view(view) {}

HChannelCellDelegate::~HChannelCellDelegate() = default;

QWidget* HChannelCellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                            const QModelIndex& index) const {
    HChannelData* channel = m_view.ChannelOfRow(index.row());
    if (channel == nullptr || index.column() >= HChannelsView::kEnableColumn) {
        return nullptr;
    }
    const Field field = HChannelsView::FieldOfColumn(index.column());
    if (!HChannelRules(*channel, m_view.ProductType()).CanEdit(field)) {
        return nullptr;
    }
    switch (field) {
    case Field::Number:
    case Field::Name: {
        auto* edit = new HChannelEdit(parent);
        edit->SetFormat(field == Field::Name ? HEditFormats::ChannelName()
                                             : HEditFormats::ChannelNumber());
        edit->SetUpperCase(true);
        return edit;
    }
    case Field::RxFrequency:
    case Field::TxFrequency: {
        auto* edit = new HChannelEdit(parent);
        edit->SetFormat(HEditFormats::Frequency());
        edit->SetRules(&HFrequencyEntry::ErrorOf, &HFrequencyEntry::WarningOf);
        // Told after the editor has closed: a message box would take the
        // keyboard from it, and that closes it in the middle of the commit.
        connect(edit, &HCommitEdit::entryMessage, this,
                [this, edit, cell = QPersistentModelIndex(index), channel](const QString& text,
                                                                           bool refused) {
                    const QString typed = edit->text();
                    QTimer::singleShot(0, this,
                                       [=, this] { Tell(cell, channel, text, refused, typed); });
                });
        return edit;
    }
    case Field::Power:
    case Field::Scramble:
    case Field::Duplex:
    case Field::Scan: {
        auto* list = new HListCombo(parent);
        if (field == Field::Power) {
            list->Fill(HEditFormats::PowerList(), HEditFormats::PowerItems());
        } else if (field == Field::Scramble) {
            list->Fill(HEditFormats::ScrambleList());
        } else {
            list->Fill(HEditFormats::OnOffList(), field == Field::Duplex
                                                      ? HEditFormats::DuplexItems()
                                                      : HEditFormats::ScanItems());
        }
        return list;
    }
    case Field::Enable:
        break;
    }
    return nullptr;
}

void HChannelCellDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    HChannelData* channel = m_view.ChannelOfRow(index.row());
    if (channel == nullptr) {
        return;
    }
    const Field field = HChannelsView::FieldOfColumn(index.column());
    const HChannelRules rules(*channel, m_view.ProductType());
    if (auto* list = qobject_cast<HListCombo*>(editor)) {
        list->SelectValue(rules.Value(field), 0);
    } else if (auto* edit = qobject_cast<HChannelEdit*>(editor)) {
        if (field == Field::Name || field == Field::Number) {
            edit->SetRawText(channel->GetText(TextKind(field)));
        } else {
            edit->SetNumber(rules.Value(field));
        }
        edit->selectAll();
        if (m_retyped) {
            // The box's value stays the channel's until the entry is taken.
            edit->setText(*m_retyped);
        }
    }
    HShownState::Remember(editor);
}

void HChannelCellDelegate::setModelData(QWidget* editor, QAbstractItemModel*,
                                        const QModelIndex& index) const {
    HChannelData* channel = m_view.ChannelOfRow(index.row());
    if (channel == nullptr) {
        return;
    }
    const Field field = HChannelsView::FieldOfColumn(index.column());
    auto* edit = qobject_cast<HChannelEdit*>(editor);
    if (edit != nullptr) {
        // The box takes its typed text in as Enter would.
        if (field == Field::Name || field == Field::Number) {
            edit->CommitText();
        } else {
            edit->CommitNumber();
        }
    }
    // A cell left as its editor showed it keeps its value, also one the editor cannot show.
    if (!HShownState::Changed(editor)) {
        return;
    }
    HChannelRules rules(*channel, m_view.ProductType());
    HChannelRules::Refusal refusal = HChannelRules::Refusal::None;
    if (auto* list = qobject_cast<HListCombo*>(editor)) {
        const int value = list->GetSelectedValue();
        if (field == Field::Power) {
            refusal = rules.SetPower(value);
        } else if (field == Field::Duplex) {
            refusal = rules.SetDuplex(value != 0);
        } else if (field == Field::Scan) {
            refusal = rules.SetScan(value != 0);
        } else {
            refusal = rules.SetScramble(value);
        }
    } else if (edit != nullptr) {
        if (field == Field::Name) {
            refusal = rules.SetName(edit->GetRawText());
        } else if (field == Field::Number) {
            refusal = rules.SetNumber(edit->GetRawText());
        } else {
            refusal = rules.SetFrequency(field, edit->GetNumber());
        }
    }
    // The editors offer only what the rules take; an unchanged cell makes no step.
    if (refusal == HChannelRules::Refusal::None) {
        m_view.CellEdited(index.row(), index.column());
    }
}

bool HChannelCellDelegate::eventFilter(QObject* watched, QEvent* event) {
    // A list opens on Enter on a page; in the grid Enter ends the edit, while
    // the editor still has the keyboard, so that it goes back to the grid's cell.
    auto* list = qobject_cast<HListCombo*>(watched);
    if (list != nullptr && IsEnterKey(event) && !list->view()->isVisible()) {
        emit commitData(list);
        emit closeEditor(list, QAbstractItemDelegate::NoHint);
        return true;
    }
    return QStyledItemDelegate::eventFilter(watched, event);
}

void HChannelCellDelegate::Tell(const QPersistentModelIndex& cell, const HChannelData* channel,
                                const QString& text, bool refused, const QString& typed) const {
    HUserPrompt::Current().Message(&m_view, text,
                                   refused ? HUserPrompt::Icon::Error : HUserPrompt::Icon::Warning,
                                   HUserPrompt::Buttons::Ok);
    // Only while the grid still shows the channel: the user may have moved on.
    QTableWidget* grid = m_view.Grid();
    if (!refused || !cell.isValid() || !grid->isVisible() ||
        m_view.ChannelOfRow(cell.row()) != channel) {
        return;
    }
    m_retyped = typed;
    grid->setCurrentIndex(cell);
    grid->edit(cell);
    m_retyped.reset();
}
