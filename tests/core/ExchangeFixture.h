#pragma once

#include "exchange/HSettingTable.h"
#include "image/HMemoryImage.h"
#include "params/HDefaultImages.h"
#include "params/HImageModel.h"

#include <memory>
#include <string>

// The built-in image of a product type, and one setting of an image as
// `pl46 show` prints it.
inline HImageBytes DefaultImage(HProductType productType) {
    return *HDefaultImages::Find(productType);
}

inline std::string ShowValue(const HImageBytes& image, const std::string& key) {
    const HSettingKey* setting = HSettingTable::Find(key);
    if (setting == nullptr) {
        return "<no key " + key + ">";
    }
    const auto model = std::make_unique<HImageModel>(image);
    return setting->Value(*model, image);
}
