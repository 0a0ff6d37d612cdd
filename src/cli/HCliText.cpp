#include "HCliText.h"

std::string HCliText::ForTerminal(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    for (char c : text) {
        if (c != '\r') {
            result.push_back(c);
        }
    }
    return result;
}
