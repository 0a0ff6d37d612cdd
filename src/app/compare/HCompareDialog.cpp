/*
 * Shows setting changes as a read-only table, with a group filter and a Copy button. The
 * constructor builds the summary, the filter row, the table and the buttons in that order, then
 * sizes the dialog from the filled table. Each row's group cell keeps the raw group string under
 * Qt::UserRole. ShowGroup hides rows by comparing that value with the chosen filter entry's data,
 * and CopiedText leaves hidden rows out, so the filter, the rows and copying all rely on that one
 * value. Ctrl+C in the table and the Copy button both put CopiedText on the clipboard.
 */
#include "compare/HCompareDialog.h"

#include "exchange/HShowValue.h"
#include "prompt/HScreenFit.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <set>

namespace {

// Column order follows the header labels in SetUpTable, and kColumnCount is the number of columns
// used for the table, for copying and for sizing.
enum Column { kGroup, kChannel, kSetting, kThisDocument, kOther, kColumnCount };

// The filter's entry for the settings of the whole radio, whose group is "".
const QString kRadioSettings = QStringLiteral("Radio settings");

QString GroupText(const std::string& group) {
    return QString::fromStdString(group).toUpper();
}

// A negative channel marks a setting of the radio or of a group, which gets an empty cell. A
// channel without a number is shown by its index, so channel 7 becomes "index 7".
QString ChannelText(const HSettingChange& change) {
    if (change.channel < 0) {
        return {};
    }
    return change.channelNumber.empty() ? QStringLiteral("index %1").arg(change.channel)
                                        : QString::fromStdString(change.channelNumber);
}

// These flags leave out editing, so a cell can be selected but never changed in the table.
QTableWidgetItem* Cell(const QString& text) {
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    return item;
}

// A value without the quotes of a text; the tooltip shows it as `pl46 show` does.
QTableWidgetItem* ValueCell(const std::string& value) {
    // The cell shows the value without its quotes, while the tooltip keeps the exact text of the
    // change.
    QTableWidgetItem* cell = Cell(QString::fromStdString(HShowValue::Unquoted(value)));
    cell->setToolTip(QString::fromStdString(value));
    return cell;
}

} // namespace

// The table is created with one row per change, but its cells stay empty until SetUpTable calls
// AddRow for each row.
HCompareDialog::HCompareDialog(const std::vector<HSettingChange>& changes, const QString& title,
                               const QString& other, QWidget* parent)
    : QDialog(parent), m_groupFilter(new QComboBox(this)),
      m_table(new QTableWidget(static_cast<int>(changes.size()), kColumnCount, this)) {
    setObjectName(QStringLiteral("compareDialog"));
    setWindowTitle(title);
    setSizeGripEnabled(true);

    // With one change the summary says "1 setting differs"; with three it says "3 settings
    // differ".
    auto* summary = new QLabel((changes.size() == 1
                                    ? QStringLiteral("1 setting differs")
                                    : QStringLiteral("%1 settings differ").arg(changes.size())) +
                                   QStringLiteral(" between this document and %1.").arg(other),
                               this);
    summary->setObjectName(QStringLiteral("summary"));
    summary->setWordWrap(true);
    summary->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(summary);
    // FilterRow fills the combo before connecting it to ShowGroup. Adding the first entry makes it
    // current, and if ShowGroup ran then, it would read group cells that SetUpTable has not
    // created yet.
    layout->addLayout(FilterRow(changes));
    SetUpTable(changes, other);
    layout->addWidget(m_table, 1);
    layout->addWidget(Buttons());
    // FitToScreen runs last because it measures the filled table and the finished layout.
    FitToScreen();
}

HCompareDialog::~HCompareDialog() = default;

HCompareDialog* HCompareDialog::Open(const std::vector<HSettingChange>& changes,
                                     const QString& title, const QString& other, QWidget* parent) {
    // The dialog is shown without a modal loop and deletes itself on close. The returned pointer
    // is only good until the user closes the dialog.
    auto* dialog = new HCompareDialog(changes, title, other, parent);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
    return dialog;
}

