/*
 * Builds the key: value lines for a whole image in a fixed order. Product type and number come
 * first. Then come group settings, then common, DSC, ATIS and SAME settings, then one line per
 * channel for each of the five channel tables. Most values come from the decoded HImageModel. The
 * product number and the current channel are read from the raw image bytes. Channel lines pack
 * several fields into one line, quote texts that may hold spaces, and add optional fields only
 * when the table's layout has them.
 */
#include "HSettingsListing.h"

#include "image/HFieldAccessor.h"
#include "params/HChannelLayout.h"
#include "text/HFormatText.h"
#include "image/HProductInfo.h"
#include "params/HImageModel.h"
#include "report/HReportLayout.h"

#include <array>

namespace {

using Row = HAvailableChannelParams::Row;

// Every line has the form key, colon, space, value.
std::string Line(const std::string& key, const std::string& value) {
    return key + ": " + value;
}

// Integer values are written in decimal.
std::string Line(const std::string& key, int value) {
    return Line(key, std::to_string(value));
}

// At least four upper-case hex digits after 0x: 18 gives 0x0012, and values above 0xFFFF take more
// digits.
std::string Hex4(int value) {
    return FormatText("0x%04X", static_cast<unsigned>(value));
}

// Channel texts may hold spaces ("TX INH", "PORT OPS"); quotes keep each
// field one token. The channel character set has no quote character.
std::string Quoted(const std::string& text) {
    return "\"" + text + "\"";
}

// Frequencies are right-aligned in their texts; a listing wants no padding.
std::string Trimmed(const std::string& text) {
    // Only leading spaces go. For example, '  156.050' becomes '156.050', and an empty or
    // all-space text becomes empty.
    const auto first = text.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : text.substr(first);
}


// Reads field number `row` from the `count` field descriptors at `rows`, out of a copy of the
// image.
int ReadImageRow(const HImageBytes& image, const HFieldDesc* rows, int count, int row) {
    HImageBytes copy = image; // accessors bind to writable bytes
    return HFieldAccessor(rows, count, copy.data()).ReadValue(row);
}

// For one main group: its key name and the four HAvailableChannelParams rows holding its settings.
struct GroupKeys {
    const char* name;
    Row enable;
    Row txTot;
    Row statusIcon;
    Row priority;
};

// The entry order matches the group index in AddGroups. Index 0 pairs with decoded.usa, 1 with
// intl and 2 with canada, and the same index is passed to GetCandidateList and GetCandidateTexts.
constexpr GroupKeys kMainGroups[] = {
    {"usa", Row::kUSAEnable, Row::kUSATxTot, Row::kUSAStatusIcon, Row::kUSAPriority},
    {"intl", Row::kINTLEnable, Row::kINTLTxTot, Row::kINTLStatusIcon, Row::kINTLPriority},
    {"canada", Row::kCANADAEnable, Row::kCANADATxTot, Row::kCANADAStatusIcon, Row::kCANADAPriority},
};

// Known product types are printed by name; any other code is printed as its number, so an
// unfamiliar image still lists.
std::string ProductTypeName(int type) {
    switch (type) {
    case KH250S:
        return "KH250S";
    case KH350S:
        return "KH350S";
    default:
        return std::to_string(type);
    }
}

// Joins with commas the values of count consecutive rows of channel i, starting at row first. With
// first 10 and count 3 it reads rows 10, 11 and 12 and gives something like 1,0,1. A count of 0
// gives an empty string.
std::string ValueList(const HChannelParams& table, int i, int first, int count) {
    std::string text;
    for (int k = 0; k < count; ++k) {
        text += (k == 0 ? "" : ",") + std::to_string(table.GetValue(i, first + k));
    }
    return text;
}

} // namespace

