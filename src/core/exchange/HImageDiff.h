#pragma once

#include "image/HMemoryImage.h"

#include <string>
#include <vector>

// What differs between two images: the settings by the keys of `pl46 show`,
// and the blocks of a clone transfer.
class HImageDiff {
  public:
    // "KEY: VALUE_A -> VALUE_B" for every setting that differs, in key order.
    static std::vector<std::string> Lines(const HImageBytes& a, const HImageBytes& b);
    // The lines under a heading, "N settings differ (FROM -> TO):", one a line.
    static std::string Listing(const std::vector<std::string>& lines, const std::string& from,
                               const std::string& to);
    // The numbers of the blockSize-byte blocks in which the images differ.
    static std::vector<int> Blocks(const HImageBytes& a, const HImageBytes& b, int blockSize);
};
