/*
 * Presents one group's channels as a Qt table over the document's channel objects. kColumns maps
 * each column to a rules field, its two header texts and a width. data() formats each role through
 * Text and the rules' range notes, and flags() asks the rules which cells are editable. setData()
 * sends an edit through Apply to HChannelRules. It then compares snapshots taken before and after,
 * so it reports a real change with cellEdited and a refusal with cellRefused. SetTable and Clear
 * reset the whole model, which invalidates every index a view holds.
 */
#include "pages/HChannelTableModel.h"

#include "params/HChannelData.h"
#include "params/HChannelParams.h"

#include <QApplication>
#include <QPalette>
#include <QStyle>
#include <array>
#include <string>
#include <vector>

namespace {

using Field = HChannelRules::Field;
using Refusal = HChannelRules::Refusal;

// The entry order is the column order, so the Enable entry must stay at kEnableColumn, which is 8.
// Widths are in twips and are turned into pixels by the view.
constexpr std::array<HChannelTableModel::Column, HChannelTableModel::kColumnCount> kColumns{{
    {"Channel", "No.", 840, Field::Number},
    {"Channel", "Name", 1600, Field::Name},
    {"RX", "Freq", 1080, Field::RxFrequency},
    {"TX", "Freq", 1080, Field::TxFrequency},
    {"TX", "Power", 900, Field::Power},
    {"Scramble", "Code", 900, Field::Scramble},
    {"Duplex", "On/Off", 900, Field::Duplex},
    {"Scan", "Memory", 900, Field::Scan},
    {"CH", "Enable", 900, Field::Enable},
}};

QString FromRadio(const std::string& text) {
    // Radio text is single-byte. The explicit length lets an embedded zero byte stay in the string
    // instead of ending it.
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

QString Megahertz(int hertz) {
    // Hertz shown as MHz with three decimals: 156800000 becomes "156.800".
    return QString::number(hertz / 1e6, 'f', 3);
}

// Everything an edit of one channel may change, to tell an edit from a no-op.
struct Snapshot {
    std::vector<int> values;
    std::string name;
    std::string number;
    friend bool operator==(const Snapshot&, const Snapshot&) = default;
};

Snapshot Of(const HChannelData& channel) {
    // Takes every value row plus the name and number text, because Name and Number edits change no
    // value row.
    Snapshot snapshot{{}, channel.Name(), channel.NumberText()};
    for (int row = 0; row < channel.ValueCount(); ++row) {
        snapshot.values.push_back(channel.GetValue(row));
    }
    return snapshot;
}

Refusal Apply(HChannelRules& rules, Field field, const QVariant& value) {
    switch (field) {
    case Field::Enable:
        // The check box sends its state as an int, so it is compared with Qt::Checked; a partially
        // checked state counts as off.
        return rules.SetUsed(value.toInt() == Qt::Checked);
    case Field::Number:
    case Field::Name: {
        // The named QByteArray keeps the bytes alive while the string_view below points into them.
        const QByteArray text = value.toString().toLatin1();
        const std::string_view view(text.constData(), static_cast<std::size_t>(text.size()));
        return field == Field::Name ? rules.SetName(view) : rules.SetNumber(view);
    }
    case Field::RxFrequency:
    case Field::TxFrequency:
        return rules.SetFrequency(field, value.toDouble());
    case Field::Power:
        return rules.SetPower(value.toInt());
    case Field::Scramble:
        return rules.SetScramble(value.toInt());
    case Field::Duplex:
        return rules.SetDuplex(value.toInt() != 0);
    case Field::Scan:
        return rules.SetScan(value.toInt() != 0);
    }
    // Reached only for a value outside the enum; the edit is then refused.
    return Refusal::NotInGroup;
}

} // namespace

const HChannelTableModel::Column& HChannelTableModel::ColumnAt(int column) {
    // at() throws for a column outside 0 to 8 instead of reading past the array.
    return kColumns.at(static_cast<std::size_t>(column));
}

QString HChannelTableModel::ColumnName(int column) {
    const Column& c = ColumnAt(column);
    return QString::fromLatin1(c.top) + QLatin1Char(' ') + QString::fromLatin1(c.bottom);
}

HChannelTableModel::HChannelTableModel(QObject* parent) : QAbstractTableModel(parent) {}

HChannelTableModel::~HChannelTableModel() = default;

void HChannelTableModel::SetTable(HChannelParams* table, int productType) {
    beginResetModel();
    m_table = table;
    m_productType = productType;
    // A real table replaces any blank row.
    m_blankRow = false;
    endResetModel();
}

void HChannelTableModel::Clear(bool blankRow) {
    beginResetModel();
    m_table = nullptr;
    m_blankRow = blankRow;
    endResetModel();
}

HChannelData* HChannelTableModel::ChannelAt(int row) const {
    return m_table == nullptr ? nullptr : m_table->GetChannel(row);
}

HChannelRules HChannelTableModel::RulesAt(const QModelIndex& index) const {
    // The channel is dereferenced unchecked: data() and flags() call this only after ChannelAt
    // returned non-null.
    return HChannelRules(*ChannelAt(index.row()), m_productType);
}

void HChannelTableModel::Refresh() {
    // With no rows, index(0, 0) would be invalid, so nothing is emitted.
    if (rowCount() > 0) {
        emit dataChanged(index(0, 0), index(rowCount() - 1, kColumnCount - 1));
    }
}

int HChannelTableModel::rowCount(const QModelIndex& parent) const {
    if (parent.isValid()) {
        // A flat table: no cell has child rows.
        return 0;
    }
    if (m_table == nullptr) {
        // The blank row has no channel, so data() gives nothing for it and flags() makes it
        // selectable only.
        return m_blankRow ? 1 : 0;
    }
    return m_table->GetChannelCount();
}

int HChannelTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kColumnCount;
}

