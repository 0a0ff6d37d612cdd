#pragma once

#include "image/HFieldDesc.h"
#include "image/HMemoryImage.h"
#include "radio/HRadioModel.h"

// The two fields that say which radio an image belongs to. Every table that
// shows the product type names this row; nothing else spells its offset.
inline constexpr HFieldDesc kProductTypeRow = NumberRow(0x0007, 7, 1, 0, 0, 1); // read-only
inline constexpr HFieldDesc kProductNumberRow = NumberRow(0x0004, 0, 16, 0, 0, 1);

HProductType ReadProductType(const HImageBytes& image);
int ReadProductNumber(const HImageBytes& image);
// Sets the product type bit, keeping the rest of its byte.
void WriteProductType(HImageBytes& image, HProductType productType);
