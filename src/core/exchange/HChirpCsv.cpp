/*
 * Exchanges the EXP group's channels with CSV in CHIRP's column layout. Export writes kHeader,
 * then one record per used EXP channel, deriving Duplex and Offset from the stored RX and TX
 * frequencies and filling the tone and digital columns with fixed values. Import finds the read
 * columns by header name through RowReader and turns each data row into a Channel, or into a
 * reason the radio cannot take it. If no reason ends up as a problem, Apply rewrites all of EXP
 * from the accepted rows in order, through HChannelRules, on a decoded model. The image is
 * replaced only when that step also reports nothing.
 */
#include "exchange/HChirpCsv.h"

#include "exchange/HCellText.h"
#include "exchange/HCsvWriter.h"
#include "params/HChannelRules.h"
#include "params/HCharFilter.h"
#include "params/HEditFormats.h"
#include "params/HImageModel.h"
#include "text/HFormatText.h"
#include "text/HTextCase.h"
#include "text/HTrimText.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <memory>
#include <optional>

namespace {

using Field = HChannelRules::Field;

// Indexes both kReadColumns and RowReader's m_fields, so the order must match kReadColumns.
enum Column : int { kLocation, kName, kFrequency, kDuplex, kOffset, kTone, kMode, kSkip, kPower };

// The columns read; a header may hold more (CHIRP's versions differ), which are ignored.
constexpr std::array<const char*, 9> kReadColumns = {
    "Location", "Name", "Frequency", "Duplex", "Offset", "Tone", "Mode", "Skip", "Power"};

// What a row of Export holds, in CHIRP's column order.
constexpr std::array<const char*, 21> kHeader = {
    "Location",  "Name",     "Frequency",    "Duplex",     "Offset",    "Tone",     "rToneFreq",
    "cToneFreq", "DtcsCode", "DtcsPolarity", "RxDtcsCode", "CrossMode", "Mode",     "TStep",
    "Skip",      "Power",    "Comment",      "URCALL",     "RPT1CALL",  "RPT2CALL", "DVCODE"};

constexpr int kPowerNormal = HChannelParams::kPowerNormal;
constexpr int kPowerLow = HChannelParams::kPowerLow;
constexpr int kPowerTxInhibit = HChannelParams::kPowerTxInhibit;
// The largest Location taken; numbers are written with three digits, so 7 becomes "007".
constexpr int kLargestNumber = 999;

std::string Megahertz(long long hertz) {
    // Example: 156800000 Hz gives "156.800000".
    return FormatText("%.6f", static_cast<double>(hertz) / 1e6);
}

// An empty cell reads as zero hertz. That makes an empty Frequency a refused row but an empty
// Offset a zero offset.
std::optional<long long> Hertz(std::string_view cell) {
    if (cell.empty()) {
        return 0;
    }
    // Far above any radio's frequency, and small enough that a frequency plus
    // or minus an offset stays a number.
    constexpr double kLargestHertz = 1e15;
    // HCellText::Hertz reads the cell as MHz, so "156.8" gives 156800000. The negated comparison
    // also refuses NaN, which every comparison fails.
    const std::optional<double> hertz = HCellText::Hertz(cell);
    if (!hertz || !(std::fabs(*hertz) <= kLargestHertz)) {
        return std::nullopt;
    }
    return std::llround(*hertz);
}

// Both bounds are inclusive, taken from the same frequency format the channel page uses.
bool InBand(long long hertz) {
    const EditFormat format = HEditFormats::Frequency();
    return hertz >= format.minimum && hertz <= format.maximum;
}

// One row as an EXP channel, or why the radio cannot take it.
struct Channel {
    // Rows are reported by the CSV line they came from.
    int line = 0;
    // The three-digit number, or empty when Location is empty; Apply then keeps the channel's own
    // number.
    std::string number;
    std::string name;
    long long rxHz = 0;
    long long txHz = 0;
    int power = kPowerNormal;
    bool scan = true;
    // Non-empty means the row is refused. Name is filled only when this is empty.
    std::string invalid;
};

class RowReader {
  public:
    // Header names match in any letter case. If a name repeats, the later field wins because the
    // loop overwrites. An absent column stays -1 and reads as an empty cell.
    explicit RowReader(const HCsvRecord& header) {
        m_fields.fill(-1);
        for (std::size_t field = 0; field < header.fields.size(); ++field) {
            for (std::size_t column = 0; column < kReadColumns.size(); ++column) {
                if (EqualsIgnoringCase(header.fields[field], kReadColumns[column])) {
                    m_fields[column] = static_cast<int>(field);
                }
            }
        }
    }

