/*
 * Binds the INTL channel layout to the shared channel parameter code.
 */
#include "params/HINTLChannelParams.h"

HINTLChannelParams::HINTLChannelParams() : HChannelParams(HChannelLayout::INTL()) {}
