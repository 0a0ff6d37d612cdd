#include "params/ListFormat.h"

#include <algorithm>
#include <cstddef>
#include <cstdio>

namespace {

std::vector<ListItem> NamedEntries(const ListFormat& format, const std::vector<ListItem>& items) {
    std::vector<ListItem> entries;
    // A count beyond the array would read past it; examine only what is there.
    const std::size_t examined =
        std::min(items.size(), static_cast<std::size_t>(std::max(format.count, 0)));
    for (std::size_t k = 0; k < examined; ++k) {
        if (items[k].usable) {
            entries.push_back({items[k].name, items[k].value, true});
        }
    }
    return entries;
}

std::vector<ListItem> RangeEntries(const ListFormat& format) {
    std::vector<ListItem> entries;
    if (!format.firstText.empty()) {
        entries.push_back({format.firstText, 0, true});
    }
    for (int k = 0; static_cast<int>(entries.size()) < format.count; ++k) {
        const int tenths = format.start + format.step * k;
        char text[48];
        std::snprintf(text, sizeof text, "%d  %s", tenths / 10, format.unit.c_str());
        // A position's value is its place in the list, the leading entry included.
        entries.push_back({text, static_cast<int>(entries.size()), true});
    }
    return entries;
}

std::vector<ListItem> ValueEntries(const ListFormat& format) {
    std::vector<ListItem> entries;
    if (!format.firstText.empty()) {
        entries.push_back({format.firstText, format.firstValue, true});
    }
    for (std::size_t k = 0; k < format.values.size(); ++k) {
        if (format.values[k] == format.excluded) {
            continue;
        }
        // A value without a name is shown with an empty name rather than read past the names.
        const std::string& name = k < format.names.size() ? format.names[k] : std::string();
        entries.push_back({name + "  " + format.unit, format.values[k], true});
    }
    return entries;
}

} // namespace

std::vector<ListItem> ListFormat::Entries(const std::vector<ListItem>& items) const {
    switch (listKind) {
    case kNamedItems:
        return NamedEntries(*this, items);
    case kNumericRange:
        return RangeEntries(*this);
    case kValueList:
        return ValueEntries(*this);
    default:
        return {};
    }
}
