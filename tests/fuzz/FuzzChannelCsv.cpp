// Channel CSV files come from spreadsheets, editors and other programmers
// (CHIRP's format): any bytes must either apply cleanly or be refused with
// messages and the image left as it was, with invalid rows skipped or not.
#include "exchange/HCsvImport.h"
#include "params/HDefaultImages.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view csv(reinterpret_cast<const char*>(data), size);
    const HImageBytes original = *HDefaultImages::Find(HProductType::KH350S);
    // Only CHIRP's format skips rows; the program's own ignores the choice.
    const bool chirp = HCsvImport::FormatOf(csv) == HCsvImport::Format::Chirp;
    for (const bool skipInvalid : {false, true}) {
        if (skipInvalid && !chirp) {
            break;
        }
        HImageBytes image = original;
        HImportOutcome outcome;
        const bool applied = HCsvImport::Import(csv, image, skipInvalid, outcome);
        if (applied != outcome.problems.empty() || (!applied && image != original)) {
            std::abort();
        }
    }
    return 0;
}
