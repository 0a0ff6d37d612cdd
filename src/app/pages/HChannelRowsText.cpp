/*
 * Turns channel rows into tab-separated text and back. Copy writes a title line and then one line
 * per listed channel. Paste splits the text into lines and cells, drops trailing empty lines and a
 * leading title line, and matches line n to the nth listed channel. Check turns each line into a
 * Plan or a reason for refusal. If any line is refused, Paste returns every reason and writes
 * nothing; otherwise it writes each plan's name directly and its power, duplex and scan through
 * the channel's rules. Pasted number, frequency and scramble cells count toward the column total
 * but are not applied.
 */
#include "pages/HChannelRowsText.h"

#include "pages/HChannelRules.h"
#include "params/HEditFormats.h"
#include "params/HChannelData.h"
#include "params/HChannelLayout.h"
#include "params/HChannelParams.h"
#include "params/HCharFilter.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>
#include <sstream>

namespace {

// Sets the column order of both copied and pasted text; kCount is the number of cells a pasted
// line must have.
enum Column : int { kNumber, kName, kRx, kTx, kPower, kScramble, kDuplex, kScan, kCount };

constexpr std::array<const char*, kCount> kTitles{"Channel No.",   "Channel Name", "RX Freq",
                                                  "TX Freq",       "TX Power",     "Scramble Code",
                                                  "Duplex On/Off", "Scan Memory"};

// Drops one trailing '\r' from each part, so text with CRLF line ends splits cleanly. getline
// yields no part after a final separator, so an empty part is added: "a\tb\t" gives a, b and an
// empty part, while an empty line gives no parts.
std::vector<std::string> Split(const std::string& line, char separator) {
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(line);
    while (std::getline(in, part, separator)) {
        if (!part.empty() && part.back() == '\r') {
            part.pop_back();
        }
        parts.push_back(part);
    }
    if (!line.empty() && line.back() == separator) {
        parts.emplace_back();
    }
    return parts;
}

// Converts to upper case byte by byte; names are checked and stored in upper case.
std::string Upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

// The value of a list entry by its text, as the grid's lists show them.
std::optional<int> ValueOf(const std::vector<ListItem>& items, const std::string& text) {
    // The match is exact and case-sensitive, and the first matching entry wins.
    for (const ListItem& item : items) {
        if (text == item.name) {
            return item.value;
        }
    }
    return std::nullopt;
}

// "a, b or c" of the entries' texts.
std::string Choices(const std::vector<ListItem>& items) {
    std::string text;
    for (std::size_t i = 0; i < items.size(); ++i) {
        // For example, items A, B and C give "A, B or C", two items give "A or B", and one item
        // gives just its name.
        text += (i == 0 ? "" : i + 1 == items.size() ? " or " : ", ") + items[i].name;
    }
    return text;
}

// One row's wanted values, checked against the channel's rules.
struct Plan {
    int channel;
    std::string name;
    int power;
    bool duplex;
    bool scan;
};

std::string RowLabel(int row, const HChannelParams& table, int channel) {
    return "Row " + std::to_string(row) + " (channel " + table.GetNumberText(channel) + ")";
}

// The reason a row cannot be taken, or nothing.
std::optional<std::string> Check(const std::vector<std::string>& cells, HChannelParams& table,
                                 int productType, int channel, Plan& plan) {
    // A line with any other number of cells is refused before anything else is checked; an empty
    // line, for example, has 0 cells.
    if (cells.size() != kCount) {
        return "has " + std::to_string(cells.size()) + " columns; " + std::to_string(kCount) +
               " are needed, separated by tabs.";
    }
    using Field = HChannelRules::Field;
    HChannelRules rules(*table.GetChannel(channel), productType);
    plan.channel = channel;
    // The name is upper-cased before the length and character checks, so lower-case letters pass
    // and are stored in upper case.
    plan.name = Upper(cells[kName]);
    if (plan.name.size() > static_cast<std::size_t>(HChannelLayout::kMaxNameLength)) {
        return "the name \"" + cells[kName] + "\" is longer than " +
               std::to_string(HChannelLayout::kMaxNameLength) + " characters.";
    }
    for (char c : plan.name) {
        if (!HCharFilter::IsChannelName(static_cast<unsigned char>(c))) {
            return "the name \"" + cells[kName] + "\" holds \"" + std::string(1, c) +
                   "\"; a name takes letters, digits, space and % * + - / < > [ ] _.";
        }
    }
    const std::optional<int> power = ValueOf(HEditFormats::PowerItems(), cells[kPower]);
    if (!power) {
        return "TX Power \"" + cells[kPower] + "\" is not " + Choices(HEditFormats::PowerItems()) +
               ".";
    }
    plan.power = *power;
    const std::optional<int> duplex = ValueOf(HEditFormats::DuplexItems(), cells[kDuplex]);
    if (!duplex) {
        return "Duplex \"" + cells[kDuplex] + "\" is not " + Choices(HEditFormats::DuplexItems()) +
               ".";
    }
    plan.duplex = *duplex != 0;
    const std::optional<int> scan = ValueOf(HEditFormats::ScanItems(), cells[kScan]);
    if (!scan) {
        return "Scan Memory \"" + cells[kScan] + "\" is not " + Choices(HEditFormats::ScanItems()) +
               ".";
    }
    plan.scan = *scan != 0;
    // A value the channel does not allow to change may only stay as it is.
    if (plan.name != table.GetNameText(channel) && !rules.CanEdit(Field::Name)) {
        return "the name of a disabled channel cannot be changed.";
    }
    if (cells[kPower] != table.GetPowerText(channel) && !rules.CanEdit(Field::Power)) {
        return "TX Power cannot be changed on this channel.";
    }
    if (cells[kDuplex] != table.GetDuplexText(channel) && !rules.CanEdit(Field::Duplex)) {
        return "duplex is not permitted on this channel.";
    }
    if (cells[kScan] != table.GetScanText(channel) && !rules.CanEdit(Field::Scan)) {
        return "Scan Memory cannot be changed on this channel.";
    }
    return std::nullopt;
}

} // namespace

