#include "pages/HChannelsView.h"

#include "document/CPL46Doc.h"
#include "exchange/HChannelRowsText.h"
#include "pages/HChannelCellDelegate.h"
#include "pages/HGridHeader.h"
#include "params/HAvailableChannelParams.h"
#include "params/HChannelParams.h"
#include "params/HEditFormats.h"
#include "prompt/HUserPrompt.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QTableWidget>
#include <array>
#include <set>
#include <string>

namespace {

struct Column {
    const char* top;
    const char* bottom;
    int widthTwips;
};

constexpr std::array<Column, HChannelsView::kColumnCount> kColumns{{
    {"Channel", "No.", 840},
    {"Channel", "Name", 1600},
    {"RX", "Freq", 1080},
    {"TX", "Freq", 1080},
    {"TX", "Power", 900},
    {"Scramble", "Code", 900},
    {"Duplex", "On/Off", 900},
    {"Scan", "Memory", 900},
    {"CH", "Enable", 900},
    {"", "", 0},
}};

constexpr int kTwipsPerInch = 1440;

QString FromRadio(const std::string& text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

// The leading decimal digits of a key cell; -1 for a cell without any.
int KeyOf(const QTableWidgetItem* item) {
    if (item == nullptr) {
        return -1;
    }
    const QString text = item->text();
    qsizetype digits = 0;
    while (digits < text.size() && text.at(digits).isDigit()) {
        ++digits;
    }
    return digits == 0 ? -1 : text.left(digits).toInt();
}

} // namespace

HChannelsView::HChannelsView(QWidget* parent)
    : HPageView(parent), m_grid(new QTableWidget(this)), m_header(new HGridHeader(m_grid)),
      m_contextMenu(new QMenu(this)) {
    setObjectName(QStringLiteral("HChannelsView"));
    m_grid->setObjectName(QStringLiteral("channelGrid"));
    m_grid->setHorizontalHeader(m_header);
    m_grid->verticalHeader()->hide();
    m_grid->setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed |
                            QAbstractItemView::SelectedClicked);
    m_grid->setItemDelegate(new HChannelCellDelegate(*this, m_grid));
    connect(m_grid, &QTableWidget::itemChanged, this, &HChannelsView::OnItemChanged);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_grid->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_grid, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        m_contextMenu->popup(m_grid->viewport()->mapToGlobal(at));
    });
    m_grid->setTabKeyNavigation(false);
    m_grid->setWordWrap(false);
    m_grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    FitFontToColumns();
    m_grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_grid->verticalHeader()->setDefaultSectionSize(m_grid->fontMetrics().height() + 6);
    m_grid->installEventFilter(this);
    m_grid->viewport()->installEventFilter(this);
    connect(m_grid, &QTableWidget::currentCellChanged, this,
            [this](int row) { OnCurrentCellChanged(row); });

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(8, 16, 8, 8);
    layout->addWidget(m_grid);
    layout->addStretch();
    setFocusProxy(m_grid);
    BuildActions();
    SetUpGrid();
}

HChannelsView::~HChannelsView() = default;

void HChannelsView::FitFontToColumns() {
    // The columns keep their widths; the widest cell text must fit a column
    // of the narrowest width with the cell's margins.
    constexpr int kMinimumPointSize = 7;
    const int narrowest = kColumns[4].widthTwips * logicalDpiX() / kTwipsPerInch;
    const int margins = 2 * (m_grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 2);
    QFont font = m_grid->font();
    while (font.pointSize() > kMinimumPointSize &&
           QFontMetrics(font).horizontalAdvance(QStringLiteral("Power Up")) + margins > narrowest) {
        font.setPointSize(font.pointSize() - 1);
    }
    m_grid->setFont(font);
}

