#include "exchange/HChannelColumn.h"

#include "params/HCharFilter.h"
#include "params/HEditFormats.h"
#include "params/HEditFormatter.h"
#include "params/HImageModel.h"
#include "text/HFormatText.h"

#include <array>
#include <charconv>
#include <cmath>

namespace {

constexpr std::array<const char*, HChannelColumn::kCount> kNames = {
    "Group", "Index", "Number", "Name", "Used",    "TxMHz",
    "RxMHz", "Power", "Duplex", "Scan", "Scramble"};

// "%.4f" shows 6.25 kHz steps rounded; a cell this close to a channel's
// frequency names that frequency.
constexpr double kSameFrequencyHz = 50;

constexpr const char* kFixedRule = "fixed in this group; leave the cell as exported or empty";
constexpr const char* kNotUsedRule = "the channel is not used; set Used to Yes to change it";

bool SameLetters(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t k = 0; k < a.size(); ++k) {
        if (std::tolower(static_cast<unsigned char>(a[k])) !=
            std::tolower(static_cast<unsigned char>(b[k]))) {
            return false;
        }
    }
    return true;
}

std::string Upper(std::string_view text) {
    std::string upper(text);
    for (char& ch : upper) {
        ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    }
    return upper;
}

std::string WithoutTrailingBlanks(std::string text) {
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

// Independent of the C locale, which the window sets from the user's.
std::string Megahertz(int hertz) {
    std::array<char, 32> text{};
    const auto result = std::to_chars(text.data(), text.data() + text.size(), hertz / 1e6,
                                      std::chars_format::fixed, 4);
    return std::string(text.data(), result.ptr);
}

std::string YesNo(int value) {
    return value != 0 ? HChannelColumn::kYes : HChannelColumn::kNo;
}

bool ParseYesNo(std::string_view cell, int& value) {
    if (SameLetters(cell, HChannelColumn::kYes) || SameLetters(cell, HChannelColumn::kNo)) {
        value = SameLetters(cell, HChannelColumn::kYes) ? 1 : 0;
        return true;
    }
    return false;
}

// A frequency cell in MHz: digits and one ".", within the band, in hertz as
// typed (the caller cuts it to the channel grid).
bool ParseMegahertz(std::string_view cell, double& hertz) {
    for (const char ch : cell) {
        if (!HCharFilter::IsDecimal(static_cast<unsigned char>(ch))) {
            return false;
        }
    }
    double megahertz = 0;
    const char* end = cell.data() + cell.size();
    const auto [stop, error] =
        std::from_chars(cell.data(), end, megahertz, std::chars_format::fixed);
    if (error != std::errc() || stop != end) {
        return false;
    }
    const EditFormat format = HEditFormats::Frequency();
    hertz = megahertz * format.operand;
    return HEditFormatter(format).Clamp(hertz) == hertz ||
           std::abs(HEditFormatter(format).Clamp(hertz) - hertz) < kSameFrequencyHz;
}

std::string FrequencyRule() {
    const EditFormat format = HEditFormats::Frequency();
    return FormatText("a frequency in MHz with \".\" as the decimal point, %.3f to %.3f",
                      format.minimum / format.operand, format.maximum / format.operand);
}

std::string TextRule(const EditFormat& format, const char* characters) {
    return FormatText("at most %d characters: %s", format.maxLength, characters);
}

bool FitsTextFormat(std::string_view text, const EditFormat& format, bool (*accepts)(char32_t)) {
    if (static_cast<int>(text.size()) > format.maxLength) {
        return false;
    }
    for (const char ch : text) {
        if (!accepts(static_cast<unsigned char>(ch))) {
            return false;
        }
    }
    return true;
}

// One cell being applied to channel i.
class Cell {
  public:
    Cell(HImageModel& model, HChannelParams& table, int i, std::string_view text)
        : m_model(model), m_table(table), m_i(i), m_text(text), m_rows(table.Layout().index) {}

    std::string Apply(int column) {
        switch (column) {
        case HChannelColumn::kNumber:
            return Number();
        case HChannelColumn::kName:
            return Name();
        case HChannelColumn::kUsed:
            return Used();
        case HChannelColumn::kTxMHz:
            return Frequency(m_rows.txFrequency);
        case HChannelColumn::kRxMHz:
            return Frequency(m_rows.rxFrequency);
        case HChannelColumn::kPower:
            return Power();
        case HChannelColumn::kDuplex:
            return Duplex();
        case HChannelColumn::kScan:
            return Flag(m_rows.scan, true);
        case HChannelColumn::kScramble:
            return Scramble();
        default:
            return "not a channel value";
        }
    }

  private:
    bool IsEXP() const { return m_table.GetGroupId() == kGroupEXP; }
    bool IsWX() const { return m_table.GetGroupId() == kGroupWX; }
    bool IsStandard() const { return m_table.Layout().standardStore; }
    bool IsUsed() const { return m_table.IsUsed(m_i); }
    int Value(int row) const { return m_table.GetValue(m_i, row); }
    void Set(int row, int value) { m_table.SetValue(m_i, row, value); }

    std::string Number() {
        const EditFormat format = HEditFormats::ChannelNumber();
        if (!FitsTextFormat(m_text, format, &HCharFilter::IsChannelNumber)) {
            return TextRule(format, "digits and A");
        }
        return NewText(HChannelData::kNumberText, IsEXP());
    }

    std::string Name() {
        const EditFormat format = HEditFormats::ChannelName();
        if (IsWX()) {
            return "weather channels have no name; leave the cell empty";
        }
        if (!FitsTextFormat(m_text, format, &HCharFilter::IsChannelName)) {
            return TextRule(format, "letters, digits, space and % * + - / < > [ ] _");
        }
        return NewText(HChannelData::kNameText, true);
    }

    // The boxes show texts in upper case and without trailing blanks.
    std::string NewText(int which, bool editable) {
        const std::string text = WithoutTrailingBlanks(Upper(m_text));
        if (text == WithoutTrailingBlanks(m_table.GetText(m_i, which))) {
            return {};
        }
        if (!editable) {
            return kFixedRule;
        }
        if (!IsUsed()) {
            return kNotUsedRule;
        }
        m_table.GetChannel(m_i)->SetText(which, text);
        return {};
    }

    std::string Used() {
        int used = 0;
        if (!ParseYesNo(m_text, used)) {
            return "Yes or No";
        }
        if (used == Value(m_rows.used)) {
            return {};
        }
        Set(m_rows.used, used);
        // As a click on the page's enable box does.
        if (used == 0) {
            Set(m_rows.scan, 0);
        }
        m_model.available.ClearGroupStateFlags();
        return {};
    }

    std::string Frequency(int row) {
        double hertz = 0;
        if (!ParseMegahertz(m_text, hertz)) {
            return FrequencyRule();
        }
        const int tx = Value(m_rows.txFrequency);
        if (IsStandard() && row == m_rows.rxFrequency) {
            // The page shows TX, or TX + 4.6 MHz with duplex; either names it.
            const bool shown =
                std::abs(hertz - tx) < kSameFrequencyHz ||
                std::abs(hertz - (tx + HChannelParams::kDuplexOffsetHz)) < kSameFrequencyHz;
            return shown ? std::string() : "follows TxMHz and Duplex in this group";
        }
        if (std::abs(hertz - Value(row)) < kSameFrequencyHz) {
            return {};
        }
        if (!IsEXP()) {
            return kFixedRule;
        }
        if (!IsUsed()) {
            return kNotUsedRule;
        }
        const EditFormat format = HEditFormats::Frequency();
        const HEditFormatter formatter(format);
        const double megahertz = HEditFormatter::TruncateToChannelStep(formatter.ToShown(hertz));
        Set(row, static_cast<int>(formatter.FromShown(megahertz)));
        return {};
    }

    std::string Power() {
        int code = 0;
        while (code < HChannelParams::kPowerCodeCount &&
               !SameLetters(m_text, HChannelParams::PowerText(code))) {
            ++code;
        }
        if (code == HChannelParams::kPowerCodeCount) {
            return "Normal, Low, Power Up or TX INH";
        }
        if (code == Value(m_rows.firstPower)) {
            return {};
        }
        if (IsWX() || (IsStandard() && m_i == HChannelParams::kFixedChannelIndex)) {
            return "fixed on this channel; leave the cell as exported or empty";
        }
        if (!IsUsed()) {
            return kNotUsedRule;
        }
        // EXP keeps three power codes that the radio wants equal.
        for (int k = 0; k < m_rows.powerCount; ++k) {
            Set(m_rows.firstPower + k, code);
        }
        return {};
    }

    std::string Duplex() {
        if (IsWX()) {
            return "weather channels have no duplex; leave the cell empty";
        }
        const bool permitted =
            Value(m_rows.duplexPermitted) == 1 && m_i != HChannelParams::kFixedChannelIndex;
        return Flag(m_rows.duplex, permitted);
    }

    std::string Flag(int row, bool permitted) {
        int value = 0;
        if (!ParseYesNo(m_text, value)) {
            return "Yes or No";
        }
        if (value == Value(row)) {
            return {};
        }
        if (!permitted) {
            return "not permitted on this channel";
        }
        if (!IsUsed()) {
            return kNotUsedRule;
        }
        Set(row, value);
        return {};
    }

    std::string Scramble() {
        if (IsWX()) {
            return "weather channels have no scramble code; leave the cell empty";
        }
        int value = 0;
        while (value < HChannelParams::kScrambleValueCount &&
               !SameLetters(m_text, HChannelParams::ScrambleText(value))) {
            ++value;
        }
        if (value == HChannelParams::kScrambleValueCount) {
            return "off, or a code 0 to 3";
        }
        if (value == Value(m_rows.scramble)) {
            return {};
        }
        if (m_model.available.GetProductType() == KH250S) {
            return "a KH250S has no scrambler; only off is allowed";
        }
        if (IsStandard() && (m_i == HChannelParams::kFixedChannelIndex ||
                             m_i == HChannelParams::kFixedScrambleIndex)) {
            return "fixed on this channel; leave the cell as exported or empty";
        }
        if (!IsUsed()) {
            return kNotUsedRule;
        }
        Set(m_rows.scramble, value);
        return {};
    }

    HImageModel& m_model;
    HChannelParams& m_table;
    int m_i;
    std::string_view m_text;
    const HChannelRowIndex& m_rows;
};

} // namespace

