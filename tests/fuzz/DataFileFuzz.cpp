// A data file of any bytes and any length, opened the way the program opens
// one, then decoded, encoded for saving, printed as the report and listed as
// `pl46 show` lists it.
#include "FuzzScratchFile.h"
#include "document/HDataFile.h"
#include "exchange/HSettingTable.h"
#include "params/HImageModel.h"
#include "report/HReportLayout.h"

#include <cstdlib>
#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const FuzzScratchFile file("fuzz.L46");
    const auto& path = file.Write(data, size);
    if (HDataFile::CheckDataFile(path) != HDataFile::CheckResult::kUsable) {
        return 0;
    }
    HImageBytes image{};
    if (HDataFile::ReadResult(HDataFile::ReadImage(path, image)) !=
        HDataFile::CheckResult::kUsable) {
        return 0;
    }
    const auto decoded = std::make_unique<HImageModel>(image);
    const HReportLayout layout(*decoded, path.string());
    for (int page = 1; page <= layout.TotalPages(); ++page) {
        static_cast<void>(layout.PageLines(page));
    }
    static_cast<void>(HSettingTable::Listing(*decoded, image));

    // Saving settles at once: opening and saving the saved file changes
    // nothing. The first save is of the model decoded above, which the report
    // and the listing have only read.
    const HImageBytes once = decoded->Encode();
    if (std::make_unique<HImageModel>(once)->Encode() != once) {
        std::abort();
    }
    return 0;
}
