#include "image/HFieldAccessor.h"
#include "image/HRecordAccessor.h"
#include "params/HChannelLayout.h"
#include "params/HDefaultImages.h"
#include "params/HImageModel.h"
#include "report/HReportLayout.h"

#include <benchmark/benchmark.h>
#include <memory>

// Decoding and encoding the whole image, as the document does after a load
// and before a save, and the raw cost of the descriptor rows underneath.
// The settings of the common, DSC, ATIS and SAME classes keep their rows to
// themselves; their rows are measured inside decode all and encode all.

namespace {

const HChannelLayout* const kLayouts[] = {&HChannelLayout::USA(), &HChannelLayout::INTL(),
                                          &HChannelLayout::CANADA(), &HChannelLayout::EXP(),
                                          &HChannelLayout::WX()};

void Decode(benchmark::State& state) {
    const HImageBytes image = *HDefaultImages::Find(HProductType::KH350S);
    auto decoded = std::make_unique<HImageModel>();
    for (auto _ : state) {
        decoded->Decode(image);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(Decode);

void Encode(benchmark::State& state) {
    auto decoded = std::make_unique<HImageModel>(*HDefaultImages::Find(HProductType::KH350S));
    for (auto _ : state) {
        HImageBytes image = decoded->Encode();
        benchmark::DoNotOptimize(image.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(Encode);

// Every numeric row of every channel of the five tables, then every name.
void ChannelRowsRead(benchmark::State& state) {
    const HImageBytes image = *HDefaultImages::Find(HProductType::KH350S);
    std::int64_t rows = 0;
    for (auto _ : state) {
        long sum = 0;
        for (const HChannelLayout* layout : kLayouts) {
            for (int channel = 0; channel < layout->channelCount; ++channel) {
                for (int row = 0; row < layout->rowCount; ++row) {
                    if (layout->IsTextRow(row)) {
                        sum += static_cast<long>(layout->ReadName(image, channel).size());
                    } else {
                        sum += layout->Read(image, channel, row);
                    }
                    ++rows;
                }
            }
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(rows);
}
BENCHMARK(ChannelRowsRead);

void ChannelRowsWrite(benchmark::State& state) {
    HImageBytes image = *HDefaultImages::Find(HProductType::KH350S);
    // Write back what is there, so every iteration does the same work.
    struct Cell {
        const HChannelLayout* layout;
        int channel;
        int row;
        int value;
        std::string name;
    };
    std::vector<Cell> cells;
    for (const HChannelLayout* layout : kLayouts) {
        for (int channel = 0; channel < layout->channelCount; ++channel) {
            for (int row = 0; row < layout->rowCount; ++row) {
                const bool text = layout->IsTextRow(row);
                cells.push_back({layout, channel, row, text ? 0 : layout->Read(image, channel, row),
                                 text ? layout->ReadName(image, channel) : std::string()});
            }
        }
    }
    for (auto _ : state) {
        for (const Cell& cell : cells) {
            if (cell.layout->IsTextRow(cell.row)) {
                cell.layout->WriteName(image, cell.channel, cell.name);
            } else {
                cell.layout->Write(image, cell.channel, cell.row, cell.value);
            }
        }
        benchmark::DoNotOptimize(image.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(cells.size()));
}
BENCHMARK(ChannelRowsWrite);

// The group settings, their candidate lists and the channel-table header:
// read every row, then write the same value back.
void GroupRowsReadWrite(benchmark::State& state) {
    HImageBytes image = *HDefaultImages::Find(HProductType::KH350S);
    const auto groupRows = HAvailableChannelParams::Rows();
    const auto listRows = HAvailableChannelParams::ListRows();
    HFieldAccessor groups(groupRows.data(), static_cast<int>(groupRows.size()), image.data());
    HFieldAccessor header(HChannelLayout::HeaderRows(), HChannelLayout::kHeaderRowCount,
                          image.data());
    HRecordAccessor lists(listRows.data(), static_cast<int>(listRows.size()), image.data(), 0,
                          HAvailableChannelParams::kListEntryBytes);
    std::int64_t rows = 0;
    for (auto _ : state) {
        for (HFieldAccessor* accessor : {&groups, &header}) {
            for (int row = 0; row < accessor->RowCount(); ++row) {
                accessor->WriteValue(row, accessor->ReadValue(row));
                ++rows;
            }
        }
        for (int entry = 0; entry < HAvailableChannelParams::kStoredEntries; ++entry) {
            lists.SelectRecord(entry);
            for (int row = 0; row < lists.RowCount(); ++row) {
                lists.WriteValue(row, lists.ReadValue(row));
                ++rows;
            }
        }
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(rows);
}
BENCHMARK(GroupRowsReadWrite);

// Every page of the report of a decoded image.
void ReportAllPages(benchmark::State& state) {
    const HImageBytes image = *HDefaultImages::Find(HProductType::KH350S);
    const auto decoded = std::make_unique<HImageModel>(image);
    for (auto _ : state) {
        const HReportLayout layout(*decoded, "/home/user/radio.L46");
        std::size_t lines = 0;
        for (int page = 1; page <= layout.TotalPages(); ++page) {
            lines += layout.PageLines(page).size();
        }
        benchmark::DoNotOptimize(lines);
    }
}
BENCHMARK(ReportAllPages);

} // namespace
