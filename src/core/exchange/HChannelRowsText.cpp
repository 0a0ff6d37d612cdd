/*
 * Converts chosen channels of one table to tab-separated text and applies such text back. Copy
 * writes the kTitles line, then one line per given channel index. Paste splits the text into lines
 * and cells and lets a Paster learn the column order from a title line, or assume all of kTitles.
 * Each following row goes to the next channel in the list, applied through HChannelRules in
 * kApplyOrder. A TableSnapshot taken before the first row restores every channel of the table when
 * any row or the final enabled-channel check is refused, so a paste either lands whole or changes
 * nothing.
 */
#include "exchange/HChannelRowsText.h"

#include "exchange/HCellText.h"
#include "exchange/HChannelColumn.h"
#include "params/HChannelData.h"
#include "params/HChannelParams.h"
#include "params/HChannelRules.h"
#include "params/HEditFormats.h"
#include "text/HTextCase.h"

#include <algorithm>
#include <array>
#include <optional>

namespace {

using Field = HChannelRules::Field;
using Refusal = HChannelRules::Refusal;

// Column is Copy's cell order, and both kTitles and kFields are indexed by it, so all three must
// stay aligned.
enum Column : int { kNumber, kName, kRx, kTx, kPower, kScramble, kDuplex, kScan, kEnable, kCount };

constexpr std::array<const char*, kCount> kTitles{"Channel No.",   "Channel Name", "RX Freq",
                                                  "TX Freq",       "TX Power",     "Scramble Code",
                                                  "Duplex On/Off", "Scan Memory",  "CH Enable"};

// The rule field named in each column's refusal text.
constexpr std::array<Field, kCount> kFields{Field::Number,      Field::Name,  Field::RxFrequency,
                                            Field::TxFrequency, Field::Power, Field::Scramble,
                                            Field::Duplex,      Field::Scan,  Field::Enable};

// Enabling comes first: the other values change only on an enabled channel.
// A row of a disabled channel switches it off last, once its values are in.
constexpr std::array<Column, kCount> kApplyOrder{kEnable, kNumber,   kName,   kTx,  kRx,
                                                 kPower,  kScramble, kDuplex, kScan};

// Empty parts are kept, and one trailing carriage return is dropped from each part, so CRLF text
// split on '\n' loses its '\r'. Example: "a\t\tb\r" split on tab gives "a", "", "b". An empty text
// yields one empty part.
std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    std::size_t from = 0;
    while (true) {
        const std::size_t to = text.find(separator, from);
        // When no separator is left, npos as the count takes the rest of the text.
        std::string part(text.substr(from, to == std::string_view::npos ? to : to - from));
        if (!part.empty() && part.back() == '\r') {
            part.pop_back();
        }
        parts.push_back(part);
        if (to == std::string_view::npos) {
            return parts;
        }
        from = to + 1;
    }
}

// Returns the Column whose title equals the cell in any letter case, or -1.
int FindTitle(std::string_view cell) {
    for (int column = 0; column < kCount; ++column) {
        if (EqualsIgnoringCase(cell, kTitles[static_cast<std::size_t>(column)])) {
            return column;
        }
    }
    return -1;
}

// Puts the separator only between cells. It serves both kTitles' C strings and Copy's string
// cells.
template <typename Cells> std::string Joined(const Cells& cells, const char* separator) {
    std::string text;
    bool first = true;
    for (const auto& cell : cells) {
        text += first ? "" : separator;
        text += cell;
        first = false;
    }
    return text;
}

// The channels as they were: a refused paste puts them back.
class TableSnapshot {
  public:
    // Saves every channel's raw values, name text and number text by index. Restore writes them
    // back by the same index, so the channel count and each channel's ValueCount must not change
    // between the two calls.
    explicit TableSnapshot(HChannelParams& table) : m_table(table) {
        for (int i = 0; i < table.GetChannelCount(); ++i) {
            const HChannelData& channel = *table.GetChannel(i);
            std::vector<int> values;
            for (int row = 0; row < channel.ValueCount(); ++row) {
                values.push_back(channel.GetValue(row));
            }
            m_channels.push_back({values, channel.Name(), channel.NumberText()});
        }
    }

    void Restore() {
        for (int i = 0; i < m_table.GetChannelCount(); ++i) {
            HChannelData& channel = *m_table.GetChannel(i);
            const Saved& saved = m_channels[static_cast<std::size_t>(i)];
            for (int row = 0; row < channel.ValueCount(); ++row) {
                channel.SetValue(row, saved.values[static_cast<std::size_t>(row)]);
            }
            // The texts are written back after the values.
            channel.SetText(HChannelData::kNameText, saved.name);
            channel.SetText(HChannelData::kNumberText, saved.number);
        }
    }

  private:
    struct Saved {
        std::vector<int> values;
        std::string name;
        std::string number;
    };
    HChannelParams& m_table;
    std::vector<Saved> m_channels;
};