    // The name is read only for rows that pass Check, so a refused row gives no name notice.
    Channel Read(const HCsvRecord& record, std::vector<std::string>& notices) const {
        Channel channel;
        channel.line = record.line;
        channel.invalid = Check(record, channel);
        if (channel.invalid.empty()) {
            channel.name = Name(record, notices);
        }
        return channel;
    }

  private:
    std::string_view Cell(const HCsvRecord& record, Column column) const {
        const int field = m_fields[column];
        return field >= 0 && static_cast<std::size_t>(field) < record.fields.size()
                   ? std::string_view(record.fields[static_cast<std::size_t>(field)])
                   : std::string_view();
    }

    // Empty when the radio can take the row, else the reason.
    std::string Check(const HCsvRecord& record, Channel& channel) const {
        // from_chars must consume the whole cell and give 0 to 999. "12" becomes "012"; "12a" and
        // "1000" are refused.
        const std::string_view location = Cell(record, kLocation);
        int number = 0;
        const auto [end, error] =
            std::from_chars(location.data(), location.data() + location.size(), number);
        if (!location.empty() &&
            (error != std::errc() || end != location.data() + location.size() || number < 0 ||
             number > kLargestNumber)) {
            return FormatText("Location \"%s\" is not a channel number 0 to %d",
                              std::string(location).c_str(), kLargestNumber);
        }
        channel.number = location.empty() ? std::string() : FormatText("%03d", number);
        const std::optional<long long> rx = Hertz(Cell(record, kFrequency));
        const std::optional<long long> offset = Hertz(Cell(record, kOffset));
        // A zero or unreadable Frequency refuses the row, while an empty Offset is accepted as
        // zero.
        if (!rx || *rx == 0 || !offset) {
            return "Frequency and Offset are MHz, such as 156.800000";
        }
        channel.rxHz = *rx;
        const std::string_view duplex = Cell(record, kDuplex);
        const bool off = EqualsIgnoringCase(duplex, "off");
        // Example: "+" with RX 156800000 and Offset 600000 gives TX 157400000. "split" takes
        // Offset as the TX frequency itself, and "off" keeps TX equal to RX. Only "+" and "-" are
        // exact; the word values match in any letter case.
        if (duplex == "+" || duplex == "-") {
            channel.txHz = duplex == "+" ? *rx + *offset : *rx - *offset;
        } else if (EqualsIgnoringCase(duplex, "split")) {
            channel.txHz = *offset;
        } else if (duplex.empty() || off) {
            channel.txHz = *rx;
        } else {
            return "Duplex \"" + std::string(duplex) + "\" is none of \"\", +, -, split and off";
        }
        // Checked after TX is derived, so an offset that pushes TX out of the band refuses the
        // row.
        if (!InBand(channel.rxHz) || !InBand(channel.txHz)) {
            const EditFormat format = HEditFormats::Frequency();
            // The band limits are printed divided by the format's operand.
            return FormatText("RX %s or TX %s MHz is outside the radio's band, %.3f to %.3f MHz",
                              Megahertz(channel.rxHz).c_str(), Megahertz(channel.txHz).c_str(),
                              format.minimum / format.operand, format.maximum / format.operand);
        }
        const std::string_view tone = Cell(record, kTone);
        if (!tone.empty()) {
            // Any Tone text refuses the row, since the radio has no tone to map it to.
            return "Tone \"" + std::string(tone) + "\": the radio has no CTCSS or DTCS tones";
        }
        const std::string_view mode = Cell(record, kMode);
        // An empty Mode, FM or NFM in any letter case is accepted; any other mode refuses the row.
        if (!mode.empty() && !EqualsIgnoringCase(mode, "FM") && !EqualsIgnoringCase(mode, "NFM")) {
            return "Mode \"" + std::string(mode) + "\": the radio works in FM only";
        }
        // Only an S, in either case, takes the channel out of scanning.
        channel.scan = !EqualsIgnoringCase(Cell(record, kSkip), "S");
        // Duplex off wins over the Power cell and makes the channel TX inhibit. Otherwise the
        // channel is low when IsLowPower reads the cell as low, and normal if not.
        channel.power = off                                           ? kPowerTxInhibit
                        : HChirpCsv::IsLowPower(Cell(record, kPower)) ? kPowerLow
                                                                      : kPowerNormal;
        return {};
    }