const char* HChannelColumn::Name(int column) {
    return column >= 0 && column < kCount ? kNames[static_cast<std::size_t>(column)] : "";
}

int HChannelColumn::Find(std::string_view name) {
    for (int column = 0; column < kCount; ++column) {
        if (SameLetters(name, Name(column))) {
            return column;
        }
    }
    return -1;
}

std::string HChannelColumn::Text(int column, const HChannelParams& table, int i) {
    const HChannelLayout& layout = table.Layout();
    const HChannelRowIndex& rows = layout.index;
    const int tx = table.GetValue(i, rows.txFrequency);
    switch (column) {
    case kNumber:
        return table.GetNumberText(i);
    case kName:
        return layout.HasRow(rows.name) ? WithoutTrailingBlanks(table.GetNameText(i)) : "";
    case kUsed:
        return YesNo(table.GetValue(i, rows.used));
    case kTxMHz:
        return Megahertz(tx);
    case kRxMHz:
        // A standard channel's page shows RX as TX, plus the offset with duplex.
        if (layout.standardStore) {
            return Megahertz(
                table.GetValue(i, rows.duplex) != 0 ? tx + HChannelParams::kDuplexOffsetHz : tx);
        }
        return Megahertz(table.GetValue(i, rows.rxFrequency));
    case kPower:
        return table.GetPowerText(i);
    case kDuplex:
        return layout.HasRow(rows.duplex) ? YesNo(table.GetValue(i, rows.duplex)) : "";
    case kScan:
        return YesNo(table.GetValue(i, rows.scan));
    case kScramble:
        return layout.HasRow(rows.scramble) ? table.GetScrambleText(i) : "";
    default:
        return {};
    }
}

std::string HChannelColumn::Apply(int column, HImageModel& model, HChannelParams& table, int i,
                                  std::string_view cell) {
    return Cell(model, table, i, cell).Apply(column);
}
