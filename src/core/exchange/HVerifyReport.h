#pragma once

#include "image/HMemoryImage.h"

#include <string>

// What a download's read-back says: the one text of a verify for the command
// line and the window alike.
class HVerifyReport {
  public:
    static constexpr const char* kVerifiedText = "Verified: the radio holds what was written.";
    static constexpr const char* kNotReadText =
        "Verify failed: the radio could not be read back. Download again; if it keeps "
        "failing, check the cable and the radio.";

    // Empty when the radio gave back what was written. Otherwise the failure:
    // the blocks of blockSize bytes that differ, the settings that read
    // differently (written -> read back), and what to do.
    static std::string Failure(const HImageBytes& written, const HImageBytes& readBack,
                               int blockSize);
};
