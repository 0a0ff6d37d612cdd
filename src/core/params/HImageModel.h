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

// Every setting of one memory image: the image it was decoded from (the base,
// which keeps the bytes no setting names) and the settings decoded into the
// parameter classes. It is the one place that says in which order settings
// are read from and written into an image.
//
// Whoever holds a model edits its sections; bytes are made from it only by
// Encode, where they leave the program (a file, the radio, an undo step).
class HImageModel {
  public:
    // Descriptor defaults over an image of zeros; nothing decoded yet.
    HImageModel();
    explicit HImageModel(const HImageBytes& image);

    HImageModel(const HImageModel&) = delete;
    HImageModel& operator=(const HImageModel&) = delete;

    // The image becomes the base and every setting is decoded from it: the
    // channel tables first, since the group settings check their priority
    // channels and candidate entries against them.
    void Decode(const HImageBytes& image);

    // The base with every setting written into it. The group settings go
    // first: they choose the current group, from which the channel tables
    // then pick the current channel. Settings derived from others (the
    // current group and channel, the ATIS checksum) are computed on the way
    // and kept in the sections.
    HImageBytes Encode();

    // The image the settings were decoded from.
    const HImageBytes& Base() const { return m_base; }

    // What is done to a data file before it is sent: decode all, then encode
    // all, so derived settings are computed, not taken as the file holds them.
    static void Reencode(HImageBytes& image);

    // The download's merge: the settings of an encoded image are written into
    // the image just read from the radio, whose other bytes the radio keeps.
    // The worker thread gets bytes, not the document's model; decoding bytes
    // that Encode made gives back the settings that made them.
    static void Merge(const HImageBytes& encoded, HImageBytes& radio);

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

  private:
    void EncodeInto(HImageBytes& image);

    HImageBytes m_base{};
};
