#pragma once

// KH250S data files whose current group and current channel bytes are stale:
// opening and encoding the file, as the window does before a download,
// computes other values, which the radio must get from every path.
#include "image/HFieldAccessor.h"
#include "image/HMemoryImage.h"
#include "params/HAvailableChannelParams.h"
#include "params/HChannelLayout.h"
#include "params/HCurrentGroupField.h"
#include "params/HDefaultImages.h"

#include <vector>

inline constexpr int kAnyCurrentChannel = -1;

struct StaleCurrentGroupCase {
    const char* name;
    std::vector<HAvailableChannelParams::Row> disabledGroups;
    std::vector<int> unusedINTLChannels;
    int staleCurrentGroup; // raw bits the file holds
    int staleCurrentChannel;
    int expectedGroup;
    int expectedChannel; // kAnyCurrentChannel: whatever the encoding computes
};

inline const StaleCurrentGroupCase kStaleCurrentGroupCases[] = {
    {"USA disabled, INTL channels 0 and 20 unused",
     {HAvailableChannelParams::kUSAEnable},
     {0, 20},
     0,
     20,
     1,
     2},
    {"USA and INTL disabled",
     {HAvailableChannelParams::kUSAEnable, HAvailableChannelParams::kINTLEnable},
     {},
     1,
     3,
     2,
     20},
    {"all groups enabled, stale group bits", {}, {}, 2, 20, 0, kAnyCurrentChannel},
};

// Writes a row, read-only or not, as a file from elsewhere may hold it.
inline void WriteStaleRow(HImageBytes& image, const HFieldDesc* rows, int row, int value) {
    HFieldDesc writable = rows[row];
    writable.readOnly = 0;
    HFieldAccessor(&writable, 1, image.data()).WriteValue(0, value);
}

inline HImageBytes StaleCurrentGroupImage(const StaleCurrentGroupCase& c) {
    HImageBytes image = *HDefaultImages::Find(HProductType::KH250S);
    const HFieldDesc* available = HAvailableChannelParams::Rows().data();
    for (const HAvailableChannelParams::Row group : c.disabledGroups) {
        WriteStaleRow(image, available, group, 0);
    }
    const HChannelLayout& intl = *HChannelLayout::ForGroup(kGroupINTL);
    for (const int channel : c.unusedINTLChannels) {
        intl.Write(image, channel, intl.index.used, 0);
    }
    WriteStaleRow(image, available, HAvailableChannelParams::kCurrentGroup, c.staleCurrentGroup);
    WriteStaleRow(image, HChannelLayout::HeaderRows(), HChannelLayout::kHeaderCurrentChannel,
                  c.staleCurrentChannel);
    return image;
}

inline int CurrentChannelOf(HImageBytes image) {
    return HFieldAccessor(&HChannelLayout::HeaderRows()[HChannelLayout::kHeaderCurrentChannel], 1,
                          image.data())
        .ReadValue(0);
}
