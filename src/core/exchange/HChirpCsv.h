#pragma once

#include "exchange/HCsvReader.h"
#include "exchange/HImportOutcome.h"
#include "image/HMemoryImage.h"

#include <string>
#include <string_view>
#include <vector>

class HImageModel;

// The EXP channels in CHIRP's CSV, the format users of open-source radio
// programmers keep channel lists in (Location,Name,Frequency,Duplex,Offset,
// Tone,...,Mode,TStep,Skip,Power,Comment,...), written from the published
// meaning of its columns.
//
// Frequency is the receive frequency; Duplex "+" or "-" puts TX Offset above
// or below it, "split" makes Offset the TX frequency, "off" inhibits TX.
// Skip "S" takes the channel out of the scan. Location carries the channel
// number (5 is "005").
class HChirpCsv {
  public:
    // A header naming Location and Frequency is CHIRP's.
    static bool IsChirpHeader(const HCsvRecord& header);

    // The used EXP channels, in order. Scramble codes, Power Up and the
    // duplex flag have no CHIRP column: Power Up travels as High.
    static std::string Export(const HImageModel& decoded, std::string_view lineEnd = "\r\n");

    // The rows become EXP channels 0, 1, ... in file order, used, and the
    // rest of EXP unused. Names are taken in upper case, cut to what the
    // radio shows, with a notice. A row outside the radio's band or with a
    // tone or mode the radio lacks is a problem: with skipInvalid it is
    // skipped with a notice, otherwise nothing changes.
    static bool Import(std::string_view csv, HImageBytes& image, bool skipInvalid,
                       HImportOutcome& outcome);

    // "Low" for a Power cell naming a low level or at most 1 W, else "Normal".
    static bool IsLowPower(std::string_view cell);
};
