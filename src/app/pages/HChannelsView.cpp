/*
 * Implements the channel grid page, which owns the table model, the grid and its context menu.
 * LoadPage hands a group's table to the model, while StorePage and RefreshPage let it go. Edits
 * arrive three ways: single cells through the model, bulk menu commands applied to the selected
 * channels through HChannelRules, and clipboard paste through HChannelRowsText. All of them end in
 * Edited, which signals the frame, asks for the page tree to be rebuilt and redraws the grid with
 * the same selection. Enter or a double-click opens the current enabled channel on its own page.
 * The edit actions are enabled only while a table is loaded.
 */
#include "pages/HChannelsView.h"

#include "document/CPL46Doc.h"
#include "exchange/HChannelRowsText.h"
#include "pages/HChannelCellDelegate.h"
#include "pages/HChannelGrid.h"
#include "pages/HChannelTableModel.h"
#include "pages/HGridHeader.h"
#include "params/HAvailableChannelParams.h"
#include "params/HBulkEditReport.h"
#include "params/HChannelLayout.h"
#include "params/HChannelParams.h"
#include "params/HEditFormats.h"
#include "prompt/HUserPrompt.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QStatusTipEvent>
#include <algorithm>
#include <set>
#include <string>

namespace {

using Field = HChannelRules::Field;
using Refusal = HChannelRules::Refusal;

// What a bulk edit can change of a channel.
std::vector<int> ValuesOf(const HChannelData& channel) {
    // ApplyToSelection compares this before and after each rule call to count the channels really
    // changed.
    std::vector<int> values;
    for (int row = 0; row < channel.ValueCount(); ++row) {
        values.push_back(channel.GetValue(row));
    }
    return values;
}

// Pixels are widthTwips * dpi / 1440: 900 twips at 96 dpi gives 60 pixels.
constexpr int kTwipsPerInch = 1440;

QString FromRadio(const std::string& text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

QString GroupName(int groupId) {
    const HChannelLayout* layout = HChannelLayout::ForGroup(groupId);
    // An empty name when no layout exists for the group id.
    return layout != nullptr ? QString::fromLatin1(layout->name) : QString();
}

} // namespace

HChannelsView::HChannelsView(QWidget* parent)
    : HPageView(parent), m_model(new HChannelTableModel(this)), m_grid(new HChannelGrid(this)),
      m_contextMenu(new QMenu(this)) {
    setObjectName(QStringLiteral("HChannelsView"));
    m_grid->setModel(m_model);
    m_grid->setItemDelegate(new HChannelCellDelegate(*this, m_grid));
    m_grid->SetContextMenu(m_contextMenu);
    // The row height is the font's height plus 6 pixels.
    m_grid->verticalHeader()->setDefaultSectionSize(m_grid->fontMetrics().height() + 6);
    // Keys reach the grid itself, but mouse events reach its viewport, so both are watched.
    m_grid->installEventFilter(this);
    m_grid->viewport()->installEventFilter(this);
    connect(m_grid->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) {
                // -1 for the blank row or no cell; OpenCurrentChannel then opens nothing.
                m_currentChannel =
                    m_model->ChannelAt(current.row()) != nullptr ? current.row() : -1;
                // A status line shown for a fixed cell is cleared as soon as the current cell
                // moves.
                if (m_statusShown) {
                    ShowStatus({});
                }
            });
    connect(m_grid, &HChannelGrid::fixedCellMet, this, &HChannelsView::OnFixedCell);
    connect(m_model, &HChannelTableModel::cellEdited, this, &HChannelsView::OnCellEdited);
    connect(m_model, &HChannelTableModel::cellRefused, this, &HChannelsView::OnCellRefused);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(8, 16, 8, 8);
    layout->addWidget(m_grid);
    // The stretch keeps the grid at its own width on the left instead of spreading it across the
    // page.
    layout->addStretch();
    setFocusProxy(m_grid);
    // The actions must exist before SetUpGrid, which disables everything in m_editActions.
    BuildActions();
    SetUpGrid();
}

HChannelsView::~HChannelsView() = default;

HGridHeader* HChannelsView::Header() const {
    return m_grid->Header();
}

