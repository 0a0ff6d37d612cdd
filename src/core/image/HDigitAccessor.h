#pragma once

#include "image/HRecordAccessor.h"

// Record accessor for digit strings: digits pass unchanged, anything else
// becomes the character '0' in either direction.
class HDigitAccessor : public HRecordAccessor {
  public:
    using HRecordAccessor::HRecordAccessor;

  protected:
    char ByteToChar(std::uint8_t byte) const override;
    std::uint8_t CharToByte(char c) const override;
};
