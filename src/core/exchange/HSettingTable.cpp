/*
 * Builds, once, the ordered list of setting keys that the show listing prints, diff compares and
 * set changes, and renders each key's value. Build adds product keys, then group keys, then
 * common, DSC, ATIS and SAME settings, then one key per channel of each table; that push order is
 * the listing order. Each key's reader appends its value text straight into a shared output
 * string, and channel keys also carry a field reader. Both channel readers go through
 * ForEachChannelField, so a printed channel line and its compared fields come from the same list.
 */
#include "exchange/HSettingTable.h"

#include "exchange/HSettingValue.h"
#include "image/HFieldAccessor.h"
#include "image/HProductInfo.h"
#include "params/HChannelData.h"
#include "params/HChannelLayout.h"
#include "params/HImageModel.h"
#include "report/HReportLayout.h"
#include "text/HFormatText.h"

#include <array>
#include <charconv>
#include <string_view>

namespace {

using Row = HAvailableChannelParams::Row;

// Four uppercase hex digits with a 0x prefix, zero-padded: 418 gives "0x01A2".
std::string Hex4(int value) {
    return FormatText("0x%04X", static_cast<unsigned>(value));
}

// Channel texts may hold spaces ("TX INH", "PORT OPS"); quotes keep each
// field one token. The channel character set has no quote character.
void AppendQuoted(std::string& out, std::string_view text) {
    out += '"';
    out.append(text) += '"';
}

// Reserves room for the text plus its two quote characters, so "TX INH" becomes the 8-character
// text "TX INH" in quotes.
std::string Quoted(std::string_view text) {
    std::string quoted;
    quoted.reserve(text.size() + 2);
    AppendQuoted(quoted, text);
    return quoted;
}

// -1 stands for a row the accessor reports as outside the image; otherwise the raw value is
// narrowed to int.
int ReadImageRow(const HImageBytes& image, const HFieldDesc& row) {
    const std::int64_t raw = HFieldAccessor::ReadRawAt(row, image.data(), {});
    return raw != HFieldAccessor::kOutside ? static_cast<int>(raw) : -1;
}

// Every field a channel line can have.
constexpr std::size_t kMostChannelFields = 13;

// Hands each field of channel line i to add(label, value, quoted,
// followsPrevious), in the line's order: the one list of fields, which
// `pl46 show` prints and `pl46 diff` compares. A label is the field's name as
// the line prints it, " name=" (the first field without its space), and a
// quoted value is printed in quotes.
template <typename Add> void ForEachChannelField(const HChannelParams& table, int i, Add&& add) {
    const HChannelLayout& layout = table.Layout();
    const HChannelRowIndex& row = layout.index;
    // Numbers are written straight into this buffer: a listing has some 4,000.
    constexpr std::size_t kLongestNumber = 12; // "-2147483648,"
    // Each call to numbers rewrites this buffer from its start, so a returned view is only valid
    // until the next numbers or number call; every add callback must copy or append the value
    // before it returns.
    std::array<char, HChannelData::kMaxValueCount * kLongestNumber> digits{};
    // Values straight from the channel: a line asks some ten of them.
    const HChannelData* channel = table.GetChannel(i);
    // A missing channel reads every row as -1 instead of failing.
    const auto valueOf = [channel](int r) {
        return channel != nullptr ? channel->GetValue(r) : -1;
    };
    // Joins count consecutive rows from first with commas: rows holding 3, 0 and 12 give "3,0,12".
    const auto numbers = [&](int first, int count) -> std::string_view {
        char* end = digits.data();
        for (int k = 0; k < count; ++k) {
            if (k > 0) {
                *end++ = ',';
            }
            end = std::to_chars(end, digits.data() + digits.size(), valueOf(first + k)).ptr;
        }
        return {digits.data(), static_cast<std::size_t>(end - digits.data())};
    };
    const auto number = [&](int r) { return numbers(r, 1); };
    // Frequencies are right-aligned in their texts; a listing wants no padding.
    const auto trimmed = [](std::string_view text) {
        // "  156.050" gives "156.050"; a text of only spaces gives an empty view.
        const auto first = text.find_first_not_of(' ');
        return first == std::string_view::npos ? std::string_view() : text.substr(first);
    };

    // The add calls follow the line's fixed order; optional fields appear only when the layout has
    // the row or count, so lines of different tables can differ in length.
    add(" used=", number(row.used), false, false);
    if (row.memberCount > 0) {
        add(" members=", numbers(row.firstMember, row.memberCount), false, false);
    }
    add(" number=", table.GetNumberText(i), true, false);
    if (layout.HasRow(row.name)) {
        const std::string name = table.GetNameText(i);
        const int length = valueOf(row.nameLength);
        add(" name=", name, true, false);
        // name-length is marked as following the name only when the stored length equals the name
        // text's size, e.g. 8 for "PORT OPS"; a -1 length converts to a huge size and never
        // matches.
        add(" name-length=", number(row.nameLength), false,
            static_cast<std::size_t>(length) == name.size());
    }
    add(" rx=", trimmed(table.GetRxFreqText(i)), false, false);
    add(" tx=", trimmed(table.GetTxFreqText(i)), false, false);
    add(" power=", table.GetPowerText(i), true, false);
    // The codes are listed only when the channel has more than one power code.
    if (row.powerCount > 1) {
        add(" power-codes=", numbers(row.firstPower, row.powerCount), false, false);
    }
    add(" dp=", number(row.duplexPermitted), false, false);
    if (layout.HasRow(row.duplex)) {
        add(" duplex=", table.GetDuplexText(i), false, false);
    }
    add(" scan=", table.GetScanText(i), false, false);
    if (layout.HasRow(row.scramble)) {
        add(" scramble=", table.GetScrambleText(i), false, false);
    }
}

// Appends "name=value name=value ...", as a channel line prints its fields.
void AppendChannelLine(std::string& out, const HChannelParams& table, int i) {
    // The first field's label loses its leading space, " used=" becoming "used="; the
    // followsPrevious flag is not used here.
    bool first = true;
    ForEachChannelField(table, i,
                        [&](std::string_view label, std::string_view value, bool quoted, bool) {
                            out.append(first ? label.substr(1) : label);
                            first = false;
                            if (quoted) {
                                AppendQuoted(out, value);
                            } else {
                                out.append(value);
                            }
                        });
}

// A reader from a function that returns the value.
template <typename Value> HSettingKey::Reader Returning(Value value) {
    // The functor's result is appended to out, so it must return something a string can append,
    // such as std::string.
    return [value](const HImageModel& model, const HImageBytes& image, std::string& out) {
        out += value(model, image);
    };
}

struct GroupKeys {
    const char* name;
    Row enable;
    Row txTot;
    Row statusIcon;
    Row priority;
};

// The order usa, intl, canada must match MainTable's order and the Row::kUSAEnable + group
// arithmetic in HSettingValue, since one group index selects all of them.
constexpr std::array<GroupKeys, HAvailableChannelParams::kMainGroupCount> kMainGroups = {{
    {"usa", Row::kUSAEnable, Row::kUSATxTot, Row::kUSAStatusIcon, Row::kUSAPriority},
    {"intl", Row::kINTLEnable, Row::kINTLTxTot, Row::kINTLStatusIcon, Row::kINTLPriority},
    {"canada", Row::kCANADAEnable, Row::kCANADATxTot, Row::kCANADAStatusIcon, Row::kCANADAPriority},
}};

// group must be 0..2: it indexes a fixed three-entry array.
const HChannelParams& MainTable(const HImageModel& model, int group) {
    const std::array<const HChannelParams*, 3> tables = {&model.usa, &model.intl, &model.canada};
    return *tables[static_cast<std::size_t>(group)];
}

// A key whose value is one row of the group settings.
HSettingKey AvailableKey(const std::string& key, Row row, HSettingKey::Writer write = {},
                         std::string rule = {}) {
    // The reader prints the row as a decimal integer; without a writer the key is read-only.
    return {key, Returning([row](const HImageModel& model, const HImageBytes&) {
                return std::to_string(model.available.GetValue(row));
            }),
            std::move(write), std::move(rule)};
}

// The keys from `first` on belong to the group.
void InGroup(std::vector<HSettingKey>& keys, std::size_t first, const std::string& group) {
    // Tags every key from first to the end, so it must run after a group's keys are pushed and
    // before the next group's.
    for (std::size_t k = first; k < keys.size(); ++k) {
        keys[k].group = group;
    }
}

// An empty writer and rule make IsSettable false.
HSettingKey ReadOnly(const std::string& key, HSettingKey::Reader read) {
    return {key, std::move(read), {}, {}};
}

std::string CandidateList(const HAvailableChannelParams& available, int group) {
    const auto& list = available.GetCandidateList(group);
    const auto& texts = available.GetCandidateTexts(group);
    std::string candidates;
    // Pairs stop at the shorter of the two lists: codes {3, 5} with texts {"A", "B"} give 3="A"
    // 5="B"; empty lists give an empty text.
    for (std::size_t k = 0; k < list.size() && k < texts.size(); ++k) {
        if (k > 0) {
            candidates += ' ';
        }
        candidates.append(std::to_string(list[k])).append(1, '=').append(Quoted(texts[k]));
    }
    return candidates;
}

// table picks one channel table out of the decoded model; groupId selects its layout, which gives
// the channel count.
struct ChannelTableKey {
    const char* prefix;
    const HChannelParams& (*table)(const HImageModel&);
    int groupId;
};

} // namespace

