#pragma once

#include <string>

// The text without the blanks at its end, as fixed-width fields of the image
// pad their texts.
std::string WithoutTrailingBlanks(std::string text);
