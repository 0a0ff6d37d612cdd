/*
 * Builds, for each radio model, the complete memory image of a new radio and returns it by product
 * type. Build starts from an image of 0xFF bytes and writes the header, the product number and the
 * product type. It then writes the shared, EXP and weather channel tables, the group settings and
 * the other parameter blocks, in that order. Each writer goes through the same layout, accessor
 * and parameter classes that load and store edited settings. All images are built together on the
 * first Find call and kept for the life of the program; only the product number and product type
 * depend on the model.
 */
#include "params/HDefaultImages.h"

#include "image/HFieldAccessor.h"
#include "image/HProductInfo.h"
#include "image/HRecordAccessor.h"
#include "params/HATISParams.h"
#include "params/HAvailableChannelParams.h"
#include "params/HChannelLayout.h"
#include "params/HChannelParams.h"
#include "params/HCommonParams.h"
#include "params/HDSCParams.h"
#include "params/HSameCodeParams.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <string_view>
#include <vector>

namespace {

// The marine VHF channel plan of the shared USA / INTL / CANADA records.
// used, power and duplex hold one digit per group in the order USA, INTL,
// CANADA; power codes: 0 Normal, 1 Low, 2 Power Up, 3 TX INH. The receive
// frequency is always 4.6 MHz above the transmit frequency.
struct SharedChannel {
    int index;
    const char* number;
    // Transmit frequency in kHz; WriteSharedChannels multiplies it by 1000 for the hertz rows.
    int txKHz;
    // One character per group, read by Digit: "011" leaves the channel unused in USA and used in
    // INTL and CANADA.
    const char* used;
    const char* power;
    // A single value written unchanged to all three groups, unlike used, power and duplex.
    int duplexPermitted;
    const char* duplex;
    const char* name;
};

// Row i must carry index i, since index is the record number written in every group; the
// static_assert below enforces this.
constexpr SharedChannel kSharedPlan[] = {
    {0, "01", 156'050, "011", "000", 1, "011", "PORT OPS"},
    {1, "01A", 156'050, "100", "000", 0, "000", "PORT OPS/VTS"},
    {2, "02", 156'100, "011", "000", 1, "011", "PORT OPS"},
    {3, "03", 156'150, "011", "000", 1, "011", "PORT OPS"},
    {4, "03A", 156'150, "100", "000", 0, "000", "GOVERNMENT"},
    {5, "04", 156'200, "010", "000", 1, "010", "PORT OPS"},
    {6, "04A", 156'200, "001", "000", 0, "000", "COAST GUARD"},
    {7, "05", 156'250, "010", "000", 1, "010", "PORT OPS"},
    {8, "05A", 156'250, "101", "000", 0, "000", "PORT OPS/VTS"},
    {9, "06", 156'300, "111", "000", 1, "000", "SAFETY"},
    {10, "07", 156'350, "010", "000", 1, "010", "PORT OPS"},
    {11, "07A", 156'350, "101", "000", 0, "000", "COMMERCIAL"},
    {12, "08", 156'400, "111", "000", 1, "000", "COMMERCIAL"},
    {13, "09", 156'450, "111", "000", 1, "000", "CALLING"},
    {14, "10", 156'500, "111", "000", 1, "000", "COMMERCIAL"},
    {15, "11", 156'550, "111", "000", 1, "000", "COMMERCIAL"},
    {16, "12", 156'600, "111", "000", 1, "000", "PORT OPS/VTS"},
    {17, "13", 156'650, "111", "202", 1, "000", "BRIDGE"},
    {18, "14", 156'700, "111", "000", 1, "000", "PORT OPS/VTS"},
    {19, "15", 156'750, "111", "311", 1, "000", "ENVIRONMENT"},
    {20, "16", 156'800, "111", "000", 1, "000", "DISTRESS"},
    {21, "17", 156'850, "111", "111", 1, "000", "STATE CTRL"},
    {22, "18", 156'900, "010", "000", 1, "010", "PORT OPS"},
    {23, "18A", 156'900, "101", "000", 0, "000", "COMMERCIAL"},
    {24, "19", 156'950, "010", "000", 1, "010", "PORT OPS"},
    {25, "19A", 156'950, "101", "000", 0, "000", "COMMERCIAL"},
    {26, "20", 157'000, "111", "001", 1, "111", "PORT OPS"},
    {27, "20A", 157'000, "100", "000", 0, "000", "PORT OPS"},
    {28, "21", 157'050, "010", "000", 1, "010", "PORT OPS"},
    {29, "21A", 157'050, "101", "000", 0, "000", "COAST GUARD"},
    {30, "22", 157'100, "010", "000", 1, "010", "PORT OPS"},
    {31, "22A", 157'100, "101", "000", 0, "000", "COAST GUARD"},
    {32, "23", 157'150, "011", "000", 1, "011", "PUBLIC CORR"},
    {33, "23A", 157'150, "100", "000", 0, "000", "COAST GUARD"},
    {34, "24", 157'200, "111", "000", 1, "111", "MARINE OPER"},
    {35, "25", 157'250, "111", "000", 1, "111", "MARINE OPER"},
    {36, "26", 157'300, "111", "000", 1, "111", "MARINE OPER"},
    {37, "27", 157'350, "111", "000", 1, "111", "MARINE OPER"},
    {38, "28", 157'400, "111", "000", 1, "111", "MARINE OPER"},
    {39, "60", 156'025, "011", "000", 1, "011", "PUBLIC CORR"},
    {40, "61", 156'075, "010", "000", 1, "010", "PORT OPS"},
    {41, "61A", 156'075, "101", "000", 0, "000", "COAST GUARD"},
    {42, "62", 156'125, "010", "000", 1, "010", "PORT OPS"},
    {43, "62A", 156'125, "001", "000", 0, "000", "COAST GUARD"},
    {44, "63", 156'175, "010", "000", 1, "010", "PORT OPS"},
    {45, "63A", 156'175, "100", "000", 0, "000", "PORT OPS/VTS"},
    {46, "64", 156'225, "011", "000", 1, "011", "PUBLIC CORR"},
    {47, "64A", 156'225, "101", "000", 0, "000", "COMMERCIAL"},
    {48, "65", 156'275, "010", "000", 1, "010", "PORT OPS"},
    {49, "65A", 156'275, "101", "000", 0, "000", "PORT OPS"},
    {50, "66", 156'325, "010", "000", 1, "010", "PORT OPS"},
    {51, "66A", 156'325, "101", "001", 0, "000", "PORT OPS"},
    {52, "67", 156'375, "111", "200", 1, "000", "BRIDGE"},
    {53, "68", 156'425, "111", "000", 1, "000", "NON-COMM"},
    {54, "69", 156'475, "111", "000", 1, "000", "NON-COMM"},
    {55, "70", 156'525, "111", "333", 1, "000", "DSC"},
    {56, "71", 156'575, "111", "000", 1, "000", "NON-COMM"},
    {57, "72", 156'625, "111", "000", 1, "000", "SHIP-SHIP"},
    {58, "73", 156'675, "111", "000", 1, "000", "PORT OPS"},
    {59, "74", 156'725, "111", "000", 1, "000", "PORT OPS"},
    {60, "75", 156'775, "100", "100", 1, "000", "PORT OPS"},
    {61, "76", 156'825, "100", "100", 1, "000", "PORT OPS"},
    {62, "77", 156'875, "111", "101", 1, "000", "PORT OPS"},
    {63, "78", 156'925, "010", "000", 1, "010", "PORT OPS"},
    {64, "78A", 156'925, "101", "000", 0, "000", "NON-COMM"},
    {65, "79", 156'975, "010", "000", 1, "010", "PORT OPS"},
    {66, "79A", 156'975, "101", "000", 0, "000", "COMMERCIAL"},
    {67, "80", 157'025, "010", "000", 1, "010", "PORT OPS"},
    {68, "80A", 157'025, "101", "000", 0, "000", "COMMERCIAL"},
    {69, "81", 157'075, "010", "000", 1, "010", "PORT OPS"},
    {70, "81A", 157'075, "101", "000", 0, "000", "GOVERNMENT"},
    {71, "82", 157'125, "010", "000", 1, "010", "PORT OPS"},
    {72, "82A", 157'125, "101", "000", 0, "000", "GOVERNMENT"},
    {73, "83", 157'175, "011", "000", 1, "011", "PUBLIC CORR"},
    {74, "83A", 157'175, "101", "000", 0, "000", "GOVERNMENT"},
    {75, "84", 157'225, "111", "000", 1, "111", "MARINE OPER"},
    {76, "85", 157'275, "111", "000", 1, "111", "MARINE OPER"},
    {77, "86", 157'325, "111", "000", 1, "111", "MARINE OPER"},
    {78, "87", 157'375, "111", "000", 1, "111", "MARINE OPER"},
    {79, "88", 157'425, "111", "000", 1, "111", "PUBLIC CORR"},
    {80, "88A", 157'425, "100", "000", 0, "000", "COMMERCIAL"},
};

// Runs at compile time, so a row inserted or removed without renumbering the rows after it fails
// the build.
constexpr bool IndicesFollowPositions() {
    for (int i = 0; i < static_cast<int>(std::size(kSharedPlan)); ++i) {
        if (kSharedPlan[i].index != i) {
            return false;
        }
    }
    return true;
}
// Adding a channel also means raising the count 81.
static_assert(std::size(kSharedPlan) == 81 && IndicesFollowPositions());

// NOAA weather channels WX01..WX10, receive only (TX = RX).
constexpr int kWeatherKHz[] = {162'550, 162'400, 162'475, 162'425, 162'450,
                               162'500, 162'525, 161'650, 161'775, 163'275};

// The 40 EXP records all start on 156 MHz for both transmit and receive.
constexpr int kEXPChannels = 40;
constexpr int kEXPKHz = 156'000;

// Bits of a channel record that no row names, as the radio keeps them:
// byte 0 bits 7, 6, 3 set; byte 1 bit 1 set; the top nibble of byte 2 set;
// the top bits of the frequency words clear. Weather records also keep the
// unused used/membership bits 3..0 of byte 0 and bits 5..1 of byte 1 set.
constexpr std::array<std::uint8_t, HChannelLayout::kChannelRecordSize> kRecordFill = {
    0xC8, 0x02, 0xF0, 0x00, 0x00, 0x00, 0x00, 0x00};
constexpr std::array<std::uint8_t, HChannelLayout::kChannelRecordSize> kWeatherRecordFill = {
    0xCF, 0x3E, 0xF0, 0x00, 0x00, 0x00, 0x00, 0x00};

// Radio-owned header bytes at the start of the image.
constexpr std::uint8_t kHeader[] = {0x01, 0x09};

// Power code written to every weather channel: TX INH in the plan's power coding.
constexpr int kTxInhibit = 3;
// Every image starts as this byte, and bytes that no writer below touches keep it.
constexpr int kUnusedByte = 0xFF;

// Value of one group's digit, with group 0 USA, 1 INTL and 2 CANADA as in WriteSharedChannels;
// there is no range check, so group must be 0..2.
int Digit(const char* perGroup, int group) {
    return perGroup[group] - '0';
}

// Row values of one channel in the order WriteChannel writes them; both frequencies are in hertz.
struct ChannelValues {
    int used;
    int power;
    int duplexPermitted;
    std::string_view number;
    int txHz;
    int rxHz;
    int duplex;
    std::string_view name;
};

// Overwrites a channel's whole record with a fill pattern so that bits no row covers get the
// radio's values. It must run before WriteChannel, whose row writes then replace the named bits.
void FillRecord(HImageBytes& image, const HChannelLayout& layout, int channel,
                const std::array<std::uint8_t, HChannelLayout::kChannelRecordSize>& fill) {
    // The used row sits in byte 0, so its offset is where the record array starts.
    const int first =
        layout.Row(layout.index.used).offset + channel * HChannelLayout::kChannelRecordSize;
    for (std::size_t k = 0; k < fill.size(); ++k) {
        image[static_cast<std::size_t>(first) + k] = fill[k];
    }
}

// Writes every row of one channel; scan is SKIP and scramble off everywhere.
void WriteChannel(HImageBytes& image, const HChannelLayout& layout, int i, const ChannelValues& v) {
    const HChannelRowIndex& x = layout.index;
    layout.Fill(image, i, x.used, v.used);
    // Each membership row takes the used value, so a channel is a member exactly where it is used.
    for (int k = 0; k < x.memberCount; ++k) {
        layout.Fill(image, i, x.firstMember + k, v.used);
    }
    // Every power row of the record gets the same code.
    for (int k = 0; k < x.powerCount; ++k) {
        layout.Fill(image, i, x.firstPower + k, v.power);
    }
    layout.Fill(image, i, x.duplexPermitted, v.duplexPermitted);
    // The text is stored in the form HChannelParams::TextToNumber returns, not as characters.
    layout.Fill(image, i, x.number, HChannelParams::TextToNumber(v.number));
    layout.Fill(image, i, x.txFrequency, v.txHz);
    layout.Fill(image, i, x.rxFrequency, v.rxHz);
    layout.Fill(image, i, x.duplex, v.duplex);
    layout.Fill(image, i, x.scan, 0);
    layout.Fill(image, i, x.scramble, 0);
    // The length row must match the text WriteName stores; an empty name gives 0.
    layout.Fill(image, i, x.nameLength, static_cast<int>(v.name.size()));
    layout.WriteName(image, i, v.name);
}

void WriteSharedChannels(HImageBytes& image) {
    const HChannelLayout* groups[] = {&HChannelLayout::USA(), &HChannelLayout::INTL(),
                                      &HChannelLayout::CANADA()};
    for (const SharedChannel& ch : kSharedPlan) {
        // Filled once per channel, through the USA layout, before any of the three groups writes
        // its rows into the record.
        FillRecord(image, *groups[0], ch.index, kRecordFill);
        // 156'050 kHz becomes 156,050,000 Hz; the receive frequency adds
        // HChannelParams::kDuplexOffsetHz to it.
        const int txHz = ch.txKHz * 1000;
        // Group g reads digit g of used, power and duplex: channel 13 ("202") gets power 2 in USA,
        // 0 in INTL and 2 in CANADA.
        for (int g = 0; g < 3; ++g) {
            WriteChannel(image, *groups[g], ch.index,
                         {Digit(ch.used, g), Digit(ch.power, g), ch.duplexPermitted, ch.number,
                          txHz, txHz + HChannelParams::kDuplexOffsetHz, Digit(ch.duplex, g),
                          ch.name});
        }
    }
}

void WriteEXPChannels(HImageBytes& image) {
    const HChannelLayout& exp = HChannelLayout::EXP();
    for (int i = 0; i < kEXPChannels; ++i) {
        FillRecord(image, exp, i, kRecordFill);
        char number[12];
        // Gives "001" to "040"; 12 bytes hold any int with its terminator.
        std::snprintf(number, sizeof number, "%03d", i + 1);
        // Only channel 001 is marked used. All get power 0, duplex permitted, simplex, TX equal to
        // RX and an empty name.
        WriteChannel(image, exp, i,
                     {i == 0 ? 1 : 0, 0, 1, number, kEXPKHz * 1000, kEXPKHz * 1000, 0, ""});
    }
}

void WriteWeatherChannels(HImageBytes& image) {
    const HChannelLayout& wx = HChannelLayout::WX();
    for (int i = 0; i < static_cast<int>(std::size(kWeatherKHz)); ++i) {
        // Weather records take their own fill, then numbers "01" to "10", used, TX INH, duplex not
        // permitted and TX equal to RX.
        FillRecord(image, wx, i, kWeatherRecordFill);
        char number[12];
        std::snprintf(number, sizeof number, "%02d", i + 1);
        const int hz = kWeatherKHz[i] * 1000;
        WriteChannel(image, wx, i, {1, kTxInhibit, 0, number, hz, hz, 0, ""});
    }
}

// Every group but EXP offered, TX TOT and Status Icon on, priority channel 16
// everywhere, empty candidate lists, the radio starting on channel 16.
void WriteGroupSettings(HImageBytes& image) {
    // Every row first takes its declared default; EXP enable is switched off afterwards, so this
    // order must stay.
    const auto rows = HAvailableChannelParams::Rows();
    HFieldAccessor groups(rows.data(), static_cast<int>(rows.size()), image.data());
    for (int row = 0; row < groups.RowCount(); ++row) {
        groups.WriteValue(row, groups.DefaultValue(row));
    }
    groups.WriteValue(HAvailableChannelParams::kEXPEnable, 0);

    const auto lists = HAvailableChannelParams::ListRows();
    HRecordAccessor entries(lists.data(), static_cast<int>(lists.size()), image.data(), 0,
                            HAvailableChannelParams::kListEntryBytes);
    // Each of the kStoredEntries list records gets kEmptyEntry in every group column.
    for (int k = 0; k < HAvailableChannelParams::kStoredEntries; ++k) {
        entries.SelectRecord(k);
        for (int group = 0; group < entries.RowCount(); ++group) {
            entries.WriteValue(group, HAvailableChannelParams::kEmptyEntry);
        }
    }

    // The starting channel is a header row of the channel layout, not a row of the group settings.
    HFieldAccessor header(HChannelLayout::HeaderRows(), HChannelLayout::kHeaderRowCount,
                          image.data());
    header.WriteValue(HChannelLayout::kHeaderCurrentChannel,
                      HChannelParams::kPreferredCurrentChannel);
}

// Common settings, SAME codes and MMSI at their defaults; ATIS usable nowhere.
// ATIS goes last: its checksum covers the bytes before the code.
void WriteOtherSettings(HImageBytes& image) {
    // Freshly constructed parameter objects store whatever values their constructors leave.
    HCommonParams().Store(image);
    HSameCodeParams().Store(image);
    HDSCParams().Store(image);
    HATISParams atis;
    // Walks kUsableUSA through kUsableEXP inclusive, which relies on those rows being consecutive.
    for (int row = HATISParams::kUsableUSA; row <= HATISParams::kUsableEXP; ++row) {
        atis.SetValue(row, 0);
    }
    atis.Store(image);
}

HImageBytes Build(const HRadioModel& model) {
    HImageBytes image{};
    // Unused areas stay 0xFF; the header bytes then overwrite the first bytes.
    image.fill(kUnusedByte);
    for (std::size_t k = 0; k < std::size(kHeader); ++k) {
        image[k] = kHeader[k];
    }
    // Uses the model's first product number, so productNumbers must not be empty. It is stored
    // high byte first: 0x1A2B gives 0x1A, then 0x2B.
    const int productNumber = model.productNumbers.front();
    image[kProductNumberRow.offset] = static_cast<std::uint8_t>(productNumber >> 8);
    image[kProductNumberRow.offset + 1] = static_cast<std::uint8_t>(productNumber);
    // The other bits of the product type's byte stay set.
    image[kProductTypeRow.offset] = 0xFF;
    WriteProductType(image, model.type);
    WriteSharedChannels(image);
    WriteEXPChannels(image);
    WriteWeatherChannels(image);
    WriteGroupSettings(image);
    WriteOtherSettings(image);
    return image;
}

} // namespace

const HImageBytes* HDefaultImages::Find(HProductType productType) {
    // A function-local static is initialized once; concurrent first callers wait for it, and later
    // calls reuse the vector.
    static const std::vector<HImageBytes> images = [] {
        std::vector<HImageBytes> built;
        for (const HRadioModel& model : HRadioModels::All()) {
            built.push_back(Build(model));
        }
        return built;
    }();
    // images[i] was built from model i of All(), which requires All() to list the models in the
    // same order on every call. If two models share a type, the first one wins.
    const auto models = HRadioModels::All();
    for (std::size_t i = 0; i < models.size(); ++i) {
        if (models[i].type == productType) {
            return &images[i];
        }
    }
    return nullptr;
}
