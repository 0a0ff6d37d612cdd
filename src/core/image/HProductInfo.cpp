/*
 * Reads the product type bit and product number through one-row accessors, and writes the type.
 */
#include "image/HProductInfo.h"

#include "image/HFieldAccessor.h"

namespace {

int ReadRow(const HImageBytes& image, const HFieldDesc& row) {
    // The accessor only reads here.
    const HFieldAccessor accessor(&row, 1, const_cast<std::uint8_t*>(image.data()));
    return accessor.ReadValue(0);
}

} // namespace

HProductType ReadProductType(const HImageBytes& image) {
    return static_cast<HProductType>(ReadRow(image, kProductTypeRow));
}

int ReadProductNumber(const HImageBytes& image) {
    return ReadRow(image, kProductNumberRow);
}

void WriteProductType(HImageBytes& image, HProductType productType) {
    // The shared row is read-only, which WriteRawAt honours, so the write goes through a copy with
    // the flag cleared.
    HFieldDesc writable = kProductTypeRow;
    writable.readOnly = 0;
    HFieldAccessor(&writable, 1, image.data()).WriteValue(0, static_cast<int>(productType));
}