void HChannelsView::SetUpGrid() {
    QStringList top;
    QStringList bottom;
    for (int column = 0; column < HChannelTableModel::kColumnCount; ++column) {
        top << QString::fromLatin1(HChannelTableModel::ColumnAt(column).top);
        bottom << QString::fromLatin1(HChannelTableModel::ColumnAt(column).bottom);
    }
    Header()->SetRowTexts(0, top);
    Header()->SetRowTexts(1, bottom);
    // One blank row until a group is shown.
    m_model->Clear(true);
    m_grid->setAccessibleName(QStringLiteral("Channels"));
    FitColumns();
    m_currentChannel = -1;
    EnableActions(false);
}

void HChannelsView::FitColumns() {
    // The classic widths where the texts fit them, wider where they do not.
    const int margins = 2 * (m_grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 4);
    const QFontMetrics header = Header()->fontMetrics();
    for (int column = 0; column < HChannelTableModel::kColumnCount; ++column) {
        const HChannelTableModel::Column& c = HChannelTableModel::ColumnAt(column);
        const int heading = std::max(header.horizontalAdvance(QString::fromLatin1(c.top)),
                                     header.horizontalAdvance(QString::fromLatin1(c.bottom)));
        // 1600 twips at 96 dpi gives 106 pixels; it is raised if the wider of the two heading
        // lines plus the margins needs more.
        int width = std::max(c.widthTwips * logicalDpiX() / kTwipsPerInch, heading + margins);
        // Every row, not only those in view: a long name further down is read too.
        for (int row = 0; row < m_model->rowCount(); ++row) {
            width = std::max(width, m_grid->sizeHintForIndex(m_model->index(row, column)).width());
        }
        m_grid->setColumnWidth(column, width);
    }
    // The layout is told that the grid's size hint has changed with the new widths.
    m_grid->updateGeometry();
}

void HChannelsView::RefreshPage() {
    // The document's tables may have been replaced: hold none of them.
    SetUpGrid();
}

void HChannelsView::LoadPage(const HPageShowData& data) {
    // Without a table the page keeps what it shows.
    if (data.table == nullptr) {
        return;
    }
    HChannelParams* table = data.table;
    // The model is reset before FitColumns, so the widths are measured on the new rows.
    m_model->SetTable(table, ProductType());
    m_grid->setAccessibleName(
        QStringLiteral("Channels of the %1 group").arg(GroupName(table->GetGroupId())));
    FitColumns();
    // Enter right after showing opens the last enabled channel; the list
    // itself is shown from its start.
    int lastUsed = -1;
    // Ends on the highest-numbered enabled channel, or -1 when none is enabled.
    for (int channel = 0; channel < table->GetChannelCount(); ++channel) {
        if (table->IsUsed(channel)) {
            lastUsed = channel;
        }
    }
    if (lastUsed >= 0) {
        m_grid->setCurrentIndex(m_model->index(lastUsed, 0));
    }
    // Scrolls after setting the current index, since that may have scrolled down to the last
    // channel.
    m_grid->scrollToTop();
    EnableActions(true);
}

void HChannelsView::StorePage() {
    // Unlike SetUpGrid, no blank row is kept while the page is stored.
    m_model->Clear(false);
    m_currentChannel = -1;
    EnableActions(false);
}

bool HChannelsView::OpenCurrentChannel() {
    const HChannelParams* table = m_model->Table();
    // A disabled channel has no page to open, so false lets the key do its usual work.
    if (table == nullptr || m_currentChannel < 0 || !table->IsUsed(m_currentChannel)) {
        return false;
    }
    emit selectChannelPage(table->GetGroupId(), m_currentChannel);
    return true;
}

bool HChannelsView::eventFilter(QObject* watched, QEvent* event) {
    // An in-place editor passes its Enter on to the grid: that one only ends the edit.
    const QWidget* focus = QApplication::focusWidget();
    // Focus inside the grid but not on the grid itself means an in-place editor is open.
    const bool editing = focus != nullptr && focus != m_grid && m_grid->isAncestorOf(focus);
    if (watched == m_grid && event->type() == QEvent::KeyPress && !editing) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Enter is consumed only when a channel was opened; otherwise it goes on to the grid.
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && OpenCurrentChannel()) {
            return true;
        }
    }
    if (watched == m_grid->viewport() && event->type() == QEvent::MouseButtonDblClick) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // The view sees the double-click too, so that it drops the edit the
        // first click of a selected cell would start.
        if (mouse->button() == Qt::LeftButton &&
            m_grid->indexAt(mouse->position().toPoint()).isValid()) {
            // The result is ignored and the event is not consumed, so the grid also handles the
            // double-click.
            OpenCurrentChannel();
        }
    }
    return HPageView::eventFilter(watched, event);
}

