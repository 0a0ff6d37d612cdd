/*
 * Builds JSON text by hand. Show writes one member per key of HSettingTable and nests an object of
 * fields for keys that have them. Diff writes an array with one object per change. Values arrive
 * in show form and are unquoted by HShowValue before Quoted escapes them.
 */
#include "exchange/HSettingJson.h"

#include "exchange/HSettingTable.h"
#include "exchange/HShowValue.h"
#include "text/HFormatText.h"

namespace {

std::string Member(std::string_view name, const std::string& showValue) {
    return HSettingJson::Quoted(name) + ": " +
           HSettingJson::Quoted(HShowValue::Unquoted(showValue));
}

} // namespace

std::string HSettingJson::Quoted(std::string_view text) {
    std::string json = "\"";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            json += '\\';
            json += c;
        } else if (byte < 0x20 || byte >= 0x7F) {
            // Radio texts are single bytes; one past ASCII is read as Latin-1
            // so that the output is always valid JSON.
            json += FormatText("\\u%04X", static_cast<unsigned>(byte));
        } else {
            json += c;
        }
    }
    return json + "\"";
}

std::string HSettingJson::Show(const HImageModel& decoded, const HImageBytes& image) {
    std::string json = "{";
    // The first member opens on a new line and each later one is preceded by a comma, so no
    // trailing comma is written.
    const char* separator = "\n  ";
    for (const HSettingKey& setting : HSettingTable::Keys()) {
        json += separator;
        separator = ",\n  ";
        if (!setting.fields) {
            json += Member(setting.key, setting.Value(decoded, image));
            continue;
        }
        json += Quoted(setting.key) + ": {";
        const char* fieldSeparator = "";
        for (const HSettingField& field : setting.fields(decoded, image)) {
            json += fieldSeparator + Member(field.name, field.value);
            fieldSeparator = ", ";
        }
        json += "}";
    }
    return json + "\n}\n";
}

std::string HSettingJson::Diff(const std::vector<HSettingChange>& changes) {
    // An empty list is written as "[]" on one line instead of an array split over lines.
    if (changes.empty()) {
        return "[]\n";
    }
    std::string json = "[";
    const char* separator = "\n  ";
    for (const HSettingChange& change : changes) {
        const std::string channel =
            change.channel < 0 ? std::string("null") : std::to_string(change.channel);
        json += separator;
        separator = ",\n  ";
        json += "{" + Member("key", change.key) + ", " + Member("group", change.group) +
                ", \"channel\": " + channel + ", " + Member("setting", change.setting) + ", " +
                Member("a", change.a) + ", " + Member("b", change.b) + "}";
    }
    return json + "\n]\n";
}
