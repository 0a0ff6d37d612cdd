#pragma once

class HChannelParams;
class HChannelData;

// What a page is given when it is shown: the document's channel table for the
// channel table page, one channel of it for the single-channel page, nothing
// for the other pages. These are the document's own objects, not copies.
struct HPageShowData {
    HChannelParams* table = nullptr;
    HChannelData* channel = nullptr;
};
