/*
 * Strips one surrounding pair of double quotes, only when no quote appears between them.
 */
#include "exchange/HShowValue.h"

std::string HShowValue::Unquoted(std::string_view value) {
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"' &&
        value.find('"', 1) == value.size() - 1) {
        return std::string(value.substr(1, value.size() - 2));
    }
    return std::string(value);
}
