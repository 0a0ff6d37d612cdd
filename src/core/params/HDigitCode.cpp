/*
 * Checks one identity code text. Empty text is accepted as not set. Non-digits are rejected before
 * the length is compared, so a text with both faults reports only its characters.
 */
#include "params/HDigitCode.h"

#include <algorithm>

std::string HDigitCode::Error(std::string_view name, std::string_view text, int digits) {
    if (text.empty()) {
        return {};
    }
    const std::string quoted = "\"" + std::string(text) + "\"";
    if (!std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return "The " + std::string(name) + " " + quoted +
               " holds characters other than digits. Type digits only.";
    }
    const auto count = static_cast<int>(text.size());
    if (count == digits) {
        return {};
    }
    // For name "User MMSI", text "12345" and 9 digits this reads "...must have 9 digits; "12345"
    // has 5."
    return "The " + std::string(name) + " must have " + std::to_string(digits) + " digits; " +
           quoted + " has " + std::to_string(count) + ". Type all " + std::to_string(digits) +
           " digits, or clear the box to leave it unset.";
}
