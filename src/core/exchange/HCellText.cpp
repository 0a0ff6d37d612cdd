#include "exchange/HCellText.h"

#include "params/HChannelParams.h"
#include "params/HCharFilter.h"
#include "params/HEditFormats.h"

#include <array>
#include <cctype>
#include <charconv>

bool HCellText::SameLetters(std::string_view a, std::string_view b) {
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

std::optional<double> HCellText::Hertz(std::string_view cell) {
    for (const char ch : cell) {
        if (!HCharFilter::IsDecimal(static_cast<unsigned char>(ch))) {
            return std::nullopt;
        }
    }
    double megahertz = 0;
    const char* end = cell.data() + cell.size();
    const auto [stop, error] =
        std::from_chars(cell.data(), end, megahertz, std::chars_format::fixed);
    if (error != std::errc() || stop != end) {
        return std::nullopt;
    }
    return megahertz * HEditFormats::Frequency().operand;
}

std::string HCellText::Megahertz(int hertz) {
    std::array<char, 32> text{};
    const auto result = std::to_chars(text.data(), text.data() + text.size(), hertz / 1e6,
                                      std::chars_format::fixed, 4);
    return std::string(text.data(), result.ptr);
}

std::string HCellText::YesNo(bool value) {
    return value ? kYes : kNo;
}

std::optional<bool> HCellText::ParseYesNo(std::string_view cell) {
    const std::optional<int> value = ItemValue({{kNo, 0, true}, {kYes, 1, true}}, cell);
    return value ? std::optional<bool>(*value != 0) : std::nullopt;
}

std::optional<int> HCellText::ItemValue(const std::vector<ListItem>& items, std::string_view cell) {
    for (const ListItem& item : items) {
        if (SameLetters(cell, item.name)) {
            return item.value;
        }
    }
    return std::nullopt;
}

std::string HCellText::Choices(const std::vector<ListItem>& items) {
    std::string text;
    for (std::size_t i = 0; i < items.size(); ++i) {
        text += (i == 0 ? "" : i + 1 == items.size() ? " or " : ", ") + items[i].name;
    }
    return text;
}

std::vector<ListItem> HCellText::ScrambleItems() {
    std::vector<ListItem> items;
    for (int value = 0; value < HChannelParams::kScrambleValueCount; ++value) {
        items.push_back({HChannelParams::ScrambleText(value), value, true});
    }
    return items;
}
