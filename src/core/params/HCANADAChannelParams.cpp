/*
 * Constructs the CANADA channel table from the CANADA channel layout.
 */
#include "params/HCANADAChannelParams.h"

HCANADAChannelParams::HCANADAChannelParams() : HChannelParams(HChannelLayout::CANADA()) {}