std::vector<std::string> HSettingsListing::Lines(const HImageModel& decoded,
                                                 const HImageBytes& image) {
    std::vector<std::string> lines;
    lines.push_back(Line("product.type", ProductTypeName(decoded.available.GetProductType())));
    lines.push_back(
        Line("product.number", Hex4(ReadProductNumber(image))));
    AddGroups(decoded, image, lines);
    AddSettings(decoded, lines);
    AddChannels("usa", decoded.usa, lines);
    AddChannels("intl", decoded.intl, lines);
    AddChannels("canada", decoded.canada, lines);
    AddChannels("exp", decoded.exp, lines);
    AddChannels("wx", decoded.wx, lines);
    return lines;
}

void HSettingsListing::AddGroups(const HImageModel& decoded, const HImageBytes& image,
                                 std::vector<std::string>& lines) {
    const HAvailableChannelParams& available = decoded.available;
    // add writes one integer from the available-channel block under the given key.
    const auto add = [&](const std::string& key, Row row) {
        lines.push_back(Line(key, available.GetValue(row)));
    };
    // Indexed like kMainGroups. Each main group's priority text is resolved against its own table
    // together with the EXP table.
    const HChannelParams* tables[] = {&decoded.usa, &decoded.intl, &decoded.canada};
    // kMainGroupCount may not exceed the three entries of kMainGroups and tables, since both are
    // indexed by group.
    for (int group = 0; group < HAvailableChannelParams::kMainGroupCount; ++group) {
        const GroupKeys& keys = kMainGroups[group];
        const std::string prefix = std::string("group.") + keys.name;
        add(prefix + ".enable", keys.enable);
        add(prefix + ".tx-tot", keys.txTot);
        add(prefix + ".status-icon", keys.statusIcon);
        add(prefix + ".priority", keys.priority);
        // The priority value is turned into readable text by the report's reference lookup.
        const std::string text = HReportLayout::ReferenceText(available.GetValue(keys.priority),
                                                              *tables[group], decoded.exp);
        lines.push_back(Line(prefix + ".priority-text", Quoted(text)));

        const auto& list = available.GetCandidateList(group);
        const auto& texts = available.GetCandidateTexts(group);
        std::string candidates;
        // Pairs stop at the shorter of the two lists. Each pair is number="text", separated by
        // spaces, for example 3="A" 4="B". With no candidates the value is empty.
        for (std::size_t k = 0; k < list.size() && k < texts.size(); ++k) {
            candidates += (k == 0 ? "" : " ") + std::to_string(list[k]) + "=" + Quoted(texts[k]);
        }
        lines.push_back(Line(prefix + ".candidates", candidates));
    }
    // EXP and WX are not in kMainGroups and have fewer settings, so their keys are written one by
    // one.
    add("group.exp.enable", Row::kEXPEnable);
    add("group.exp.tx-tot", Row::kEXPTxTot);
    add("group.exp.status-icon", Row::kEXPStatusIcon);
    add("group.wx.enable", Row::kWXEnable);
    add("group.current", Row::kCurrentGroup);
    // The current channel comes from the header rows of the raw image, not from the decoded model.
    lines.push_back(
        Line("group.current-channel",
             ReadImageRow(image, HChannelLayout::HeaderRows(), HChannelLayout::kHeaderRowCount,
                          HChannelLayout::kHeaderCurrentChannel)));
    add("flag.weather-group", Row::kWeatherGroupFlag);
    add("flag.priority-watch", Row::kPriorityWatch);
    add("flag.group-state-a", Row::kGroupStateA);
    add("flag.group-state-b", Row::kGroupStateB);
    add("flag.group-state-c", Row::kGroupStateC);
}

