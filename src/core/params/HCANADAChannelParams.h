#pragma once

#include "params/HChannelParams.h"

// The CANADA channel group: 81 channels over the shared channel records.
class HCANADAChannelParams final : public HChannelParams {
  public:
    HCANADAChannelParams();
};