QString HChannelTableModel::Text(int channel, Field field) const {
    // Only called from data() once a channel was found, so m_table is set.
    const HChannelParams& t = *m_table;
    switch (field) {
    case Field::Number:
        return FromRadio(t.GetNumberText(channel));
    case Field::Name:
        return FromRadio(t.GetNameText(channel));
    case Field::RxFrequency:
        return Megahertz(t.GetReceiveFrequency(channel));
    case Field::TxFrequency:
        // TX is read straight from its row, while RX goes through the table's own getter.
        return Megahertz(t.GetValue(channel, t.Layout().index.txFrequency));
    case Field::Power: {
        // A code without a name still shows as something.
        const QString text = FromRadio(t.GetPowerText(channel));
        return text.isEmpty() ? QString::number(t.GetValue(channel, t.Layout().index.firstPower))
                              : text;
    }
    case Field::Scramble:
        return FromRadio(t.GetScrambleText(channel));
    case Field::Duplex:
        return FromRadio(t.GetDuplexText(channel));
    case Field::Scan:
        return FromRadio(t.GetScanText(channel));
    case Field::Enable:
        // The Enable column shows only its check box, with no text.
        break;
    }
    return {};
}

QVariant HChannelTableModel::data(const QModelIndex& index, int role) const {
    const HChannelData* channel = index.isValid() ? ChannelAt(index.row()) : nullptr;
    if (channel == nullptr) {
        return {};
    }
    const Field field = ColumnAt(index.column()).field;
    const bool used = m_table->IsUsed(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return Text(index.row(), field);
    case Qt::CheckStateRole:
        // Only the Enable column answers this role, so only that column draws a box.
        return field == Field::Enable ? QVariant(used ? Qt::Checked : Qt::Unchecked) : QVariant();
    case Qt::TextAlignmentRole:
        return QVariant(Qt::AlignCenter);
    case Qt::ForegroundRole:
        // A disabled channel is shown in grey.
        return used ? QVariant()
                    : QApplication::palette().brush(QPalette::Disabled, QPalette::Text);
    case Qt::DecorationRole:
    case Qt::ToolTipRole:
    case Qt::AccessibleDescriptionRole: {
        // A non-empty note means the stored value is one the program does not offer. The same note
        // yields the icon, the tooltip and the accessible text.
        const std::string note = RulesAt(index).RangeNote(field);
        if (note.empty()) {
            return {};
        }
        if (role == Qt::DecorationRole) {
            return QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning);
        }
        return QStringLiteral("Not a value this program offers: %1. It stays as read until "
                              "you change it.")
            .arg(FromRadio(note));
    }
    default:
        return {};
    }
}

QVariant HChannelTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // The vertical header and every other role fall back to the base class.
    if (orientation != Qt::Horizontal || section < 0 || section >= kColumnCount ||
        (role != Qt::DisplayRole && role != Qt::AccessibleTextRole)) {
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    return ColumnName(section);
}

Qt::ItemFlags HChannelTableModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (!index.isValid() || ChannelAt(index.row()) == nullptr) {
        return flags;
    }
    const Field field = ColumnAt(index.column()).field;
    // Enable is checkable whatever CanEdit says and is never edited as text; the rules decide on
    // the toggle in SetUsed.
    if (field == Field::Enable) {
        flags |= Qt::ItemIsUserCheckable;
    } else if (RulesAt(index).CanEdit(field)) {
        flags |= Qt::ItemIsEditable;
    }
    return flags;
}

bool HChannelTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    HChannelData* channel = index.isValid() ? ChannelAt(index.row()) : nullptr;
    if (channel == nullptr) {
        return false;
    }
    const Field field = ColumnAt(index.column()).field;
    // The role must suit the column: an EditRole write to Enable, or a CheckStateRole write to
    // Name, returns false untouched.
    if (role != (field == Field::Enable ? Qt::CheckStateRole : Qt::EditRole)) {
        return false;
    }
    // Taken before the rules act, because a rule call may write rows beyond the edited field, such
    // as scan when disabling.
    const Snapshot before = Of(*channel);
    HChannelRules rules(*channel, m_productType);
    const Refusal refusal = Apply(rules, field, value);
    if (refusal != Refusal::None) {
        emit cellRefused(index, refusal);
        return false;
    }
    // An accepted edit that changes nothing, such as a value the channel already holds, returns
    // true but signals nothing, so no edit is recorded.
    if (Of(*channel) != before) {
        // Duplex moves the RX shown, and switching a channel on or off the
        // cells that may be edited: the whole row is shown afresh.
        emit dataChanged(this->index(index.row(), 0), this->index(index.row(), kColumnCount - 1));
        emit cellEdited(index);
    }
    return true;
}
