#include "pages/HChannelsView.h"

#include "pages/HGridHeader.h"
#include "params/HChannelParams.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTableWidget>
#include <array>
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
    : HPageView(parent), m_grid(new QTableWidget(this)), m_header(new HGridHeader(m_grid)) {
    setObjectName(QStringLiteral("HChannelsView"));
    m_grid->setObjectName(QStringLiteral("channelGrid"));
    m_grid->setHorizontalHeader(m_header);
    m_grid->verticalHeader()->hide();
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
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
}

void HChannelsView::RefreshPage() {
    // The document's tables may have been replaced: hold none of them.
    m_table = nullptr;
    m_usedCount = 0;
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
    m_usedCount = m_table->CountUsed();
    Fill();
}

void HChannelsView::Fill() {
    m_grid->setUpdatesEnabled(false);
    m_grid->clearContents();
    m_grid->setRowCount(m_usedCount);
    int row = 0;
    for (int channel = 0; channel < m_channelCount && row < m_usedCount; ++channel) {
        if (m_table->IsUsed(channel)) {
            FillRow(row++, channel);
        }
    }
    m_grid->setRowCount(row);
    // Enter right after showing opens the channel of the last row; the list
    // itself is shown from its start.
    if (row > 0) {
        m_grid->setCurrentCell(row - 1, 0);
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
        m_table->GetIndexText(channel),
    };
    for (int column = 0; column < kColumnCount; ++column) {
        auto* item = new QTableWidgetItem(FromRadio(texts[static_cast<std::size_t>(column)]));
        item->setTextAlignment(Qt::AlignCenter);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        m_grid->setItem(row, column, item);
    }
}

void HChannelsView::StorePage() {
    m_table = nullptr;
    m_usedCount = 0;
    m_channelCount = 0;
    m_grid->clearContents();
    m_grid->setRowCount(0);
    m_currentChannel = -1;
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
    if (watched == m_grid && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && OpenCurrentChannel()) {
            return true;
        }
    }
    if (watched == m_grid->viewport() && event->type() == QEvent::MouseButtonDblClick) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton &&
            m_grid->indexAt(mouse->position().toPoint()).isValid() && OpenCurrentChannel()) {
            return true;
        }
    }
    return HPageView::eventFilter(watched, event);
}