QHBoxLayout* HCompareDialog::FilterRow(const std::vector<HSettingChange>& changes) {
    auto* label = new QLabel(QStringLiteral("&Group:"), this);
    label->setBuddy(m_groupFilter);
    m_groupFilter->setObjectName(QStringLiteral("groupFilter"));
    m_groupFilter->setAccessibleName(QStringLiteral("Group"));
    m_groupFilter->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    FillGroupFilter(changes);
    connect(m_groupFilter, &QComboBox::currentIndexChanged, this, &HCompareDialog::ShowGroup);
    auto* row = new QHBoxLayout;
    row->addWidget(label);
    row->addWidget(m_groupFilter);
    row->addStretch(1);
    return row;
}

void HCompareDialog::SetUpTable(const std::vector<HSettingChange>& changes, const QString& other) {
    m_table->setObjectName(QStringLiteral("differences"));
    m_table->setAccessibleName(QStringLiteral("Differences"));
    m_table->setHorizontalHeaderLabels({QStringLiteral("Group"), QStringLiteral("Channel"),
                                        QStringLiteral("Setting"), QStringLiteral("This document"),
                                        QStringLiteral("Other")});
    m_table->horizontalHeaderItem(kOther)->setToolTip(other);
    m_table->verticalHeader()->hide();
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setAlternatingRowColors(true);
    m_table->setWordWrap(false);
    // One line of text a row, so that more rows fit.
    m_table->verticalHeader()->setDefaultSectionSize(m_table->fontMetrics().height() + 8);
    for (std::size_t row = 0; row < changes.size(); ++row) {
        AddRow(static_cast<int>(row), changes[row]);
    }
    // Ctrl+C in the table copies as the button does, not the one current cell.
    m_table->installEventFilter(this);
}

QDialogButtonBox* HCompareDialog::Buttons() {
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    QPushButton* copy = buttons->addButton(QStringLiteral("&Copy"), QDialogButtonBox::ActionRole);
    copy->setObjectName(QStringLiteral("copyButton"));
    copy->setToolTip(QStringLiteral("Copies the selected rows, or all shown rows, as text"));
    // Enter closes the table, as in any result window; copying is asked for.
    copy->setAutoDefault(false);
    buttons->button(QDialogButtonBox::Close)->setDefault(true);
    connect(copy, &QPushButton::clicked, this, &HCompareDialog::Copy);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    return buttons;
}

void HCompareDialog::AddRow(int row, const HSettingChange& change) {
    QTableWidgetItem* group = Cell(GroupText(change.group));
    // The filter compares this raw group, not the upper-cased text that is shown. The radio's own
    // settings store "" here.
    group->setData(Qt::UserRole, QString::fromStdString(change.group));
    // The key names the row as `pl46 diff` does.
    group->setToolTip(QString::fromStdString(change.key));
    m_table->setItem(row, kGroup, group);
    QTableWidgetItem* channel = Cell(ChannelText(change));
    if (change.channel >= 0) {
        channel->setToolTip(QStringLiteral("Channel index %1").arg(change.channel));
    }
    m_table->setItem(row, kChannel, channel);
    m_table->setItem(row, kSetting, Cell(QString::fromStdString(change.setting)));
    m_table->setItem(row, kThisDocument, ValueCell(change.a));
    m_table->setItem(row, kOther, ValueCell(change.b));
}

void HCompareDialog::FillGroupFilter(const std::vector<HSettingChange>& changes) {
    // An invalid QVariant means no filter: ShowGroup's isValid check then shows every row.
    m_groupFilter->addItem(QStringLiteral("All groups"), QVariant());
    std::set<std::string> groups;
    bool radioSettings = false;
    // In the order the rows name them: the groups' settings come first.
    for (const HSettingChange& change : changes) {
        // An empty group is not added in the loop; its entry comes last, after every named group.
        if (change.group.empty()) {
            radioSettings = true;
        } else if (groups.insert(change.group).second) {
            m_groupFilter->addItem(GroupText(change.group), QString::fromStdString(change.group));
        }
    }
    if (radioSettings) {
        // A valid empty string, unlike the invalid "All groups" data, matches only rows whose
        // group is "".
        m_groupFilter->addItem(kRadioSettings, QString());
    }
}

