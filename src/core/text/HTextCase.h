#pragma once

#include <string_view>

// Whether two texts are the same but for the case of their ASCII letters, as
// file names and model names are compared.
bool EqualsIgnoringCase(std::string_view a, std::string_view b);