const std::vector<HSettingKey>& HSettingTable::Keys() {
    // Built on the first call only; a function-local static is initialised once even with
    // concurrent callers, and the same vector is returned afterwards, so pointers from Find stay
    // valid.
    static const std::vector<HSettingKey> keys = Build();
    return keys;
}

const char* HSettingTable::KeysDocument() {
    return PL46_KEYS_DOCUMENT;
}

const HSettingKey* HSettingTable::Find(std::string_view key) {
    // Linear scan in listing order; the first key with exactly that name is returned.
    for (const HSettingKey& entry : Keys()) {
        if (entry.key == key) {
            return &entry;
        }
    }
    return nullptr;
}

std::string HSettingTable::Listing(const HImageModel& decoded, const HImageBytes& image) {
    // Some 650 lines of up to 160 characters, made in one text.
    constexpr std::size_t kLongestLine = 160;
    std::string listing;
    // Reserving about 160 characters per key avoids regrowth while every reader appends into the
    // same string.
    listing.reserve(Keys().size() * kLongestLine);
    for (const HSettingKey& entry : Keys()) {
        // Each reader appends its value after "key: ", so a line reads e.g. "group.usa.enable: 1".
        listing.append(entry.key) += ": ";
        entry.read(decoded, image, listing);
        listing += '\n';
    }
    return listing;
}