void HChannelsView::SetUpGrid() {
    m_grid->clear();
    m_grid->setColumnCount(kColumnCount);
    QStringList top;
    QStringList bottom;
    int width = 0;
    for (int column = 0; column < kColumnCount; ++column) {
        const Column& c = kColumns[static_cast<std::size_t>(column)];
        top << QString::fromLatin1(c.top);
        bottom << QString::fromLatin1(c.bottom);
        const int pixels = c.widthTwips * logicalDpiX() / kTwipsPerInch;
        m_grid->setColumnWidth(column, pixels);
        width += pixels;
    }
    m_header->SetRowTexts(0, top);
    m_header->SetRowTexts(1, bottom);
    m_grid->setColumnHidden(kKeyColumn, true);
    // The table is as wide as its columns; only its height follows the page.
    m_grid->setFixedWidth(width + 2 * m_grid->frameWidth() +
                          m_grid->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    // One blank row until a group is shown.
    m_grid->setRowCount(1);
    m_currentChannel = -1;
    EnableActions(false);
}

void HChannelsView::RefreshPage() {
    // The document's tables may have been replaced: hold none of them.
    m_table = nullptr;
    m_channelCount = 0;
    SetUpGrid();
}

void HChannelsView::LoadPage(const HPageShowData& data) {
    if (data.table == nullptr) {
        return;
    }
    m_table = data.table;
    m_groupId = m_table->GetGroupId();
    m_channelCount = m_table->GetChannelCount();
    Fill();
    EnableActions(true);
}

void HChannelsView::Fill() {
    m_grid->setUpdatesEnabled(false);
    m_filling = true;
    m_grid->clearContents();
    m_grid->setRowCount(m_channelCount);
    int lastUsed = -1;
    for (int channel = 0; channel < m_channelCount; ++channel) {
        FillRow(channel, channel);
        if (m_table->IsUsed(channel)) {
            lastUsed = channel;
        }
    }
    m_filling = false;
    // Enter right after showing opens the last enabled channel; the list
    // itself is shown from its start.
    if (lastUsed >= 0) {
        m_grid->setCurrentCell(lastUsed, 0);
    }
    OnCurrentCellChanged(m_grid->currentRow());
    m_grid->setUpdatesEnabled(true);
    m_grid->scrollToTop();
}

void HChannelsView::FillRow(int row, int channel) {
    // A simplex channel receives on its transmit frequency.
    const bool simplex = m_table->GetDuplexText(channel) == "Simplex";
    const std::array<std::string, kColumnCount> texts{
        m_table->GetNumberText(channel),
        m_table->GetNameText(channel),
        simplex ? m_table->GetTxFreqText(channel) : m_table->GetRxFreqText(channel),
        m_table->GetTxFreqText(channel),
        m_table->GetPowerText(channel),
        m_table->GetScrambleText(channel),
        m_table->GetDuplexText(channel),
        m_table->GetScanText(channel),
        std::string(),
        m_table->GetIndexText(channel),
    };
    const HChannelRules rules(*m_table->GetChannel(channel), ProductType());
    const bool used = m_table->IsUsed(channel);
    const bool filling = m_filling;
    m_filling = true;
    for (int column = 0; column < kColumnCount; ++column) {
        auto* item = new QTableWidgetItem(FromRadio(texts[static_cast<std::size_t>(column)]));
        item->setTextAlignment(Qt::AlignCenter);
        Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
        if (column == kEnableColumn) {
            flags |= Qt::ItemIsUserCheckable;
            item->setCheckState(used ? Qt::Checked : Qt::Unchecked);
        } else if (column != kKeyColumn && rules.CanEdit(FieldOfColumn(column))) {
            flags |= Qt::ItemIsEditable;
        }
        item->setFlags(flags);
        if (!used) {
            item->setForeground(m_grid->palette().brush(QPalette::Disabled, QPalette::Text));
        }
        m_grid->setItem(row, column, item);
    }
    m_filling = filling;
}

void HChannelsView::StorePage() {
    m_table = nullptr;
    m_channelCount = 0;
    m_grid->clearContents();
    m_grid->setRowCount(0);
    m_currentChannel = -1;
    EnableActions(false);
}

void HChannelsView::OnCurrentCellChanged(int row) {
    m_currentChannel = row < 0 ? -1 : KeyOf(m_grid->item(row, kKeyColumn));
}

bool HChannelsView::OpenCurrentChannel() {
    if (m_table == nullptr || m_currentChannel < 0 || !m_table->IsUsed(m_currentChannel)) {
        return false;
    }
    emit selectChannelPage(m_groupId, m_currentChannel);
    return true;
}

bool HChannelsView::eventFilter(QObject* watched, QEvent* event) {
    // An in-place editor passes its Enter on to the grid: that one only ends the edit.
    const QWidget* focus = QApplication::focusWidget();
    const bool editing = focus != nullptr && focus != m_grid && m_grid->isAncestorOf(focus);
    if (watched == m_grid && event->type() == QEvent::KeyPress && !editing) {
        const int key = static_cast<QKeyEvent*>(event)->key();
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
            OpenCurrentChannel();
        }
    }
    return HPageView::eventFilter(watched, event);
}

