#pragma once

#include "image/HMemoryImage.h"
#include "params/HATISParams.h"
#include "params/HAvailableChannelParams.h"
#include "params/HCANADAChannelParams.h"
#include "params/HCommonParams.h"
#include "params/HDSCParams.h"
#include "params/HEXPChannelParams.h"
#include "params/HINTLChannelParams.h"
#include "params/HSameCodeParams.h"
#include "params/HUSAChannelParams.h"
#include "params/HWXChannelParams.h"

// Every setting of one memory image, decoded into the parameter classes: what
// the report and the command-line listing read when they work from an image
// alone, without a document.
class HDecodedImage {
  public:
    // Descriptor defaults; nothing decoded yet.
    HDecodedImage();
    explicit HDecodedImage(const HImageBytes& image);

    HDecodedImage(const HDecodedImage&) = delete;
    HDecodedImage& operator=(const HDecodedImage&) = delete;

    // The document's order: USA, INTL, CANADA and EXP first, since the group
    // settings check their references against them; then WX, common, DSC,
    // ATIS and SAME.
    void Decode(const HImageBytes& image);

    // The settings the pages store first (WX, common, DSC, ATIS, SAME), then
    // the document's own: the four channel tables, the candidate lists and the
    // group settings. In this order the current group that the group settings
    // choose is not overwritten by the copy the common settings carry.
    void Encode(HImageBytes& image);

    HUSAChannelParams usa;
    HINTLChannelParams intl;
    HCANADAChannelParams canada;
    HEXPChannelParams exp;
    HAvailableChannelParams available;
    HWXChannelParams wx;
    HCommonParams common;
    HDSCParams dsc;
    HATISParams atis;
    HSameCodeParams same;
};
