#pragma once

#include "params/HChannelParams.h"

// The INTL channel group: 81 channels over the shared channel records.
class HINTLChannelParams final : public HChannelParams {
  public:
    HINTLChannelParams();
};