void HChannelsView::BuildActions() {
    using Field = HChannelRules::Field;
    AddAction(m_contextMenu, QStringLiteral("&Copy"), "Ctrl+C")
        ->setObjectName(QStringLiteral("copyRows"));
    connect(m_editActions.back(), &QAction::triggered, this, &HChannelsView::CopyRows);
    AddAction(m_contextMenu, QStringLiteral("&Paste"), "Ctrl+V")
        ->setObjectName(QStringLiteral("pasteRows"));
    connect(m_editActions.back(), &QAction::triggered, this, &HChannelsView::PasteRows);
    AddAction(m_contextMenu, QStringLiteral("Select &All"), "Ctrl+A");
    connect(m_editActions.back(), &QAction::triggered, m_grid, &QTableWidget::selectAll);
    m_editActions << m_contextMenu->addSeparator();

    AddAction(m_contextMenu, QStringLiteral("&Enable Channels"), "");
    connect(m_editActions.back(), &QAction::triggered, this, [this] {
        ApplyToSelection(QStringLiteral("Enable Channels"), Field::Enable,
                         [](HChannelRules& rules) { return rules.SetUsed(true); });
    });
    AddAction(m_contextMenu, QStringLiteral("&Disable Channels"), "");
    connect(m_editActions.back(), &QAction::triggered, this, [this] {
        ApplyToSelection(QStringLiteral("Disable Channels"), Field::Enable,
                         [](HChannelRules& rules) { return rules.SetUsed(false); });
    });
    AddBulkMenu(QStringLiteral("TX Po&wer"), Field::Power, HEditFormats::PowerItems(),
                [](HChannelRules& rules, int value) { return rules.SetPower(value); });
    AddBulkMenu(QStringLiteral("&Scan Memory"), Field::Scan, HEditFormats::ScanItems(),
                [](HChannelRules& rules, int value) { return rules.SetScan(value != 0); });
    AddBulkMenu(QStringLiteral("Dup&lex"), Field::Duplex, HEditFormats::DuplexItems(),
                [](HChannelRules& rules, int value) { return rules.SetDuplex(value != 0); });
}

QAction* HChannelsView::AddAction(QMenu* menu, const QString& text, const char* shortcut) {
    QAction* action = menu->addAction(text);
    if (*shortcut != '\0') {
        action->setShortcut(QKeySequence(QString::fromLatin1(shortcut)));
        // Only while the grid has the keyboard: edit boxes keep their own.
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        m_grid->addAction(action);
    }
    m_editActions << action;
    return action;
}

void HChannelsView::AddBulkMenu(
    const QString& title, HChannelRules::Field field, const std::vector<ListItem>& items,
    const std::function<HChannelRules::Refusal(HChannelRules&, int)>& apply) {
    QMenu* menu = m_contextMenu->addMenu(title);
    m_editActions << menu->menuAction();
    const QString name = title.section(QLatin1Char('&'), 0, 0) + title.section(QLatin1Char('&'), 1);
    for (const ListItem& item : items) {
        const QString text = FromRadio(item.name);
        const int value = item.value;
        connect(menu->addAction(text), &QAction::triggered, this,
                [this, name, text, field, value, apply] {
                    ApplyToSelection(
                        QStringLiteral("Set %1 to %2").arg(name, text), field,
                        [&apply, value](HChannelRules& rules) { return apply(rules, value); });
                });
    }
}

void HChannelsView::EnableActions(bool enabled) {
    for (QAction* action : m_editActions) {
        action->setEnabled(enabled);
    }
}

HProductType HChannelsView::ProductType() const {
    return Document()->Available().GetProductType();
}

HChannelData* HChannelsView::ChannelOfRow(int row) const {
    return m_table == nullptr ? nullptr : m_table->GetChannel(KeyOf(m_grid->item(row, kKeyColumn)));
}

HChannelRules::Field HChannelsView::FieldOfColumn(int column) {
    using Field = HChannelRules::Field;
    static constexpr std::array<Field, kKeyColumn> kFields{
        Field::Number,   Field::Name,   Field::RxFrequency, Field::TxFrequency, Field::Power,
        Field::Scramble, Field::Duplex, Field::Scan,        Field::Enable};
    return kFields[static_cast<std::size_t>(column)];
}

void HChannelsView::CellEdited(int row, int column) {
    const int channel = ChannelOfRow(row)->GetIndex();
    const Column& c = kColumns[static_cast<std::size_t>(column)];
    emit edited(QStringLiteral("Edit %1 %2 of Channel %3")
                    .arg(QString::fromLatin1(c.top), QString::fromLatin1(c.bottom),
                         FromRadio(m_table->GetNumberText(channel))));
    emit channelLabelChanged(
        ChannelKeyRecord{ChannelKeyRecord::kChannelLabel, {}, m_groupId, channel});
    // The editor is still closing: its row is shown afresh after it.
    QMetaObject::invokeMethod(
        this,
        [this, row, channel] {
            if (m_table != nullptr && row < m_grid->rowCount() &&
                KeyOf(m_grid->item(row, kKeyColumn)) == channel) {
                FillRow(row, channel);
            }
        },
        Qt::QueuedConnection);
}

