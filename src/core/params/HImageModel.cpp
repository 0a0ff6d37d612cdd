/*
 * Decodes an image into every settings section and encodes them back over a copy of the decoded
 * base, so bytes that no section names survive a round trip.
 */
#include "params/HImageModel.h"

#include <memory>

// available gets the four channel groups; they are declared before it, so they are constructed
// first.
HImageModel::HImageModel() : available(usa, intl, canada, exp) {}

HImageModel::HImageModel(const HImageBytes& image) : HImageModel() {
    Decode(image);
}

void HImageModel::Decode(const HImageBytes& image) {
    m_base = image;
    usa.Load(image);
    intl.Load(image);
    canada.Load(image);
    exp.Load(image);
    available.Load(image);
    wx.Load(image);
    common.Load(image);
    dsc.Load(image);
    atis.Load(image);
    same.Load(image);
}

HImageBytes HImageModel::Encode() {
    HImageBytes image = m_base;
    EncodeInto(image);
    return image;
}

void HImageModel::EncodeInto(HImageBytes& image) {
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

void HImageModel::Reencode(HImageBytes& image) {
    // Some ten kilobytes of parameter objects: kept off the caller's stack.
    image = std::make_unique<HImageModel>(image)->Encode();
}

void HImageModel::Merge(const HImageBytes& encoded, HImageBytes& radio) {
    // Unlike Encode, no base is copied in: radio keeps every byte the sections do not write.
    std::make_unique<HImageModel>(encoded)->EncodeInto(radio);
}
