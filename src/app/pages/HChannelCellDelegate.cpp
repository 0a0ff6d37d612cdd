/*
 * Creates and runs the editors of a channel table's cells: edit boxes for number, name and both
 * frequencies, drop-down lists for power, scramble, duplex and scan. setEditorData remembers what
 * each editor shows, and setModelData writes to the model only when that changed, so a value the
 * editor cannot show survives a visit. Frequency messages are told after the editor closes, and a
 * refused entry reopens the cell with the rejected text. Current cells get a frame, and Enter ends
 * a list edit.
 */
#include "pages/HChannelCellDelegate.h"

#include "controls/HChannelEdit.h"
#include "controls/HListCombo.h"
#include "controls/HShownState.h"
#include "pages/HChannelGrid.h"
#include "pages/HChannelTableModel.h"
#include "pages/HChannelsView.h"
#include "params/HChannelData.h"
#include "params/HEditFormats.h"
#include "params/HFrequencyEntry.h"
#include "prompt/HUserPrompt.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QPainter>
#include <QTimer>

namespace {

using Field = HChannelRules::Field;
using Refusal = HChannelRules::Refusal;

// Indexes given here must belong to an HChannelTableModel; the cast does not check.
const HChannelTableModel& ModelOf(const QModelIndex& index) {
    return *static_cast<const HChannelTableModel*>(index.model());
}

Field FieldOf(const QModelIndex& index) {
    return HChannelTableModel::ColumnAt(index.column()).field;
}

// Any field other than Name reads as number text; callers pass only Name or Number.
int TextKind(Field field) {
    return field == Field::Name ? HChannelData::kNameText : HChannelData::kNumberText;
}

QString FromRadio(const std::string& text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

bool IsEnterKey(const QEvent* event) {
    if (event->type() != QEvent::KeyPress) {
        return false;
    }
    const int key = static_cast<const QKeyEvent*>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

// The rule of a box's characters, as the refusal of a wrong entry names it.
Refusal FormatRefusal(Field field) {
    switch (field) {
    case Field::Name:
        return Refusal::NameText;
    case Field::Number:
        return Refusal::NumberText;
    // Both frequency fields, and any other field, fall under the frequency rule.
    default:
        return Refusal::Frequency;
    }
}

} // namespace

HChannelCellDelegate::HChannelCellDelegate(HChannelsView& view, QObject* parent)
    : QStyledItemDelegate(parent), m_view(view) {}

HChannelCellDelegate::~HChannelCellDelegate() = default;

QWidget* HChannelCellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                            const QModelIndex& index) const {
    HChannelData* channel = ModelOf(index).ChannelAt(index.row());
    const Field field = FieldOf(index);
    // A null editor leaves the cell unedited: no channel on the row, the Enable column, or rules
    // that forbid this field.
    if (channel == nullptr || field == Field::Enable ||
        !ModelOf(index).RulesAt(index).CanEdit(field)) {
        return nullptr;
    }
    switch (field) {
    case Field::Number:
    case Field::Name:
    case Field::RxFrequency:
    case Field::TxFrequency: {
        auto* edit = new HChannelEdit(parent);
        const QString column = HChannelTableModel::ColumnName(index.column());
        // The status line names the dropped characters, the column and the text of its character
        // rule, the same text a refused entry would show.
        connect(edit, &HValueEdit::charactersDropped, this,
                [this, column, field](const QString& dropped) {
                    m_view.ShowStatus(
                        QStringLiteral("\"%1\" not taken: %2 takes %3.")
                            .arg(dropped, column,
                                 FromRadio(HChannelRules::Text(FormatRefusal(field), field))));
                });
        if (field == Field::Name || field == Field::Number) {
            edit->SetFormat(field == Field::Name ? HEditFormats::ChannelName()
                                                 : HEditFormats::ChannelNumber());
            edit->SetUpperCase(true);
            return edit;
        }
        edit->SetFormat(HEditFormats::Frequency());
        edit->SetRules(&HFrequencyEntry::ErrorOf, &HFrequencyEntry::WarningOf);
        // Told after the editor has closed: a message box would take the
        // keyboard from it, and that closes it in the middle of the commit.
        connect(edit, &HCommitEdit::entryMessage, this,
                [this, edit, cell = QPersistentModelIndex(index), channel](const QString& text,
                                                                           bool refused) {
                    // Read now, while the editor still exists; the queued call gets copies, and
                    // the persistent index follows the row if rows move.
                    const QString typed = edit->text();
                    // A zero timeout runs once the current event, the commit included, is done;
                    // tied to this delegate, it is dropped if the delegate goes first.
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
        // The list grows to its widest entry; updateEditorGeometry then lets it spill past a
        // narrow cell.
        list->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        return list;
    }
    case Field::Enable:
        break;
    }
    return nullptr;
}

void HChannelCellDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    const HChannelData* channel = ModelOf(index).ChannelAt(index.row());
    if (channel == nullptr) {
        return;
    }
    const Field field = FieldOf(index);
    const HChannelRules rules = ModelOf(index).RulesAt(index);
    if (auto* list = qobject_cast<HListCombo*>(editor)) {
        // A value missing from the list selects the 0 entry, or nothing, yet the list keeps the
        // value, so GetSelectedValue still returns it.
        list->SelectValue(rules.Value(field), 0);
    } else if (auto* edit = qobject_cast<HChannelEdit*>(editor)) {
        if (field == Field::Name || field == Field::Number) {
            edit->SetRawText(channel->GetText(TextKind(field)));
        } else {
            edit->SetNumber(rules.Value(field));
        }
        // Selected so that the first key typed replaces the whole value.
        edit->selectAll();
        if (m_retyped) {
            // The box's value stays the channel's until the entry is taken.
            edit->setText(*m_retyped);
        }
    }
    // Remembered after the retyped text is set: an edit box's state is its committed shown text,
    // which is still the channel's, so committing the retyped entry reads as a change.
    HShownState::Remember(editor);
}

void HChannelCellDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                        const QModelIndex& index) const {
    const Field field = FieldOf(index);
    auto* edit = qobject_cast<HChannelEdit*>(editor);
    if (edit != nullptr) {
        // The box takes its typed text in as Enter would.
        if (field == Field::Name || field == Field::Number) {
            // Committing rewrites the box's shown text from what it holds, so the check below sees
            // exactly what the editor would show after Enter.
            edit->CommitText();
        } else {
            edit->CommitNumber();
        }
    }
    // A cell left as its editor showed it keeps its value, also one the editor cannot show.
    if (!HShownState::Changed(editor)) {
        return;
    }
    QVariant value;
    if (auto* list = qobject_cast<HListCombo*>(editor)) {
        value = list->GetSelectedValue();
    } else if (edit != nullptr) {
        // Name and number go to the model as text, the frequencies as a double.
        value = field == Field::Name || field == Field::Number
                    ? QVariant(FromRadio(edit->GetRawText()))
                    : QVariant(edit->GetNumber());
    }
    model->setData(index, value, Qt::EditRole);
}

void HChannelCellDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                                const QModelIndex& index) const {
    QStyledItemDelegate::updateEditorGeometry(editor, option, index);
    QRect rect = editor->geometry();
    const QSize wanted = editor->sizeHint();
    // At least the size hint and centred on the cell: a 60-pixel cell with a 90-pixel hint gets a
    // 90-pixel editor overhanging 15 pixels on each side.
    rect.setWidth(std::max(rect.width(), wanted.width()));
    rect.setHeight(std::max(rect.height(), wanted.height()));
    rect.moveCenter(option.rect.center());
    // Kept inside the table where it is wider than the cell.
    const QWidget* area = editor->parentWidget();
    if (area != nullptr) {
        // In a 400-pixel area a 90-pixel editor at -10 moves to 0 and one at 350 moves to 310; an
        // editor wider than the area stays at 0.
        rect.moveLeft(std::clamp(rect.left(), 0, std::max(0, area->width() - rect.width())));
    }
    editor->setGeometry(rect);
}

void HChannelCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                 const QModelIndex& index) const {
    QStyledItemDelegate::paint(painter, option, index);
    const auto* view = qobject_cast<const QAbstractItemView*>(option.widget);
    // Only the current cell gets the frame.
    if (view == nullptr || view->currentIndex() != index) {
        return;
    }
    // A frame in the colour of the text on the selection, so the current cell
    // stands out from the rest of its selected row.
    const bool selected = option.state.testFlag(QStyle::State_Selected);
    const QPalette::ColorRole role = selected ? QPalette::HighlightedText : QPalette::Highlight;
    painter->save();
    QPen pen(option.palette.color(QPalette::Active, role));
    pen.setWidth(2);
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    // Inset so a 2-pixel pen stays inside the cell and does not paint over neighbours.
    painter->drawRect(option.rect.adjusted(1, 1, -2, -2));
    painter->restore();
}

bool HChannelCellDelegate::eventFilter(QObject* watched, QEvent* event) {
    // A list opens on Enter on a page; in the grid Enter ends the edit, while
    // the editor still has the keyboard, so that it goes back to the grid's cell.
    auto* list = qobject_cast<HListCombo*>(watched);
    // Only while the popup is closed: in an open popup Enter picks an entry as usual. commitData
    // comes before closeEditor so the value is written first, and returning true keeps the list
    // from opening.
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
    HChannelGrid* grid = m_view.Grid();
    // Warnings only inform. A removed row invalidates the persistent index, and a different
    // channel now at that row fails the pointer comparison.
    if (!refused || !cell.isValid() || !grid->isVisible() ||
        m_view.Model()->ChannelAt(cell.row()) != channel) {
        return;
    }
    // edit() fills the new editor through setEditorData before it returns, so the retyped text is
    // in place only for this reopen and cleared straight after.
    m_retyped = typed;
    grid->setCurrentIndex(cell);
    grid->edit(cell);
    m_retyped.reset();
}