// The rule a refusal names, with what to do about it on the clipboard.
std::string RuleText(Refusal refusal, Field field) {
    // Only NotUsed gets the hint, because that refusal comes from a disabled channel, which a Yes
    // in the row's CH Enable cell lifts.
    const std::string rule = HChannelRules::Text(refusal, field);
    return refusal == Refusal::NotUsed ? rule + "; paste CH Enable Yes to change it" : rule;
}

// One cell of a row applied to its channel: why it is refused, or nothing.
std::string ApplyCell(HChannelRules& rules, Column column, const std::string& cell) {
    // A frequency that HCellText::Hertz cannot read is reported as Refusal::Frequency. A list cell
    // that matches no item is answered with the list's choices instead of a rule. CH Enable
    // refuses only text that is neither Yes nor No.
    const Field field = kFields[static_cast<std::size_t>(column)];
    switch (column) {
    case kNumber:
        return RuleText(rules.SetNumber(cell), field);
    case kName:
        return RuleText(rules.SetName(cell), field);
    case kRx:
    case kTx: {
        const std::optional<double> hertz = HCellText::Hertz(cell);
        return RuleText(hertz ? rules.SetFrequency(field, *hertz) : Refusal::Frequency, field);
    }
    case kPower: {
        const std::optional<int> code = HCellText::ItemValue(HEditFormats::PowerItems(), cell);
        return code ? RuleText(rules.SetPower(*code), field)
                    : HCellText::Choices(HEditFormats::PowerItems());
    }
    case kScramble: {
        const std::optional<int> value = HCellText::ItemValue(HCellText::ScrambleItems(), cell);
        return value ? RuleText(rules.SetScramble(*value), field)
                     : HCellText::Choices(HCellText::ScrambleItems());
    }
    case kDuplex: {
        const std::optional<int> value = HCellText::ItemValue(HEditFormats::DuplexItems(), cell);
        return value ? RuleText(rules.SetDuplex(*value != 0), field)
                     : HCellText::Choices(HEditFormats::DuplexItems());
    }
    case kScan: {
        const std::optional<int> value = HCellText::ItemValue(HEditFormats::ScanItems(), cell);
        return value ? RuleText(rules.SetScan(*value != 0), field)
                     : HCellText::Choices(HEditFormats::ScanItems());
    }
    case kEnable: {
        const std::optional<bool> used = HCellText::ParseYesNo(cell);
        if (!used) {
            return "Yes or No";
        }
        // Whether the group keeps an enabled channel is checked after all rows.
        rules.ApplyUsed(*used);
        return {};
    }
    // kCount is no column; it falls through to the empty result.
    case kCount:
        break;
    }
    return {};
}

// Holds the column order for the whole paste and writes the applied count and the refusals into
// the caller's Result. ReadHeader or AllColumns must run before the first Row, since every row is
// read by that one order.
class Paster {
  public:
    Paster(HChannelParams& table, HProductType productType, HChannelRowsText::Result& result)
        : m_table(table), m_productType(productType), m_result(result) {}

    // The columns a header line names; false when it names one twice or one
    // that is none of ours.
    bool ReadHeader(const std::vector<std::string>& cells) {
        // Every title cell is checked, so all unknown or repeated titles are reported together
        // before false is returned.
        m_columns.clear();
        for (const std::string& cell : cells) {
            const int column = FindTitle(cell);
            if (column < 0) {
                Refuse("The header line names the column \"" + cell + "\", which is not one of " +
                       Joined(kTitles, ", ") + ".");
            } else if (std::find(m_columns.begin(), m_columns.end(), column) != m_columns.end()) {
                Refuse("The header line names the column \"" + cell + "\" twice.");
            }
            m_columns.push_back(column);
        }
        return m_result.refused.empty();
    }

    // Used when the first line has no title. Each row then needs all nine cells in Copy's order.
    void AllColumns() {
        for (int column = 0; column < kCount; ++column) {
            m_columns.push_back(column);
        }
    }