void HChannelsView::BuildActions() {
    AddAction(m_contextMenu, QStringLiteral("&Copy"), "Ctrl+C")
        ->setObjectName(QStringLiteral("copyRows"));
    // m_editActions.back() is the action AddAction has just appended.
    connect(m_editActions.back(), &QAction::triggered, this, &HChannelsView::CopyRows);
    AddAction(m_contextMenu, QStringLiteral("&Paste"), "Ctrl+V")
        ->setObjectName(QStringLiteral("pasteRows"));
    connect(m_editActions.back(), &QAction::triggered, this, &HChannelsView::PasteRows);
    AddAction(m_contextMenu, QStringLiteral("Select &All"), "Ctrl+A");
    connect(m_editActions.back(), &QAction::triggered, m_grid, &QTableView::selectAll);
    m_editActions << m_contextMenu->addSeparator();

    AddAction(m_contextMenu, QStringLiteral("&Enable Channels"), "");
    connect(m_editActions.back(), &QAction::triggered, this, [this] {
        ApplyToSelection(QStringLiteral("Enable Channels"),
                         [](HChannelRules& rules) { return rules.SetUsed(true); });
    });
    AddAction(m_contextMenu, QStringLiteral("&Disable Channels"), "");
    connect(m_editActions.back(), &QAction::triggered, this, [this] {
        ApplyToSelection(QStringLiteral("Disable Channels"),
                         [](HChannelRules& rules) { return rules.SetUsed(false); });
    });
    AddBulkMenu(QStringLiteral("TX Po&wer"), HEditFormats::PowerItems(),
                [](HChannelRules& rules, int value) { return rules.SetPower(value); });
    AddBulkMenu(QStringLiteral("&Scan Memory"), HEditFormats::ScanItems(),
                [](HChannelRules& rules, int value) { return rules.SetScan(value != 0); });
    AddBulkMenu(QStringLiteral("Dup&lex"), HEditFormats::DuplexItems(),
                [](HChannelRules& rules, int value) { return rules.SetDuplex(value != 0); });
}

QAction* HChannelsView::AddAction(QMenu* menu, const QString& text, const char* shortcut) {
    QAction* action = menu->addAction(text);
    // An empty shortcut means the action lives only in the menu and is not added to the grid.
    if (*shortcut != '\0') {
        action->setShortcut(QKeySequence(QString::fromLatin1(shortcut)));
        // Only while the grid has the keyboard: edit boxes keep their own.
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        // Adding the action to the grid is what makes its shortcut work while the grid has focus.
        m_grid->addAction(action);
    }
    m_editActions << action;
    return action;
}

void HChannelsView::AddBulkMenu(
    const QString& title, const std::vector<ListItem>& items,
    const std::function<HChannelRules::Refusal(HChannelRules&, int)>& apply) {
    QMenu* menu = m_contextMenu->addMenu(title);
    m_editActions << menu->menuAction();
    // Drops the first '&': "TX Po&wer" gives "TX Power" for the edit's description.
    const QString name = title.section(QLatin1Char('&'), 0, 0) + title.section(QLatin1Char('&'), 1);
    for (const ListItem& item : items) {
        const QString text = FromRadio(item.name);
        const int value = item.value;
        // Each item's text and value are captured by value. The inner lambda refers to the outer
        // lambda's own copy of apply, which lives while ApplyToSelection runs.
        connect(menu->addAction(text), &QAction::triggered, this, [this, name, text, value, apply] {
            ApplyToSelection(QStringLiteral("Set %1 to %2").arg(name, text),
                             [&apply, value](HChannelRules& rules) { return apply(rules, value); });
        });
    }
}