std::vector<HSettingKey> HSettingTable::Build() {
    // The push order here is the listing order that show prints and diff compares: product keys,
    // then groups, settings and channels.
    std::vector<HSettingKey> keys;
    keys.push_back(
        ReadOnly("product.type", Returning([](const HImageModel& model, const HImageBytes&) {
                     return std::string(HRadioModels::Of(model.available.GetProductType()).name);
                 })));
    keys.push_back(
        ReadOnly("product.number", Returning([](const HImageModel&, const HImageBytes& image) {
                     // Read from the image bytes rather than the decoded settings.
                     return Hex4(ReadProductNumber(image));
                 })));
    AddGroups(keys);
    AddSettings(keys);
    AddChannels(keys);
    return keys;
}

void HSettingTable::AddGroups(std::vector<HSettingKey>& keys) {
    // Each main group gets six keys in the same order: enable, tx-tot, status-icon, priority,
    // priority-text and candidates, all tagged with the group's name.
    for (int group = 0; group < HAvailableChannelParams::kMainGroupCount; ++group) {
        const GroupKeys& names = kMainGroups[static_cast<std::size_t>(group)];
        const std::size_t first = keys.size();
        const std::string prefix = std::string("group.") + names.name;
        keys.push_back(AvailableKey(prefix + ".enable", names.enable,
                                    HSettingValue::MainGroupEnable(group),
                                    HSettingValue::kMainGroupEnableRule));
        keys.push_back(AvailableKey(prefix + ".tx-tot", names.txTot,
                                    HSettingValue::AvailableFlag(names.txTot),
                                    HSettingValue::kFlagRule));
        keys.push_back(AvailableKey(prefix + ".status-icon", names.statusIcon,
                                    HSettingValue::AvailableFlag(names.statusIcon),
                                    HSettingValue::kFlagRule));
        keys.push_back(AvailableKey(prefix + ".priority", names.priority,
                                    HSettingValue::Priority(group), HSettingValue::kPriorityRule));
        const Row priority = names.priority;
        // Turns the stored priority reference into the text the report shows, looked up against
        // the group's own table and the EXP table.
        keys.push_back(ReadOnly(
            prefix + ".priority-text",
            Returning([group, priority](const HImageModel& model, const HImageBytes&) {
                return Quoted(HReportLayout::ReferenceText(model.available.GetValue(priority),
                                                           MainTable(model, group), model.exp));
            })));
        keys.push_back(ReadOnly(prefix + ".candidates",
                                Returning([group](const HImageModel& model, const HImageBytes&) {
                                    return CandidateList(model.available, group);
                                })));
        InGroup(keys, first, names.name);
    }
    // EXP has only three keys and WX only one; WX tags its single key through back() instead of
    // InGroup.
    const std::size_t exp = keys.size();
    keys.push_back(AvailableKey("group.exp.enable", Row::kEXPEnable,
                                HSettingValue::GroupEnable(Row::kEXPEnable),
                                HSettingValue::kFlagRule));
    keys.push_back(AvailableKey("group.exp.tx-tot", Row::kEXPTxTot,
                                HSettingValue::AvailableFlag(Row::kEXPTxTot),
                                HSettingValue::kFlagRule));
    keys.push_back(AvailableKey("group.exp.status-icon", Row::kEXPStatusIcon,
                                HSettingValue::AvailableFlag(Row::kEXPStatusIcon),
                                HSettingValue::kFlagRule));
    InGroup(keys, exp, "exp");
    keys.push_back(AvailableKey("group.wx.enable", Row::kWXEnable,
                                HSettingValue::GroupEnable(Row::kWXEnable),
                                HSettingValue::kFlagRule));
    keys.back().group = "wx";
    // Keys from here on keep an empty group, marking settings of the whole radio; none of them has
    // a writer.
    keys.push_back(AvailableKey("group.current", Row::kCurrentGroup));
    keys.push_back(ReadOnly(
        "group.current-channel", Returning([](const HImageModel&, const HImageBytes& image) {
            // Read from the image header rather than the decoded model; -1 when the row lies
            // outside the image.
            return std::to_string(ReadImageRow(
                image, HChannelLayout::HeaderRows()[HChannelLayout::kHeaderCurrentChannel]));
        })));
    keys.push_back(AvailableKey("flag.weather-group", Row::kWeatherGroupFlag));
    keys.push_back(AvailableKey("flag.priority-watch", Row::kPriorityWatch));
    keys.push_back(AvailableKey("flag.group-state-a", Row::kGroupStateA));
    keys.push_back(AvailableKey("flag.group-state-b", Row::kGroupStateB));
    keys.push_back(AvailableKey("flag.group-state-c", Row::kGroupStateC));
}