    void Row(int row, int channel, const std::vector<std::string>& cells) {
        const std::string label =
            "Row " + std::to_string(row) + " (channel " + m_table.GetNumberText(channel) + "): ";
        // The cell count must equal the number of columns exactly; a short or long row is refused
        // whole.
        if (cells.size() != m_columns.size()) {
            Refuse(label + "has " + std::to_string(cells.size()) + " columns; " +
                   std::to_string(m_columns.size()) + " are needed, separated by tabs.");
            return;
        }
        HChannelRules rules(*m_table.GetChannel(channel), m_productType);
        // Finds the column's position in m_columns and returns the cell at that position, or null
        // when the header does not name the column.
        const auto cellOf = [&](Column column) -> const std::string* {
            const auto at = std::find(m_columns.begin(), m_columns.end(), column);
            return at == m_columns.end() ? nullptr
                                         : &cells[static_cast<std::size_t>(at - m_columns.begin())];
        };
        const std::string* enable = cellOf(kEnable);
        // Read here, before the loop, because whether the row is disabled decides how the loop
        // treats the channel.
        const std::optional<bool> used =
            enable != nullptr ? HCellText::ParseYesNo(*enable) : std::nullopt;
        // Only an explicit No makes a disabled row. An unreadable CH Enable cell is left for the
        // loop, where ApplyCell refuses it.
        const bool disabledRow = used.has_value() && !*used;
        if (disabledRow) {
            // For a disabled row the CH Enable cell itself is skipped in the loop and applied last
            // instead.
            rules.ApplyUsed(true);
        }
        for (const Column column : kApplyOrder) {
            const std::string* at = cellOf(column);
            if (at == nullptr || (disabledRow && column == kEnable)) {
                continue;
            }
            const std::string& cell = *at;
            // On a standard group, Number, RX and TX cells are skipped silently rather than
            // refused, so rows copied from other channels still paste there.
            const bool fixedByGroup =
                rules.IsStandard() && (column == kNumber || column == kRx || column == kTx);
            // An empty cell keeps the value, but an empty Name cell still goes to SetName.
            if (fixedByGroup || (cell.empty() && column != kName)) {
                continue;
            }
            const std::string rule = ApplyCell(rules, column, cell);
            if (!rule.empty()) {
                Refuse(label + kTitles[static_cast<std::size_t>(column)] + " \"" + cell +
                       "\" is refused: " + rule + ".");
            }
        }
        if (disabledRow) {
            rules.ApplyUsed(false);
        }
        // Counts every row that gets this far, including rows with refused cells; Paste zeroes the
        // count whenever anything was refused.
        ++m_result.applied;
    }

    void CheckGroup() {
        // Checked on the whole table after all rows, so a block that disables some channels and
        // enables others is judged only on the result.
        const Refusal refusal = HChannelRules::UsedRule(m_table);
        if (refusal != Refusal::None) {
            Refuse("The rows leave no channel of this group enabled: " +
                   HChannelRules::Text(refusal, Field::Enable) + ".");
        }
    }

    void Refuse(const std::string& why) { m_result.refused.push_back(why); }

  private:
    HChannelParams& m_table;
    HProductType m_productType;
    HChannelRowsText::Result& m_result;
    std::vector<int> m_columns;
};

} // namespace

std::vector<std::string> HChannelRowsText::Header() {
    // The titles in Column order.
    return {kTitles.begin(), kTitles.end()};
}

std::string HChannelRowsText::Copy(const HChannelParams& table, const std::vector<int>& channels) {
    // Frequencies come from HChannelColumn's MHz texts, the other cells from the table's own text
    // getters, and CH Enable is Yes or No. Lines end in '\n' alone; Split also accepts '\r\n'.
    std::string text = Joined(kTitles, "\t") + '\n';
    for (int i : channels) {
        const std::array<std::string, kCount> cells{
            table.GetNumberText(i),
            table.GetNameText(i),
            HChannelColumn::Text(HChannelColumn::kRxMHz, table, i),
            HChannelColumn::Text(HChannelColumn::kTxMHz, table, i),
            table.GetPowerText(i),
            table.GetScrambleText(i),
            table.GetDuplexText(i),
            table.GetScanText(i),
            HCellText::YesNo(table.IsUsed(i))};
        text += Joined(cells, "\t") + '\n';
    }
    return text;
}

HChannelRowsText::Result HChannelRowsText::Paste(HChannelParams& table, HProductType productType,
                                                 const std::vector<int>& channels,
                                                 std::string_view text) {
    std::vector<std::string> lines = Split(text, '\n');
    // Trailing empty lines are dropped, such as the empty part after the final newline that Copy
    // writes.
    while (!lines.empty() && lines.back().empty()) {
        lines.pop_back();
    }
    Result result;
    Paster paster(table, productType, result);
    // A first line that names any of our columns is a header line.
    std::size_t first = 0;
    // A first line counts as a header when any of its cells is a title. A header with a bad title
    // then ends the paste before any channel changes, with applied at zero.
    if (!lines.empty()) {
        const std::vector<std::string> cells = Split(lines.front(), '\t');
        if (std::any_of(cells.begin(), cells.end(),
                        [](const std::string& cell) { return FindTitle(cell) >= 0; })) {
            if (!paster.ReadHeader(cells)) {
                return result;
            }
            first = 1;
        } else {
            paster.AllColumns();
        }
    }
    // The snapshot is taken after the header is read but before any row changes a channel.
    TableSnapshot before(table);
    for (std::size_t n = first; n < lines.size(); ++n) {
        const int row = static_cast<int>(n - first) + 1;
        // Rows beyond the channel list are each refused. Example: three data rows for two channels
        // refuse Row 3, and the paste as a whole.
        if (n - first >= channels.size()) {
            paster.Refuse("Row " + std::to_string(row) +
                          ": there is no channel left to paste it into.");
            continue;
        }
        paster.Row(row, channels[n - first], Split(lines[n], '\t'));
    }
    paster.CheckGroup();
    if (!result.refused.empty()) {
        // Any refusal, including the group check, puts back every channel the earlier rows
        // changed.
        before.Restore();
        result.applied = 0;
    }
    return result;
}
