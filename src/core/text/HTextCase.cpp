/*
 * Texts of different lengths differ; otherwise each pair of characters is compared after tolower.
 */
#include "text/HTextCase.h"

#include <algorithm>
#include <cctype>

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) ==
               std::tolower(static_cast<unsigned char>(y));
    });
}
