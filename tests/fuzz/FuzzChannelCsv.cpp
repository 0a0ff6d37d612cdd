// Channel CSV files come from spreadsheets and editors: any bytes must either
// apply cleanly or be refused with messages and the image left as it was.
#include "exchange/HChannelCsv.h"
#include "params/HDefaultImages.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view csv(reinterpret_cast<const char*>(data), size);
    const HImageBytes original = *HDefaultImages::Find(HProductType::KH350S);
    HImageBytes image = original;
    std::vector<std::string> problems;
    const bool applied = HChannelCsv::Import(csv, image, problems);
    if (applied != problems.empty() || (!applied && image != original)) {
        std::abort();
    }
    return 0;
}
