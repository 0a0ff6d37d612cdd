#pragma once

#include "params/HChannelParams.h"

// The USA channel group: 81 channels over the shared channel records.
class HUSAChannelParams final : public HChannelParams {
  public:
    HUSAChannelParams();
};
