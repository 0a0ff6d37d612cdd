#include "exchange/HSettingTable.h"
#include "params/HDefaultImages.h"
#include "params/HImageModel.h"

#include <benchmark/benchmark.h>
#include <memory>

// The `pl46 show` listing of a decoded image: one line per setting and per
// channel, which `pl46 diff` and `pl46 show` build for every file they read.

namespace {

void ShowListing(benchmark::State& state) {
    const HImageBytes image = *HDefaultImages::Find(HProductType::KH350S);
    const auto decoded = std::make_unique<HImageModel>(image);
    std::size_t characters = 0;
    for (auto _ : state) {
        characters += HSettingTable::Listing(*decoded, image).size();
        benchmark::DoNotOptimize(characters);
    }
}
BENCHMARK(ShowListing);

} // namespace