void HSettingTable::AddSettings(std::vector<HSettingKey>& keys) {
    // Reader factory for a common-settings row printed as a decimal integer.
    const auto common = [](HCommonParams::Row row) {
        return Returning([row](const HImageModel& model, const HImageBytes&) {
            return std::to_string(model.common.GetValue(row));
        });
    };
    // Braced keys fill HSettingKey members in declaration order: key, read, write, rule, then
    // feature.
    keys.push_back({"common.scan-resume", common(HCommonParams::kScanResumeTime),
                    HSettingValue::ScanResume(), HSettingValue::kScanResumeRule});
    keys.push_back(ReadOnly("common.scan-resume-text",
                            Returning([](const HImageModel& model, const HImageBytes&) {
                                return Quoted(model.common.GetScanResumeText());
                            })));
    keys.push_back({"common.weather-alert", common(HCommonParams::kWeatherAlert),
                    HSettingValue::WeatherAlert(), HSettingValue::kFlagRule});
    keys.push_back(ReadOnly("common.weather-alert-text",
                            Returning([](const HImageModel& model, const HImageBytes&) {
                                return Quoted(model.common.GetWeatherAlertText());
                            })));
    keys.push_back(ReadOnly("common.kept-value", common(HCommonParams::kCommonValue)));

    // The Dsc feature marks keys that a file of a model without that part does not accept.
    keys.push_back({"dsc.mmsi", Returning([](const HImageModel& model, const HImageBytes&) {
                        return model.dsc.GetMMSIText();
                    }),
                    HSettingValue::MMSI(), HSettingValue::MMSIRule(), HRadioFeature::Dsc});
    keys.push_back({"dsc.entry-count", Returning([](const HImageModel& model, const HImageBytes&) {
                        return std::to_string(model.dsc.GetValue(HDSCParams::kEntryCount));
                    }),
                    HSettingValue::EntryCount(), HSettingValue::kEntryCountRule,
                    HRadioFeature::Dsc});

    const std::array<const char*, 4> atisKeys = {"atis.usa", "atis.intl", "atis.canada",
                                                 "atis.exp"};
    for (int k = 0; k < 4; ++k) {
        // The four ATIS usable rows are taken as consecutive from kUsableUSA, in the order of
        // atisKeys.
        const int row = HATISParams::kUsableUSA + k;
        keys.push_back({atisKeys[static_cast<std::size_t>(k)],
                        Returning([row](const HImageModel& model, const HImageBytes&) {
                            return std::to_string(model.atis.GetValue(row));
                        }),
                        HSettingValue::ATISUsable(row), HSettingValue::kFlagRule,
                        HRadioFeature::Atis});
    }
    keys.push_back({"atis.code", Returning([](const HImageModel& model, const HImageBytes&) {
                        return model.atis.GetATISCodeText();
                    }),
                    HSettingValue::ATISCode(), HSettingValue::ATISCodeRule(), HRadioFeature::Atis});
    keys.push_back(
        ReadOnly("atis.checksum", Returning([](const HImageModel& model, const HImageBytes&) {
                     return Hex4(model.atis.GetValue(HATISParams::kChecksum));
                 })));

    for (int k = 0; k < HSameCodeParams::kCodeCount; ++k) {
        // Keys are numbered from 1: code index 0 becomes "same.1".
        keys.push_back({"same." + std::to_string(k + 1),
                        Returning([k](const HImageModel& model, const HImageBytes&) {
                            return model.same.GetSameCode(k);
                        }),
                        HSettingValue::SameCode(k), HSettingValue::SameCodeRule(),
                        HRadioFeature::Same});
    }
}

