#pragma once

#include "image/HMemoryImage.h"

// The two built-in memory images, one per product type: the factory channel
// plan with the settings of a new radio. They differ only in the product type
// bit. Built once, at first use; safe to call from any thread.
class HDefaultImages {
  public:
    static constexpr int kCount = 2;

    // The image of product type 0 (KH250S) or 1 (KH350S); nullptr for any other value.
    static const HImageBytes* Find(int productType);
};
