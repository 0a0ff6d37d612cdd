/*
 * Binds the USA channel layout to the shared channel parameter code.
 */
#include "params/HUSAChannelParams.h"

HUSAChannelParams::HUSAChannelParams() : HChannelParams(HChannelLayout::USA()) {}