void HSettingTable::AddChannels(std::vector<HSettingKey>& keys) {
    // The order of this array is the order of the channel sections in the listing.
    const std::array<ChannelTableKey, 5> tables = {{
        {"usa", [](const HImageModel& m) -> const HChannelParams& { return m.usa; }, kGroupUSA},
        {"intl", [](const HImageModel& m) -> const HChannelParams& { return m.intl; }, kGroupINTL},
        {"canada", [](const HImageModel& m) -> const HChannelParams& { return m.canada; },
         kGroupCANADA},
        {"exp", [](const HImageModel& m) -> const HChannelParams& { return m.exp; }, kGroupEXP},
        {"wx", [](const HImageModel& m) -> const HChannelParams& { return m.wx; }, kGroupWX},
    }};
    for (const ChannelTableKey& entry : tables) {
        const auto table = entry.table;
        const std::string group = entry.prefix;
        // used-count opens each section; it gets the group's tag but keeps channel -1.
        keys.push_back(ReadOnly(group + ".used-count",
                                Returning([table](const HImageModel& model, const HImageBytes&) {
                                    return std::to_string(table(model).CountUsed());
                                })));
        keys.back().group = group;
        // The channel count comes from the group's layout, not from the decoded table.
        const int count = HChannelLayout::ForGroup(entry.groupId)->channelCount;
        for (int i = 0; i < count; ++i) {
            // Each channel key is read-only and records its group and index for diff; its reader
            // and its field reader both go through ForEachChannelField, so the printed line and
            // the compared fields stay the same.
            HSettingKey channel =
                ReadOnly(group + "." + std::to_string(i),
                         [table, i](const HImageModel& model, const HImageBytes&,
                                    std::string& out) { AppendChannelLine(out, table(model), i); });
            channel.group = group;
            channel.channel = i;
            channel.fields = [table, i](const HImageModel& model, const HImageBytes&) {
                return ChannelFields(table(model), i);
            };
            keys.push_back(std::move(channel));
        }
    }
}

std::vector<HSettingField> HSettingTable::ChannelFields(const HChannelParams& table, int i) {
    std::vector<HSettingField> fields;
    fields.reserve(kMostChannelFields);
    ForEachChannelField(
        table, i,
        [&fields](std::string_view label, std::string_view value, bool quoted, bool follows) {
            // " name-length=" becomes "name-length" by dropping the leading space and trailing
            // '='; quoted values keep their quotes, so a diff shows them as the line does.
            fields.push_back({label.substr(1, label.size() - 2),
                              quoted ? Quoted(value) : std::string(value), follows});
        });
    return fields;
}
