#pragma once

#include "image/HMemoryImage.h"
#include "radio/HRadioModel.h"

// The built-in memory images, one per radio model: the factory channel plan
// with the settings of a new radio. They differ only in the product type bit.
// Built once, at first use; safe to call from any thread.
class HDefaultImages {
  public:
    // The image of a model's product type; nullptr for a type no model has.
    static const HImageBytes* Find(HProductType productType);
};
