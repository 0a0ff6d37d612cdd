/*
 * Compares two images setting by setting through HSettingTable. Each image is decoded into an
 * HImageModel, and every key's show text is compared between the two. Keys with a fields function
 * are compared field by field instead, and each difference becomes an HSettingChange. Lines turns
 * those changes into text, and Blocks compares the raw bytes block by block.
 */
#include "exchange/HImageDiff.h"

#include "exchange/HSettingTable.h"
#include "exchange/HShowValue.h"
#include "params/HImageModel.h"

#include <algorithm>
#include <memory>

namespace {

// The name of a setting within its group: "group.usa.priority" and
// "usa.used-count" are "priority" and "used-count" of group usa.
std::string SettingInGroup(const HSettingKey& setting) {
    if (setting.group.empty()) {
        return setting.key;
    }
    // A key starting with "group.<group>." drops that prefix; any other grouped key drops as many
    // characters as the group name plus one.
    const std::string grouped = "group." + setting.group + ".";
    const std::size_t prefix =
        setting.key.starts_with(grouped) ? grouped.size() : setting.group.size() + 1;
    return setting.key.substr(prefix);
}

std::string NumberText(const std::vector<HSettingField>& fields) {
    for (const HSettingField& field : fields) {
        if (field.name == "number") {
            return HShowValue::Unquoted(field.value);
        }
    }
    return {};
}

void AddFieldChanges(const HSettingKey& setting, const std::vector<HSettingField>& a,
                     const std::vector<HSettingField>& b, std::vector<HSettingChange>& changes) {
    // The channel number comes from a, or from b when a's is empty, and tags every change of this
    // channel.
    const std::string numberA = NumberText(a);
    const std::string number = numberA.empty() ? NumberText(b) : numberA;
    bool previousChanged = false;
    // Fields are paired by position; where one list is longer, its extra fields are not compared.
    for (std::size_t k = 0; k < a.size() && k < b.size(); ++k) {
        const bool changed = a[k].value != b[k].value;
        // A followsPrevious field is left out only when the field before it also changed; if it
        // changed alone, it is listed. Because previousChanged tracks every field, a chain of
        // following fields is dropped together.
        const bool follows = previousChanged && a[k].followsPrevious && b[k].followsPrevious;
        if (changed && !follows) {
            const std::string name(a[k].name);
            // The key names the field under its setting, as in "usa.9.name".
            changes.push_back({setting.key + "." + name, setting.group, setting.channel, number,
                               name, a[k].value, b[k].value});
        }
        previousChanged = changed;
    }
}

} // namespace

std::vector<HSettingChange> HImageDiff::Changes(const HImageBytes& a, const HImageBytes& b) {
    const auto first = std::make_unique<HImageModel>(a);
    const auto second = std::make_unique<HImageModel>(b);
    std::vector<HSettingChange> changes;
    for (const HSettingKey& setting : HSettingTable::Keys()) {
        if (setting.fields) {
            AddFieldChanges(setting, setting.fields(*first, a), setting.fields(*second, b),
                            changes);
            continue;
        }
        const std::string before = setting.Value(*first, a);
        const std::string after = setting.Value(*second, b);
        if (before != after) {
            changes.push_back({setting.key,
                               setting.group,
                               setting.channel,
                               {},
                               SettingInGroup(setting),
                               before,
                               after});
        }
    }
    return changes;
}

std::vector<std::string> HImageDiff::Lines(const HImageBytes& a, const HImageBytes& b) {
    std::vector<std::string> lines;
    for (const HSettingChange& change : Changes(a, b)) {
        lines.push_back(change.Line());
    }
    return lines;
}

std::vector<int> HImageDiff::Blocks(const HImageBytes& a, const HImageBytes& b, int blockSize) {
    std::vector<int> blocks;
    if (blockSize <= 0) {
        return blocks;
    }
    // With blockSize 64, a difference at byte 130 reports block 2; the last block is shorter when
    // kImageSize is not a multiple of blockSize.
    for (int start = 0; start < kImageSize; start += blockSize) {
        const int end = std::min(start + blockSize, kImageSize);
        if (!std::equal(a.begin() + start, a.begin() + end, b.begin() + start)) {
            blocks.push_back(start / blockSize);
        }
    }
    return blocks;
}
