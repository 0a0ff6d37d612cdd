#pragma once

#include "exchange/HImportOutcome.h"
#include "image/HMemoryImage.h"

#include <string_view>

// A channel CSV of either format, told apart by its header: the program's own
// (HChannelCsv) or CHIRP's (HChirpCsv).
class HCsvImport {
  public:
    enum class Format { Channels, Chirp };

    static Format FormatOf(std::string_view csv);

    // skipInvalid lets a CHIRP import skip the rows the radio cannot take.
    static bool Import(std::string_view csv, HImageBytes& image, bool skipInvalid,
                       HImportOutcome& outcome);
};
