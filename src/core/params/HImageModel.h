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

// Every setting of one memory image, decoded into the parameter classes, and
// the one order in which they are read from and written into an image. The
// document, the report, the command line and the transfer all go through it.
class HImageModel {
  public:
    // Descriptor defaults; nothing decoded yet.
    HImageModel();
    explicit HImageModel(const HImageBytes& image);

    HImageModel(const HImageModel&) = delete;
    HImageModel& operator=(const HImageModel&) = delete;

    // Decode all: the channel tables first, since the group settings check
    // their priority channels and candidate entries against them.
    void Decode(const HImageBytes& image);

    // Writes every setting into the image. The group settings go first: they
    // choose the current group, from which the channel tables then pick the
    // current channel. Bytes no setting names keep their values.
    void Encode(HImageBytes& image);

    // Encode for saving the document. Its pages store WX, common, DSC, ATIS
    // and SAME straight into the image, while the channel tables and group
    // settings are edited here; so the former are read back from the image
    // first, and nothing a page stored is undone.
    void EncodeForSaving(HImageBytes& image);

    // What the document does to a data file before it saves or sends it:
    // decode all, then encode all, so settings derived from others (the
    // current group and channel, the ATIS checksum) are computed, not taken
    // as the file happens to hold them.
    static void Reencode(HImageBytes& image);

    // Merge for a download: the settings decoded from the document's image
    // are written into the image just read from the radio, whose other bytes
    // the radio keeps.
    static void Merge(const HImageBytes& document, HImageBytes& radio);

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
    void DecodePageSettings(const HImageBytes& image);
};