    // Upper case, characters the radio cannot show as "_", cut to its length.
    std::string Name(const HCsvRecord& record, std::vector<std::string>& notices) const {
        // Each character is upper-cased and kept only if HCharFilter accepts it for channel names.
        // The result is cut to the name format's length, then stripped of trailing blanks.
        const std::string_view cell = HCellText::Unmarked(Cell(record, kName));
        std::string name;
        for (const char ch : cell) {
            const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
            name += HCharFilter::IsChannelName(static_cast<unsigned char>(upper)) ? upper : '_';
        }
        const auto length = static_cast<std::size_t>(HEditFormats::ChannelName().maxLength);
        name = WithoutTrailingBlanks(name.substr(0, length));
        // Compared in any letter case, so upper-casing alone gives no notice. A cut or a replaced
        // character adds one, quoting the name rule.
        if (!EqualsIgnoringCase(name, cell)) {
            notices.push_back(FormatText(
                "line %d: name \"%s\" is taken as \"%s\" (%s)", record.line,
                std::string(cell).c_str(), name.c_str(),
                HChannelRules::Text(HChannelRules::Refusal::NameText, Field::Name).c_str()));
        }
        return name;
    }

    // For each kReadColumns entry, the header field that holds it, or -1.
    std::array<int, kReadColumns.size()> m_fields{};
};

// Applies the channels to EXP with the channel page's rules.
void Apply(const std::vector<Channel>& channels, HImageModel& model,
           std::vector<std::string>& problems) {
    // EXP channel i takes channels[i]. Channels past the list are set unused, so EXP ends up
    // holding the accepted rows in order from its first channel.
    HChannelParams& exp = model.exp;
    const HProductType productType = model.available.GetProductType();
    for (int i = 0; i < exp.GetChannelCount(); ++i) {
        HChannelRules rules(*exp.GetChannel(i), productType);
        const bool used = static_cast<std::size_t>(i) < channels.size();
        // Used is applied before any value, since the rules change values only on a used channel.
        rules.ApplyUsed(used);
        if (!used) {
            continue;
        }
        const Channel& channel = channels[static_cast<std::size_t>(i)];
        // The braced list is evaluated left to right, so number, name, RX, TX, power, scan and
        // scramble are set in that order. Each refusal becomes one problem on the row's line.
        // Scramble is reset to 0 only where the rules have that field.
        for (const auto refusal :
             {channel.number.empty() ? HChannelRules::Refusal::None
                                     : rules.SetNumber(channel.number),
              rules.SetName(channel.name),
              rules.SetFrequency(Field::RxFrequency, static_cast<double>(channel.rxHz)),
              rules.SetFrequency(Field::TxFrequency, static_cast<double>(channel.txHz)),
              rules.SetPower(channel.power), rules.SetScan(channel.scan),
              rules.Has(Field::Scramble) ? rules.SetScramble(0) : HChannelRules::Refusal::None}) {
            if (refusal != HChannelRules::Refusal::None) {
                problems.push_back(FormatText("line %d: %s", channel.line,
                                              HChannelRules::Text(refusal, Field::Name).c_str()));
            }
        }
    }
    model.available.ClearGroupStateFlags();
}

} // namespace

bool HChirpCsv::IsChirpHeader(const HCsvRecord& header) {
    // Only Location and Frequency are required, in any letter case; the other read columns may be
    // absent.
    const auto names = [&header](const char* name) {
        return std::any_of(
            header.fields.begin(), header.fields.end(),
            [name](const std::string& field) { return EqualsIgnoringCase(field, name); });
    };
    return names(kReadColumns[kLocation]) && names(kReadColumns[kFrequency]);
}

bool HChirpCsv::IsLowPower(std::string_view cell) {
    // A cell starting with l or L, such as "Low", is low power.
    if (!cell.empty() && std::tolower(static_cast<unsigned char>(cell.front())) == 'l') {
        return true;
    }
    // Otherwise one trailing w or W is removed, e.g. "0.5W" leaves "0.5", and the rest is read as
    // a number. A cell that is no number, such as "High", is not low.
    std::string_view watts = cell;
    if (!watts.empty() && std::tolower(static_cast<unsigned char>(watts.back())) == 'w') {
        watts.remove_suffix(1);
    }
    const std::optional<double> value = HCellText::Hertz(watts);
    // Hertz reads the number as MHz.
    return value && *value <= HEditFormats::Frequency().operand;
}