void HChannelsView::EnableActions(bool enabled) {
    // Submenu actions are included, so whole submenus grey out with the rest.
    for (QAction* action : m_editActions) {
        action->setEnabled(enabled);
    }
}

HProductType HChannelsView::ProductType() const {
    return Document()->Available().GetProductType();
}

void HChannelsView::ShowStatus(const QString& text) {
    // The window's status bar takes the line as it takes a command's prompt.
    QStatusTipEvent tip(text);
    QCoreApplication::sendEvent(this, &tip);
    // Remembered so that the next move of the current cell clears the line.
    m_statusShown = !text.isEmpty();
}

QString HChannelsView::ChannelText(int channel) const {
    return FromRadio(m_model->Table()->GetNumberText(channel));
}

void HChannelsView::OnFixedCell(const QModelIndex& index) {
    if (m_model->ChannelAt(index.row()) == nullptr) {
        return;
    }
    const Field field = HChannelTableModel::ColumnAt(index.column()).field;
    // Check gives the reason the grid met a fixed cell, for example FixedInGroup or NotUsed.
    const Refusal refusal = m_model->RulesAt(index).Check(field);
    const QString cell =
        QStringLiteral("CH %1's %2")
            .arg(ChannelText(index.row()), HChannelTableModel::ColumnName(index.column()));
    // A field fixed by the group gets its own wording, naming the group.
    if (refusal == Refusal::FixedInGroup) {
        ShowStatus(QStringLiteral("%1 is fixed in the %2 group.")
                       .arg(cell, GroupName(m_model->Table()->GetGroupId())));
        return;
    }
    QString text = QStringLiteral("%1 cannot be changed: %2.")
                       .arg(cell, FromRadio(HChannelRules::Text(refusal, field)));
    if (refusal == Refusal::NotUsed) {
        text += QStringLiteral(" Tick its CH Enable box first.");
    }
    ShowStatus(text);
}

void HChannelsView::OnCellEdited(const QModelIndex& index) {
    const int channel = index.row();
    // A toggle of the Enable column goes through Edited, because enabling or disabling changes the
    // page tree. Its description reads like "Enable Channel 5".
    if (index.column() == HChannelTableModel::kEnableColumn) {
        const bool used = m_model->Table()->IsUsed(channel);
        Edited(QStringLiteral("%1 Channel %2")
                   .arg(used ? QStringLiteral("Enable") : QStringLiteral("Disable"),
                        ChannelText(channel)),
               {channel});
        return;
    }
    // An edit may lengthen the cell's text, so the widths are fitted again.
    FitColumns();
    const HChannelTableModel::Column& c = HChannelTableModel::ColumnAt(index.column());
    emit edited(
        QStringLiteral("Edit %1 %2 of Channel %3")
            .arg(QString::fromLatin1(c.top), QString::fromLatin1(c.bottom), ChannelText(channel)));
    // Tells other views that this channel's label may have changed.
    emit channelLabelChanged(ChannelKeyRecord{
        ChannelKeyRecord::kChannelLabel, {}, m_model->Table()->GetGroupId(), channel});
}

void HChannelsView::OnCellRefused(const QModelIndex& index) {
    // The editors offer only what the rules take; the check box may still
    // try to switch off a group's last enabled channel.
    if (index.column() == HChannelTableModel::kEnableColumn) {
        // Other refusals pass without any notice.
        ShowIllegalAction();
    }
}

std::vector<int> HChannelsView::SelectedChannels() const {
    // selectedRows() lists only rows with every column selected. The set sorts them and drops
    // duplicates.
    std::set<int> rows;
    for (const QModelIndex& index : m_grid->selectionModel()->selectedRows()) {
        rows.insert(index.row());
    }
    std::vector<int> channels;
    for (int row : rows) {
        // The blank row holds no channel and is left out.
        if (m_model->ChannelAt(row) != nullptr) {
            channels.push_back(row);
        }
    }
    return channels;
}

void HChannelsView::SelectChannels(const std::vector<int>& channels) {
    m_grid->clearSelection();
    QItemSelection selection;
    for (int channel : channels) {
        // Whole rows are selected so that selectedRows() finds them again.
        selection.select(m_model->index(channel, 0),
                         m_model->index(channel, HChannelTableModel::kColumnCount - 1));
    }
    m_grid->selectionModel()->select(selection, QItemSelectionModel::Select);
}