void HSettingsListing::AddSettings(const HImageModel& decoded, std::vector<std::string>& lines) {
    const HCommonParams& common = decoded.common;
    // Each code is listed next to its text, so both the stored value and its meaning appear.
    lines.push_back(Line("common.scan-resume", common.GetValue(HCommonParams::kScanResumeTime)));
    lines.push_back(Line("common.scan-resume-text", Quoted(common.GetScanResumeText())));
    lines.push_back(Line("common.weather-alert", common.GetValue(HCommonParams::kWeatherAlert)));
    lines.push_back(Line("common.weather-alert-text", Quoted(common.GetWeatherAlertText())));
    lines.push_back(Line("common.kept-value", common.GetValue(HCommonParams::kCommonValue)));

    lines.push_back(Line("dsc.mmsi", decoded.dsc.GetMMSIText()));
    lines.push_back(Line("dsc.entry-count", decoded.dsc.GetValue(HDSCParams::kEntryCount)));

    const HATISParams& atis = decoded.atis;
    const std::array<const char*, 4> atisKeys = {"atis.usa", "atis.intl", "atis.canada",
                                                 "atis.exp"};
    // The four ATIS usable flags are consecutive rows starting at kUsableUSA, in the order of
    // atisKeys. For example, k = 2 reads kUsableUSA + 2 under atis.canada.
    for (int k = 0; k < 4; ++k) {
        lines.push_back(Line(atisKeys[static_cast<std::size_t>(k)],
                             atis.GetValue(HATISParams::kUsableUSA + k)));
    }
    lines.push_back(Line("atis.code", atis.GetATISCodeText()));
    lines.push_back(Line("atis.checksum", Hex4(atis.GetValue(HATISParams::kChecksum))));

    // SAME keys count from 1, so code 0 is listed as same.1.
    for (int k = 0; k < HSameCodeParams::kCodeCount; ++k) {
        lines.push_back(Line("same." + std::to_string(k + 1), decoded.same.GetSameCode(k)));
    }
}

void HSettingsListing::AddChannels(const std::string& prefix, const HChannelParams& table,
                                   std::vector<std::string>& lines) {
    // used-count comes before the table's channels, which follow one line each from index 0.
    lines.push_back(Line(prefix + ".used-count", table.CountUsed()));
    for (int i = 0; i < table.GetChannelCount(); ++i) {
        lines.push_back(ChannelLine(prefix, table, i));
    }
}

std::string HSettingsListing::ChannelLine(const std::string& prefix, const HChannelParams& table,
                                          int i) {
    const HChannelLayout& layout = table.Layout();
    const HChannelRowIndex& row = layout.index;
    // value reads row r of channel i as a decimal string.
    const auto value = [&](int r) { return std::to_string(table.GetValue(i, r)); };

    // A line starts with its key, for example exp.5: followed by the fields.
    std::string line = prefix + "." + std::to_string(i) + ":";
    line += " used=" + value(row.used);
    // Optional fields appear only where the layout has them: members only for a positive
    // memberCount, and name and name-length only when a name row exists.
    if (row.memberCount > 0) {
        line += " members=" + ValueList(table, i, row.firstMember, row.memberCount);
    }
    line += " number=" + Quoted(table.GetNumberText(i));
    if (layout.HasRow(row.name)) {
        line += " name=" + Quoted(table.GetNameText(i));
        line += " name-length=" + value(row.nameLength);
    }
    // Frequency texts are right-aligned, so their leading spaces are trimmed and the value is left
    // unquoted.
    line += " rx=" + Trimmed(table.GetRxFreqText(i));
    line += " tx=" + Trimmed(table.GetTxFreqText(i));
    line += " power=" + Quoted(table.GetPowerText(i));
    // power-codes is added only when a channel has more than one power row.
    if (row.powerCount > 1) {
        line += " power-codes=" + ValueList(table, i, row.firstPower, row.powerCount);
    }
    line += " dp=" + value(row.duplexPermitted);
    if (layout.HasRow(row.duplex)) {
        line += " duplex=" + table.GetDuplexText(i);
    }
    line += " scan=" + table.GetScanText(i);
    if (layout.HasRow(row.scramble)) {
        line += " scramble=" + table.GetScrambleText(i);
    }
    return line;
}