void HChannelsView::OnItemChanged(QTableWidgetItem* item) {
    if (m_filling || m_table == nullptr || item->column() != kEnableColumn) {
        return;
    }
    HChannelData* channel = ChannelOfRow(item->row());
    const bool used = item->checkState() == Qt::Checked;
    HChannelRules rules(*channel, ProductType());
    if (used == (m_table->IsUsed(channel->GetIndex()))) {
        return;
    }
    if (rules.SetUsed(used) != HChannelRules::Refusal::None) {
        ShowIllegalAction();
        m_filling = true;
        item->setCheckState(Qt::Checked);
        m_filling = false;
        return;
    }
    Edited(QStringLiteral("%1 Channel %2")
               .arg(used ? QStringLiteral("Enable") : QStringLiteral("Disable"),
                    FromRadio(m_table->GetNumberText(channel->GetIndex()))),
           {channel->GetIndex()});
}

std::vector<int> HChannelsView::SelectedChannels() const {
    std::set<int> rows;
    for (const QModelIndex& index : m_grid->selectionModel()->selectedRows()) {
        rows.insert(index.row());
    }
    std::vector<int> channels;
    for (int row : rows) {
        const int channel = KeyOf(m_grid->item(row, kKeyColumn));
        if (channel >= 0) {
            channels.push_back(channel);
        }
    }
    return channels;
}

void HChannelsView::SelectChannels(const std::vector<int>& channels) {
    const std::set<int> wanted(channels.begin(), channels.end());
    m_grid->clearSelection();
    QItemSelection selection;
    for (int row = 0; row < m_grid->rowCount(); ++row) {
        if (wanted.count(KeyOf(m_grid->item(row, kKeyColumn))) != 0) {
            selection.select(m_grid->model()->index(row, 0),
                             m_grid->model()->index(row, kColumnCount - 1));
        }
    }
    m_grid->selectionModel()->select(selection, QItemSelectionModel::Select);
}

void HChannelsView::ApplyToSelection(
    const QString& what, HChannelRules::Field field,
    const std::function<HChannelRules::Refusal(HChannelRules&)>& apply) {
    if (m_table == nullptr) {
        return;
    }
    const std::vector<int> channels = SelectedChannels();
    int refused = 0;
    for (int channel : channels) {
        HChannelRules rules(*m_table->GetChannel(channel), ProductType());
        if (!rules.CanEdit(field) || apply(rules) != HChannelRules::Refusal::None) {
            ++refused;
        }
    }
    if (static_cast<std::size_t>(refused) < channels.size()) {
        Edited(what, channels);
    }
    if (refused > 0) {
        HUserPrompt::Current().Message(
            this,
            QStringLiteral("%1 of the %2 selected channels could not be changed: they are "
                           "disabled, the value is fixed on them, or a group keeps at least one "
                           "enabled channel. The channel's own page shows what it allows.")
                .arg(refused)
                .arg(channels.size()),
            HUserPrompt::Icon::Information, HUserPrompt::Buttons::Ok);
    }
}

void HChannelsView::Edited(const QString& what, const std::vector<int>& channels) {
    const int row = m_grid->currentRow();
    const int column = m_grid->currentColumn();
    Document()->Available().ClearGroupStateFlags();
    emit edited(what);
    // Channels enabled or disabled come and go in the tree; the frame may
    // show this page afresh meanwhile.
    emit rebuildPageTree();
    if (m_table != nullptr) {
        Fill();
        SelectChannels(channels);
        if (row >= 0) {
            m_grid->setCurrentCell(row, column, QItemSelectionModel::NoUpdate);
        }
    }
}

void HChannelsView::CopyRows() {
    if (m_table == nullptr) {
        return;
    }
    QGuiApplication::clipboard()->setText(
        FromRadio(HChannelRowsText::Copy(*m_table, SelectedChannels())));
}

void HChannelsView::PasteRows() {
    if (m_table == nullptr) {
        return;
    }
    // The rows from the first selected one to the end of the table.
    const std::vector<int> selected = SelectedChannels();
    std::vector<int> targets;
    bool from = false;
    for (int row = 0; row < m_grid->rowCount(); ++row) {
        const int channel = KeyOf(m_grid->item(row, kKeyColumn));
        from = from || (!selected.empty() && channel == selected.front());
        if (from && channel >= 0) {
            targets.push_back(channel);
        }
    }
    const QByteArray text = QGuiApplication::clipboard()->text().toLatin1();
    const HChannelRowsText::Result result = HChannelRowsText::Paste(
        *m_table, ProductType(), targets, std::string(text.constData(), text.size()));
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
    if (result.applied == 0) {
        return;
    }
    const std::vector<int> pasted(targets.begin(), targets.begin() + result.applied);
    Edited(result.applied == 1 ? QStringLiteral("Paste 1 Row")
                               : QStringLiteral("Paste %1 Rows").arg(result.applied),
           pasted);
}