void HChannelsView::ApplyToSelection(
    const QString& what, const std::function<HChannelRules::Refusal(HChannelRules&)>& apply) {
    HChannelParams* table = m_model->Table();
    if (table == nullptr) {
        return;
    }
    const std::vector<int> channels = SelectedChannels();
    HBulkEditReport report;
    report.selected = static_cast<int>(channels.size());
    for (int channel : channels) {
        HChannelData& data = *table->GetChannel(channel);
        const std::vector<int> before = ValuesOf(data);
        HChannelRules rules(data, ProductType());
        // A channel that already holds the value is not refused, even where it is fixed.
        if (apply(rules) != HChannelRules::Refusal::None) {
            ++report.refused;
        } else if (ValuesOf(data) != before) {
            ++report.changed;
        }
    }
    // No edit is recorded when nothing changed, for example when every channel already held the
    // value.
    if (report.changed > 0) {
        Edited(what, channels);
    }
    // A prompt appears only when the report produces a message.
    if (const std::string message = report.Message(); !message.empty()) {
        HUserPrompt::Current().Message(this, QString::fromStdString(message),
                                       HUserPrompt::Icon::Information, HUserPrompt::Buttons::Ok);
    }
}

void HChannelsView::Edited(const QString& what, const std::vector<int>& channels) {
    // The current cell is saved first, because the signals below may make the frame show this page
    // afresh.
    const QModelIndex current = m_grid->currentIndex();
    Document()->Available().ClearGroupStateFlags();
    emit edited(what);
    // Channels enabled or disabled come and go in the tree; the frame may
    // show this page afresh meanwhile.
    emit rebuildPageTree();
    // The rebuild may have gone through RefreshPage and dropped the table, so the grid is restored
    // only if one is still loaded.
    if (m_model->Table() != nullptr) {
        m_model->Refresh();
        FitColumns();
        SelectChannels(channels);
        if (current.isValid()) {
            // NoUpdate restores the current cell without touching the selection just set.
            m_grid->selectionModel()->setCurrentIndex(
                m_model->index(current.row(), current.column()), QItemSelectionModel::NoUpdate);
        }
    }
}

void HChannelsView::CopyRows() {
    if (m_model->Table() == nullptr) {
        return;
    }
    QGuiApplication::clipboard()->setText(
        FromRadio(HChannelRowsText::Copy(*m_model->Table(), SelectedChannels())));
}

void HChannelsView::PasteRows() {
    HChannelParams* table = m_model->Table();
    const std::vector<int> selected = SelectedChannels();
    if (table == nullptr) {
        return;
    }
    // The rows from the first selected one to the end of the table.
    std::vector<int> targets;
    // With no selection, first equals the channel count, so the target list is empty.
    const int first = selected.empty() ? table->GetChannelCount() : selected.front();
    for (int channel = first; channel < table->GetChannelCount(); ++channel) {
        targets.push_back(channel);
    }
    // Characters outside Latin-1 become '?' in the conversion.
    const QByteArray text = QGuiApplication::clipboard()->text().toLatin1();
    const HChannelRowsText::Result result = HChannelRowsText::Paste(
        *table, ProductType(), targets, std::string(text.constData(), text.size()));
    if (!result.refused.empty()) {
        QString message =
            QStringLiteral("Nothing was pasted. Correct these rows and paste again:\n");
        for (const std::string& line : result.refused) {
            message += QStringLiteral("\n") + FromRadio(line);
        }
        HUserPrompt::Current().Message(this, message, HUserPrompt::Icon::Warning,
                                       HUserPrompt::Buttons::Ok);
        return;
    }
    // Nothing was applied, so no edit is recorded.
    if (result.applied == 0) {
        return;
    }
    // The applied rows are the first targets in order: pasting 3 rows from channel 4 marks 4, 5
    // and 6.
    const std::vector<int> pasted(targets.begin(), targets.begin() + result.applied);
    Edited(result.applied == 1 ? QStringLiteral("Paste 1 Row")
                               : QStringLiteral("Paste %1 Rows").arg(result.applied),
           pasted);
}
