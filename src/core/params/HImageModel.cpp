#include "params/HImageModel.h"

#include <memory>

HImageModel::HImageModel() : available(usa, intl, canada, exp) {}

HImageModel::HImageModel(const HImageBytes& image) : HImageModel() {
    Decode(image);
}

void HImageModel::Decode(const HImageBytes& image) {
    usa.Load(image);
    intl.Load(image);
    canada.Load(image);
    exp.Load(image);
    available.Load(image);
    DecodePageSettings(image);
}

void HImageModel::DecodePageSettings(const HImageBytes& image) {
    wx.Load(image);
    common.Load(image);
    dsc.Load(image);
    atis.Load(image);
    same.Load(image);
}

void HImageModel::Encode(HImageBytes& image) {
    available.StoreLists(image);
    available.Store(image);
    usa.Store(image);
    intl.Store(image);
    canada.Store(image);
    exp.Store(image);
    wx.Store(image);
    common.Store(image);
    dsc.Store(image);
    atis.Store(image);
    same.Store(image);
}

void HImageModel::EncodeForSaving(HImageBytes& image) {
    DecodePageSettings(image);
    Encode(image);
}

void HImageModel::Reencode(HImageBytes& image) {
    // Some ten kilobytes of parameter objects: kept off the caller's stack.
    const auto model = std::make_unique<HImageModel>(image);
    model->Encode(image);
}

void HImageModel::Merge(const HImageBytes& document, HImageBytes& radio) {
    // Some ten kilobytes of parameter objects: kept off the caller's stack.
    const auto model = std::make_unique<HImageModel>(document);
    model->Encode(radio);
}