std::string HChirpCsv::Export(const HImageModel& decoded, std::string_view lineEnd) {
    std::string csv = HCsvWriter::Record({kHeader.begin(), kHeader.end()}, lineEnd);
    const HChannelParams& exp = decoded.exp;
    const HChannelRowIndex& rows = exp.Layout().index;
    for (int i = 0; i < exp.GetChannelCount(); ++i) {
        // Only used channels are written; CHIRP sees no unused slots.
        if (!exp.IsUsed(i)) {
            continue;
        }
        const std::string number = exp.GetNumberText(i);
        const bool digits =
            !number.empty() && number.find_first_not_of("0123456789") == std::string::npos;
        // An all-digit number gives the Location without leading zeros ("012" gives "12"). An
        // empty or non-digit number falls back to the 1-based channel index.
        const std::string location = std::to_string(digits ? std::stoi(number) : i + 1);
        const long long rx = exp.GetValue(i, rows.rxFrequency);
        const long long tx = exp.GetValue(i, rows.txFrequency);
        const int power = exp.GetValue(i, rows.firstPower);
        std::string duplex;
        long long offset = 0;
        // TX inhibit is tested first, so such a channel is written as Duplex "off" with a zero
        // offset whatever its TX frequency. Import reads "off" back as TX inhibit with TX equal to
        // RX.
        if (power == kPowerTxInhibit) {
            duplex = "off";
        } else if (tx != rx) {
            duplex = tx > rx ? "+" : "-";
            offset = std::llabs(tx - rx);
        }
        // Tone stays empty so that Import accepts this file. A channel with scanning off gets Skip
        // "S", and any power but low, TX inhibit included, is written "High".
        csv += HCsvWriter::Record({location,
                                   WithoutTrailingBlanks(exp.GetNameText(i)),
                                   Megahertz(rx),
                                   duplex,
                                   Megahertz(offset),
                                   "",
                                   "88.5",
                                   "88.5",
                                   "023",
                                   "NN",
                                   "023",
                                   "Tone->Tone",
                                   "FM",
                                   "25.00",
                                   exp.GetValue(i, rows.scan) != 0 ? "" : "S",
                                   power == kPowerLow ? "Low" : "High",
                                   "",
                                   "",
                                   "",
                                   "",
                                   ""},
                                  lineEnd);
    }
    return csv;
}

bool HChirpCsv::Import(std::string_view csv, HImageBytes& image, bool skipInvalid,
                       HImportOutcome& outcome) {
    // The outcome is reset so that its lists describe this call only.
    outcome = HImportOutcome{};
    std::vector<HCsvRecord> records;
    std::string problem;
    if (!HCsvReader::Read(csv, records, problem)) {
        outcome.problems.push_back(problem);
        return false;
    }
    // The first record must be CHIRP's header, naming at least Location and Frequency.
    if (records.empty() || !IsChirpHeader(records.front())) {
        outcome.problems.push_back("line 1: not CHIRP's header; it names Location and Frequency");
        return false;
    }
    const RowReader reader(records.front());
    const auto model = std::make_unique<HImageModel>(image);
    // EXP's channel count caps how many rows can be accepted.
    const auto room = static_cast<std::size_t>(model->exp.GetChannelCount());
    std::vector<Channel> channels;
    std::vector<std::string> invalid;
    for (std::size_t k = 1; k < records.size(); ++k) {
        Channel channel = reader.Read(records[k], outcome.notices);
        // Only accepted rows count toward the cap. With room for 100 channels, the 101st
        // acceptable row is refused as "EXP holds 100 channels".
        if (channel.invalid.empty() && channels.size() == room) {
            channel.invalid = FormatText("EXP holds %d channels", static_cast<int>(room));
        }
        if (channel.invalid.empty()) {
            channels.push_back(std::move(channel));
        } else {
            invalid.push_back(FormatText("line %d: %s", channel.line, channel.invalid.c_str()));
        }
    }
    // With skipInvalid, refused rows become notices ending "; skipped", and the count stays zero.
    // Without it, each refused row is a problem, and the import fails.
    outcome.invalidRows = skipInvalid ? 0 : static_cast<int>(invalid.size());
    for (const std::string& row : invalid) {
        if (skipInvalid) {
            outcome.notices.push_back(row + "; skipped");
        } else {
            outcome.problems.push_back(row);
        }
    }
    // Added only when nothing else was reported, since EXP must keep at least one used channel.
    if (channels.empty() && outcome.problems.empty()) {
        outcome.problems.push_back("no row holds a channel the radio can take; EXP keeps at "
                                   "least one");
    }
    if (!outcome.problems.empty()) {
        return false;
    }
    // Apply can still refuse values under the channel rules; then `image` is left as it was.
    Apply(channels, *model, outcome.problems);
    if (!outcome.problems.empty()) {
        return false;
    }
    image = model->Encode();
    return true;
}
