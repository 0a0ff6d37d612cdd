#pragma once

#include "image/HFieldDesc.h"
#include "image/HMemoryImage.h"

// The two fields that say which radio an image belongs to. Every table that
// shows the product type names this row; nothing else spells its offset.
inline constexpr HFieldDesc kProductTypeRow = NumberRow(0x0007, 7, 1, 0, 0, 1); // read-only
inline constexpr HFieldDesc kProductNumberRow = NumberRow(0x0004, 0, 16, 0, 0, 1);

// The only product number this program programs.
inline constexpr int kSupportedProductNumber = 0x0003;

// DSC calls and SAME weather alerts are the KH350S's; the KH250S has neither.
inline constexpr bool HasDscAndSame(int productType) {
    return productType == KH350S;
}

// KH250S or KH350S.
int ReadProductType(const HImageBytes& image);
int ReadProductNumber(const HImageBytes& image);
// Sets the product type bit, keeping the rest of its byte.
void WriteProductType(HImageBytes& image, int productType);
