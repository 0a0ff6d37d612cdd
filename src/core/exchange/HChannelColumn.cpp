/*
 * Maps the columns of a channel row to text and back. Text reads one channel's value for a column
 * from its table. Apply builds a Cell that parses the text and passes it to HChannelRules for
 * channel i, so changes go through the channel rules. Apply returns text saying what is wrong with
 * the cell; the branches that accept a cell without calling a rule return an empty text.
 */
#include "exchange/HChannelColumn.h"

#include "exchange/HCellText.h"
#include "params/HChannelRules.h"
#include "params/HEditFormats.h"
#include "params/HImageModel.h"
#include "text/HTextCase.h"
#include "text/HTrimText.h"

#include <array>
#include <optional>

namespace {

using Field = HChannelRules::Field;
using Refusal = HChannelRules::Refusal;

// Name indexes this array by column number, and Find walks it in that order.
constexpr std::array<const char*, HChannelColumn::kCount> kNames = {
    "Group", "Index", "Number", "Name", "Used",    "TxMHz",
    "RxMHz", "Power", "Duplex", "Scan", "Scramble"};

// The rule a refusal names, with what to do about it in a CSV file.
std::string RuleText(Refusal refusal, Field field) {
    // FollowsTransmit replaces the rule's text entirely; the other listed refusals get a hint for
    // the CSV file appended.
    const std::string rule = HChannelRules::Text(refusal, field);
    switch (refusal) {
    case Refusal::FixedInGroup:
    case Refusal::FixedOnChannel:
        return rule + "; leave the cell as exported or empty";
    case Refusal::NotInGroup:
        return rule + "; leave the cell empty";
    case Refusal::NotUsed:
        return rule + "; set Used to Yes to change it";
    case Refusal::FollowsTransmit:
        return "follows TxMHz and Duplex in this group";
    default:
        return rule;
    }
}

// One cell being applied to channel i.
class Cell {
  public:
    // m_text only views the caller's text. m_rules works on channel i of the table, using the
    // product type from the model's available-channel settings.
    Cell(HImageModel& model, HChannelParams& table, int i, std::string_view text)
        : m_model(model), m_table(table), m_i(i), m_text(text),
          m_rules(*table.GetChannel(i), model.available.GetProductType()) {}

    std::string Apply(int column) {
        switch (column) {
        case HChannelColumn::kNumber:
            return Number();
        case HChannelColumn::kName:
            return RuleText(m_rules.SetName(m_text), Field::Name);
        case HChannelColumn::kUsed:
            return Used();
        case HChannelColumn::kTxMHz:
            return Frequency(Field::TxFrequency);
        case HChannelColumn::kRxMHz:
            return Frequency(Field::RxFrequency);
        case HChannelColumn::kPower:
            return Power();
        case HChannelColumn::kDuplex:
            return Flag(Field::Duplex);
        case HChannelColumn::kScan:
            return Flag(Field::Scan);
        case HChannelColumn::kScramble:
            return Scramble();
        default:
            return "not a channel value";
        }
    }

  private:
    std::string Number() {
        // A spreadsheet saves "06" as 6; where the number is fixed, 6 names it.
        const bool fixed = m_rules.Check(Field::Number) == Refusal::FixedInGroup;
        // Example: a fixed number "06" saved by a spreadsheet as "6" loses its leading zeros on
        // both sides and compares equal, so the cell is taken without SetNumber. "000" and "0"
        // both shrink to empty and also match.
        if (fixed && EqualsIgnoringCase(WithoutLeadingZeros(m_text),
                                        WithoutLeadingZeros(m_table.GetNumberText(m_i)))) {
            return {};
        }
        return RuleText(m_rules.SetNumber(m_text), Field::Number);
    }

    static std::string_view WithoutLeadingZeros(std::string_view text) {
        const std::size_t first = text.find_first_not_of('0');
        // All zeros give an empty view, not "0".
        return first == std::string_view::npos ? text.substr(text.size()) : text.substr(first);
    }

    std::string Used() {
        const std::optional<bool> used = HCellText::ParseYesNo(m_text);
        if (!used) {
            return "Yes or No";
        }
        // Only a change of state is applied, so a cell that repeats the current Used value leaves
        // the group flags alone.
        if (*used != m_table.IsUsed(m_i)) {
            // A group left without a used channel is refused for the whole file.
            m_rules.ApplyUsed(*used);
            m_model.available.ClearGroupStateFlags();
        }
        return {};
    }

