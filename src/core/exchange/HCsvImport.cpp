/*
 * Picks the importer for a channel CSV: a text the reader accepts whose first record passes
 * IsChirpHeader goes to HChirpCsv, and any other text goes to HChannelCsv, which parses it again.
 */
#include "exchange/HCsvImport.h"

#include "exchange/HChannelCsv.h"
#include "exchange/HChirpCsv.h"
#include "exchange/HCsvReader.h"

#include <vector>

HCsvImport::Format HCsvImport::FormatOf(std::string_view csv) {
    std::vector<HCsvRecord> records;
    std::string problem;
    // A text the reader refuses goes to the program's own format, which names the fault.
    const bool chirp = HCsvReader::Read(csv, records, problem) && !records.empty() &&
                       HChirpCsv::IsChirpHeader(records.front());
    return chirp ? Format::Chirp : Format::Channels;
}

bool HCsvImport::Import(std::string_view csv, HImageBytes& image, bool skipInvalid,
                        HImportOutcome& outcome) {
    if (FormatOf(csv) == Format::Chirp) {
        return HChirpCsv::Import(csv, image, skipInvalid, outcome);
    }
    // HChannelCsv fills only the problems list, so the outcome is reset first to clear notices and
    // invalidRows left from an earlier use.
    outcome = HImportOutcome{};
    return HChannelCsv::Import(csv, image, outcome.problems);
}
