#include "exchange/HImageDiff.h"

#include "exchange/HSettingTable.h"
#include "params/HImageModel.h"

#include <algorithm>
#include <memory>

std::vector<std::string> HImageDiff::Lines(const HImageBytes& a, const HImageBytes& b) {
    const auto first = std::make_unique<HImageModel>(a);
    const auto second = std::make_unique<HImageModel>(b);
    std::vector<std::string> lines;
    for (const HSettingKey& setting : HSettingTable::Keys()) {
        const std::string before = setting.read(*first, a);
        const std::string after = setting.read(*second, b);
        if (before != after) {
            lines.push_back(setting.key + ": " + before + " -> " + after);
        }
    }
    return lines;
}

std::string HImageDiff::Listing(const std::vector<std::string>& lines, const std::string& from,
                                const std::string& to) {
    std::string text =
        std::to_string(lines.size()) + " settings differ (" + from + " -> " + to + "):";
    for (const std::string& line : lines) {
        text += "\n" + line;
    }
    return text;
}

std::vector<int> HImageDiff::Blocks(const HImageBytes& a, const HImageBytes& b, int blockSize) {
    std::vector<int> blocks;
    if (blockSize <= 0) {
        return blocks;
    }
    for (int start = 0; start < kImageSize; start += blockSize) {
        const int end = std::min(start + blockSize, kImageSize);
        if (!std::equal(a.begin() + start, a.begin() + end, b.begin() + start)) {
            blocks.push_back(start / blockSize);
        }
    }
    return blocks;
}