void HCompareDialog::ShowGroup(int filterIndex) {
    const QVariant wanted = m_groupFilter->itemData(filterIndex);
    for (int row = 0; row < m_table->rowCount(); ++row) {
        const QString group = m_table->item(row, kGroup)->data(Qt::UserRole).toString();
        // Rows are hidden only when a real filter is chosen and the row's group differs from it.
        // Choosing "All groups" shows them all again.
        m_table->setRowHidden(row, wanted.isValid() && group != wanted.toString());
    }
}

QString HCompareDialog::CopiedText() const {
    std::set<int> selected;
    // Selected rows that the filter hides are dropped. If every selected row is hidden, the set is
    // empty, and all shown rows are copied.
    for (const QModelIndex& index : m_table->selectionModel()->selectedRows()) {
        if (!m_table->isRowHidden(index.row())) {
            selected.insert(index.row());
        }
    }
    QStringList lines;
    QStringList titles;
    for (int column = 0; column < kColumnCount; ++column) {
        titles << m_table->horizontalHeaderItem(column)->text();
    }
    lines << titles.join(QLatin1Char('\t'));
    for (int row = 0; row < m_table->rowCount(); ++row) {
        if (m_table->isRowHidden(row) || (!selected.empty() && !selected.contains(row))) {
            continue;
        }
        QStringList cells;
        for (int column = 0; column < kColumnCount; ++column) {
            cells << m_table->item(row, column)->text();
        }
        lines << cells.join(QLatin1Char('\t'));
    }
    // The title line and every row, including the last, end with a newline.
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

bool HCompareDialog::eventFilter(QObject* watched, QEvent* event) {
    // Only the Copy key sequence on the table is taken, and it is consumed so the table's own copy
    // never runs.
    if (watched == m_table && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
        Copy();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void HCompareDialog::Copy() {
    QApplication::clipboard()->setText(CopiedText());
}

void HCompareDialog::FitToScreen() {
    // A long value (a candidate list) gets at most a third of the screen; its
    // tooltip and the copied text hold it whole.
    const int widest = HScreenFit::Room(this).width() / 3;
    // Measured without the stretch, which would give the last column the
    // table's width rather than its own.
    m_table->horizontalHeader()->setStretchLastSection(false);
    m_table->resizeColumnsToContents();
    // Start with the frame on both sides plus a vertical scroll bar, so the widest content does
    // not force horizontal scrolling.
    int contentWidth = 2 * m_table->frameWidth() + m_table->verticalScrollBar()->sizeHint().width();
    for (int column = 0; column < kColumnCount; ++column) {
        // No column is wider than a third of the screen's room; for example, a 1800-pixel room
        // gives at most 600 pixels.
        m_table->setColumnWidth(column, std::min(m_table->columnWidth(column), widest));
        contentWidth += m_table->columnWidth(column);
    }
    m_table->horizontalHeader()->setStretchLastSection(true);
    int contentHeight =
        2 * m_table->frameWidth() + m_table->horizontalHeader()->sizeHint().height();
    for (int row = 0; row < m_table->rowCount(); ++row) {
        contentHeight += m_table->rowHeight(row);
    }
    // The dialog's hint, grown by how much the table's content exceeds the table's own hint, is
    // the size that shows every row and column.
    const QSize wanted = sizeHint() + QSize(contentWidth, contentHeight) - m_table->sizeHint();
    // The minimum is held within what the screen can take, so a dialog with a large minimum still
    // fits where it opens.
    setMinimumSize(minimumSizeHint().boundedTo(HScreenFit::MostFor(this)));
    HScreenFit::Size(this, wanted);
}
