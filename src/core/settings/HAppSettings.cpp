/*
 * Fills and writes back HAppSettings through one table of keys, each pointing at the member it
 * keeps, with an optional rule for numbers and a flag for writing back at load. Load reads the
 * file once and sets each member in table order, taking a missing key's value from a
 * default-constructed HAppSettings. It then writes back the keys flagged in the table. Save writes
 * every key in the table, plus extra values, in one write. MMode and IniPath are not in the table,
 * so they are never read or written.
 */
#include "settings/HAppSettings.h"

#include "ini/HIniFile.h"

#include <algorithm>
#include <string>
#include <variant>

namespace {

// The longest device path taken from the file.
constexpr std::size_t kMaxDevicePath = 4096;

// Only 0 and 1 stand; 2 or -1 becomes 0.
int PortTypeRule(int value) {
    return value == 0 || value == 1 ? value : 0;
}

// 17 or 0 becomes 1; 1 to 16 stand.
int ComPortRule(int value) {
    return value >= 1 && value <= 16 ? value : 1;
}

// Only raises the size: 500 becomes 860, while 1024 stays 1024.
int WidthRule(int value) {
    return std::max(HAppSettings::kDefaultWidth, value);
}

int HeightRule(int value) {
    return std::max(HAppSettings::kDefaultHeight, value);
}

struct Key {
    const char* name;
    // The member it is kept in; its type is the key's, its initial value the
    // key's default.
    std::variant<int HAppSettings::*, bool HAppSettings::*, std::string HAppSettings::*> member;
    // What a number read from the file becomes; null to take it as it stands.
    int (*rule)(int) = nullptr;
    // Written back as corrected when the settings are loaded.
    bool writtenAtLoad = false;
};

// Load and Save go through these keys in this order. BAUDRATE, DEVICE and VERIFY_DOWNLOAD have no
// rule, so any value in the file is taken.
const Key kKeys[] = {
    {"PORT_TYPE", &HAppSettings::PortType, PortTypeRule, true},
    {"COM_PORT", &HAppSettings::ComPort, ComPortRule, true},
    {"BAUDRATE", &HAppSettings::BaudRate},
    {"DEVICE", &HAppSettings::DevicePath},
    {"VERIFY_DOWNLOAD", &HAppSettings::VerifyDownload},
    {"CX", &HAppSettings::Width, WidthRule},
    {"CY", &HAppSettings::Height, HeightRule},
};

template <class... Ts> struct Overloaded : Ts... { using Ts::operator()...; };
template <class... Ts> Overloaded(Ts...) -> Overloaded<Ts...>;

void LoadKey(const Key& key, const HIniReader& ini, HAppSettings& settings) {
    // Its member initializers give every key's default; being static, it is made once.
    static const HAppSettings defaults;
    std::visit(Overloaded{
                   [&](int HAppSettings::*member) {
                       const int value =
                           ini.ReadInt(HAppSettings::kSection, key.name, defaults.*member);
                       // The rule also applies to a default taken for a missing key, which it
                       // leaves as it is.
                       settings.*member = key.rule != nullptr ? key.rule(value) : value;
                   },
                   [&](bool HAppSettings::*member) {
                       // Only 1 counts as on; 2 or -1 read as off.
                       settings.*member =
                           ini.ReadInt(HAppSettings::kSection, key.name, defaults.*member) == 1;
                   },
                   [&](std::string HAppSettings::*member) {
                       settings.*member = ini.ReadString(HAppSettings::kSection, key.name,
                                                         defaults.*member, kMaxDevicePath);
                   },
               },
               key.member);
}

// The text a key is written as: a number in decimal, a flag as "1" or "0", which Load reads back
// as the same value, and a string unchanged.
HIniValue ValueOf(const Key& key, const HAppSettings& settings) {
    std::string text = std::visit(
        Overloaded{
            [&](int HAppSettings::*member) { return std::to_string(settings.*member); },
            [&](bool HAppSettings::*member) { return std::string(settings.*member ? "1" : "0"); },
            [&](std::string HAppSettings::*member) { return settings.*member; },
        },
        key.member);
    return {HAppSettings::kSection, key.name, std::move(text)};
}

} // namespace

void HAppSettings::Load() {
    // Without a file, every member keeps its current value.
    if (IniPath.empty()) {
        return;
    }
    HIniFile ini(IniPath);
    const HIniReader text = ini.Read();
    // Only the flagged keys, after their rules: a COM_PORT of 20 in the file is written back as 1.
    std::vector<HIniValue> corrected;
    for (const Key& key : kKeys) {
        LoadKey(key, text, *this);
        if (key.writtenAtLoad) {
            corrected.push_back(ValueOf(key, *this));
        }
    }
    // One write, after every key has been read.
    ini.Write(corrected);
}

bool HAppSettings::Save(const std::vector<HIniValue>& more) const {
    if (IniPath.empty()) {
        return false;
    }
    std::vector<HIniValue> values;
    for (const Key& key : kKeys) {
        values.push_back(ValueOf(key, *this));
    }
    // The extra values, such as the recent files, follow the program's own keys in the same write.
    values.insert(values.end(), more.begin(), more.end());
    return HIniFile(IniPath).Write(values);
}

std::vector<std::string_view> HAppSettings::Keys() {
    std::vector<std::string_view> names;
    for (const Key& key : kKeys) {
        names.emplace_back(key.name);
    }
    return names;
}
