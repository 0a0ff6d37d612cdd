/*
 * Binds the EXP channel group to the EXP layout of HChannelLayout.
 */
#include "params/HEXPChannelParams.h"

HEXPChannelParams::HEXPChannelParams() : HChannelParams(HChannelLayout::EXP()) {}
