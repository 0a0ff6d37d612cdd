#pragma once

#include "image/HFieldDesc.h"
#include "image/HMemoryImage.h"

// The group the radio starts in (byte 0031 bits 0-1: 0 USA, 1 INTL, 2 CANADA,
// 3 none). The channel-group settings own it and name this row in their
// table; a channel table only reads it to pick its current channel.
inline constexpr HFieldDesc kCurrentGroupRow = NumberRow(0x0031, 0, 2, 0);

int ReadCurrentGroup(const HImageBytes& image);