std::vector<std::string> HChannelRowsText::Header() {
    return {kTitles.begin(), kTitles.end()};
}

std::string HChannelRowsText::Copy(const HChannelParams& table, const std::vector<int>& channels) {
    std::string text;
    for (std::size_t c = 0; c < kTitles.size(); ++c) {
        text += (c == 0 ? "" : "\t") + std::string(kTitles[c]);
    }
    text += '\n';
    for (int i : channels) {
        // A simplex channel receives on its transmit frequency, as the grid shows it.
        const bool simplex = table.GetDuplexText(i) == "Simplex";
        const std::array<std::string, kCount> cells{table.GetNumberText(i),
                                                    table.GetNameText(i),
                                                    simplex ? table.GetTxFreqText(i)
                                                            : table.GetRxFreqText(i),
                                                    table.GetTxFreqText(i),
                                                    table.GetPowerText(i),
                                                    table.GetScrambleText(i),
                                                    table.GetDuplexText(i),
                                                    table.GetScanText(i)};
        for (std::size_t c = 0; c < cells.size(); ++c) {
            text += (c == 0 ? "" : "\t") + cells[c];
        }
        text += '\n';
    }
    return text;
}

HChannelRowsText::Result HChannelRowsText::Paste(HChannelParams& table, int productType,
                                                 const std::vector<int>& channels,
                                                 const std::string& text) {
    // Trailing empty lines, such as the one a final newline leaves, are dropped. A first line
    // equal to the titles is skipped, so row numbers count data lines from 1.
    std::vector<std::string> lines = Split(text, '\n');
    while (!lines.empty() && lines.back().empty()) {
        lines.pop_back();
    }
    if (!lines.empty() && Split(lines.front(), '\t') == Header()) {
        lines.erase(lines.begin());
    }
    Result result;
    std::vector<Plan> plans;
    for (std::size_t n = 0; n < lines.size(); ++n) {
        const int row = static_cast<int>(n) + 1;
        // Each line beyond the listed channels is refused on its own. When there are fewer lines
        // than channels, the remaining channels are left untouched.
        if (n >= channels.size()) {
            result.refused.push_back("Row " + std::to_string(row) +
                                     ": there is no channel left to paste it into.");
            continue;
        }
        Plan plan{};
        // A refused line's partly filled plan is discarded.
        if (auto reason = Check(Split(lines[n], '\t'), table, productType, channels[n], plan)) {
            result.refused.push_back(RowLabel(row, table, channels[n]) + ": " + *reason);
        } else {
            plans.push_back(plan);
        }
    }
    // Any refusal returns before writing, so a paste changes either every matched channel or none
    // of them.
    if (!result.refused.empty()) {
        return result;
    }
    for (const Plan& plan : plans) {
        HChannelData& channel = *table.GetChannel(plan.channel);
        // The rules are built for each channel at write time. The name is written directly, while
        // power, duplex and scan go through the rules' setters.
        HChannelRules rules(channel, productType);
        channel.SetText(HChannelData::kNameText, plan.name);
        rules.SetPower(plan.power);
        rules.SetDuplex(plan.duplex);
        rules.SetScan(plan.scan);
        // applied counts the rows written, which is the number of pasted data lines when nothing
        // was refused.
        ++result.applied;
    }
    return result;
}