    std::string Frequency(Field field) {
        const std::optional<double> hertz = HCellText::Hertz(m_text);
        // A cell that is not a number is reported as the Frequency refusal for the column's field.
        return RuleText(hertz ? m_rules.SetFrequency(field, *hertz) : Refusal::Frequency, field);
    }

    std::string Power() {
        const std::optional<int> code = HCellText::ItemValue(HEditFormats::PowerItems(), m_text);
        if (!code) {
            // An unknown power name is answered with the list of accepted names.
            return HCellText::Choices(HEditFormats::PowerItems());
        }
        return RuleText(m_rules.SetPower(*code), Field::Power);
    }

    std::string Flag(Field field) {
        // The group's lack of the field is checked before the text is parsed, so even a valid Yes
        // is refused there.
        if (!m_rules.Has(field)) {
            return RuleText(Refusal::NotInGroup, field);
        }
        const std::optional<bool> on = HCellText::ParseYesNo(m_text);
        if (!on) {
            return "Yes or No";
        }
        return RuleText(field == Field::Duplex ? m_rules.SetDuplex(*on) : m_rules.SetScan(*on),
                        field);
    }

    std::string Scramble() {
        if (!m_rules.Has(Field::Scramble)) {
            return RuleText(Refusal::NotInGroup, Field::Scramble);
        }
        const std::optional<int> value = HCellText::ItemValue(HCellText::ScrambleItems(), m_text);
        if (!value) {
            return "off, or a code 0 to 3";
        }
        return RuleText(m_rules.SetScramble(*value), Field::Scramble);
    }

    HImageModel& m_model;
    HChannelParams& m_table;
    int m_i;
    std::string_view m_text;
    HChannelRules m_rules;
};

} // namespace

const char* HChannelColumn::Name(int column) {
    // An index outside 0 to kCount - 1 gives an empty name.
    return column >= 0 && column < kCount ? kNames[static_cast<std::size_t>(column)] : "";
}

int HChannelColumn::Find(std::string_view name) {
    for (int column = 0; column < kCount; ++column) {
        if (EqualsIgnoringCase(name, Name(column))) {
            return column;
        }
    }
    // -1 when no column has the name; the match ignores case, so "txmhz" finds TxMHz.
    return -1;
}

std::string HChannelColumn::Text(int column, const HChannelParams& table, int i) {
    const HChannelLayout& layout = table.Layout();
    const HChannelRowIndex& rows = layout.index;
    // TX is read for every column because a standard channel's RX is derived from it.
    const int tx = table.GetValue(i, rows.txFrequency);
    switch (column) {
    case kNumber:
        return table.GetNumberText(i);
    case kName:
        // Columns whose row the layout lacks (name, duplex, scramble) come out empty.
        return layout.HasRow(rows.name) ? WithoutTrailingBlanks(table.GetNameText(i)) : "";
    case kUsed:
        return HCellText::YesNo(table.GetValue(i, rows.used) != 0);
    case kTxMHz:
        return HCellText::Megahertz(tx);
    case kRxMHz:
        // A standard channel's page shows RX as TX, plus the offset with duplex.
        if (layout.standardStore) {
            return HCellText::Megahertz(
                table.GetValue(i, rows.duplex) != 0 ? tx + HChannelParams::kDuplexOffsetHz : tx);
        }
        return HCellText::Megahertz(table.GetValue(i, rows.rxFrequency));
    case kPower:
        return table.GetPowerText(i);
    case kDuplex:
        return layout.HasRow(rows.duplex) ? HCellText::YesNo(table.GetValue(i, rows.duplex) != 0)
                                          : "";
    case kScan:
        return HCellText::YesNo(table.GetValue(i, rows.scan) != 0);
    case kScramble:
        return layout.HasRow(rows.scramble) ? table.GetScrambleText(i) : "";
    default:
        return {};
    }
}

std::string HChannelColumn::Apply(int column, HImageModel& model, HChannelParams& table, int i,
                                  std::string_view cell) {
    // The Cell is a temporary, so its view of `cell` is only used within this call.
    return Cell(model, table, i, cell).Apply(column);
}
