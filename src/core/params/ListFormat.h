#pragma once

#include "params/ListItem.h"

#include <string>
#include <vector>

// What a drop-down list offers. Named items (kind 0) come from a ListItem
// array, a numeric range (kind 1) is generated from start and step (both in
// tenths), a value list (kind 2) pairs `values` with `names`.
struct ListFormat {
    enum Kind : int { kNamedItems = 0, kNumericRange = 1, kValueList = 2 };

    // Never listed in a value list; every value list uses this marker for an empty slot.
    static constexpr int kNoValue = 0xFFFF;

    int listKind = kNamedItems;
    int count = 0;         // kind 0: items examined; kind 1: positions, leading entry included
    std::string firstText; // optional leading entry, e.g. "OFF"; empty means none
    int firstValue = 0;    // value of the leading entry of a value list
    int start = 0;
    int step = 0;
    std::string unit;
    std::vector<int> values;
    std::vector<std::string> names;
    int excluded = kNoValue;

    // The entries a list filled from this format shows, in order, each with
    // the value it stands for (every returned entry is usable). Kinds other
    // than 0..2 give no entries.
    std::vector<ListItem> Entries(const std::vector<ListItem>& items = {}) const;

    friend bool operator==(const ListFormat&, const ListFormat&) = default;
};
