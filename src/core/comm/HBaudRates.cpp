/*
 * Answers, from one fixed rate table, which line speeds are allowed and how to list them.
 */
#include "comm/HBaudRates.h"

#include <algorithm>

namespace {

constexpr int kRates[] = {4800, 9600, 19200, 38400};

} // namespace

std::span<const int> HBaudRates::Supported() {
    return kRates;
}

bool HBaudRates::IsSupported(int rate) {
    return std::find(std::begin(kRates), std::end(kRates), rate) != std::end(kRates);
}

std::string HBaudRates::Listed() {
    std::string text;
    for (int rate : kRates) {
        // No separator goes before the first rate.
        text += (text.empty() ? "" : ", ") + std::to_string(rate);
    }
    return text;
}
