/*
 * Loads every parameter class from one image and stores them all back, each call passing straight
 * to the members in a fixed order.
 */
#include "report/HDecodedImage.h"

// The four channel tables are declared, and so built, before available, which is handed them here.
HDecodedImage::HDecodedImage() : available(usa, intl, canada, exp) {}

HDecodedImage::HDecodedImage(const HImageBytes& image) : HDecodedImage() {
    Decode(image);
}

void HDecodedImage::Decode(const HImageBytes& image) {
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

void HDecodedImage::Encode(HImageBytes& image) {
    wx.Store(image);
    common.Store(image);
    dsc.Store(image);
    atis.Store(image);
    same.Store(image);
    usa.Store(image);
    intl.Store(image);
    canada.Store(image);
    exp.Store(image);
    available.StoreLists(image);
    available.Store(image);
}
