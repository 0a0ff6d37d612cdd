#pragma once

#include "exchange/HSettingChange.h"
#include "image/HMemoryImage.h"

#include <string>
#include <vector>

// What differs between two images: the settings by the keys of `pl46 show`,
// a channel field by field, and the blocks of a clone transfer.
class HImageDiff {
  public:
    // Every setting and channel field that differs, in key order. A field
    // that only follows the one before it (a name's length) is part of that
    // field's change and not listed on its own.
    static std::vector<HSettingChange> Changes(const HImageBytes& a, const HImageBytes& b);
    // "KEY: VALUE_A -> VALUE_B" for each of the changes.
    static std::vector<std::string> Lines(const HImageBytes& a, const HImageBytes& b);
    // The numbers of the blockSize-byte blocks in which the images differ.
    static std::vector<int> Blocks(const HImageBytes& a, const HImageBytes& b, int blockSize);
};
