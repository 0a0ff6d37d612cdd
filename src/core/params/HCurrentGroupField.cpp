/*
 * Reads the two current-group bits of byte 0x0031 from an image, without writing.
 */
#include "params/HCurrentGroupField.h"

#include "image/HFieldAccessor.h"

int ReadCurrentGroup(const HImageBytes& image) {
    // The accessor only reads here.
    const HFieldAccessor row(&kCurrentGroupRow, 1, const_cast<std::uint8_t*>(image.data()));
    return row.ReadValue(0);
}
