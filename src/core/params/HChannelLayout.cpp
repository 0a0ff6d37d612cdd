#include "params/HChannelLayout.h"

#include "image/HChannelAccessor.h"
#include "params/HChannelData.h"

#include <algorithm>
#include <array>

namespace {

// Channel record, 8 bytes, one per channel:
//
//   byte 0   7    6    5    4    3    2     1     0
//            -    -    EXP  WX   -    USA  INTL  CANADA     used in the group
//                                     EXP: bits 2..0 are membership bits
//   byte 1   7..6      5..4      3..2      1    0
//            USA / WX  INTL      CANADA    -    duplex permitted
//            EXP: all three pairs are its power codes (first = bits 3..2)
//   bytes 2-3   low 12 bits: number, three hex digits, F = blank position
//   bytes 4-5   low 15 bits: TX frequency in 6250 Hz steps
//   bytes 6-7   low 15 bits: RX frequency in 6250 Hz steps
//
// USA, INTL and CANADA share one array of these records and differ only in
// the used and power bits; each group has its own flag areas and names.
constexpr int kSharedRecords = 0x2080;
constexpr int kEXPRecords = 0x2308;
constexpr int kWXRecords = 0x2480;

constexpr int kUsedByte = 0;
constexpr int kPowerByte = 1;
constexpr int kNumberBytes = 2;
constexpr int kTxBytes = 4;
constexpr int kRxBytes = 6;
constexpr int kDuplexPermittedBit = 0;

constexpr int kFrequencyStepHz = 6250;
constexpr int kDefaultFrequencyHz = 156'800'000;
constexpr int kInverted = 1;
constexpr int kReadOnly = 1;

constexpr HFieldDesc FrequencyRow(int offset, int readOnly = 0) {
    return NumberRow(offset, 0, 15, kDefaultFrequencyHz, 0, readOnly, kFrequencyStepHz);
}

// A row kept only so that every table has the same row numbers; it names no bits.
constexpr HFieldDesc AbsentRow(const char* defaultText = " ") {
    return HFieldDesc{0, 0, 0, 0, defaultText, 0, 0, 1, kReadOnly, 0, 0};
}

constexpr std::array<HFieldDesc, 11> SharedGroupRows(int usedBit, int powerBit, int duplexArea,
                                                     int scanArea, int scrambleArea, int nameArea) {
    return {{
        NumberRow(kSharedRecords + kUsedByte, usedBit, 1, 0),
        NumberRow(kSharedRecords + kPowerByte, powerBit, 2, 0),
        NumberRow(kSharedRecords + kPowerByte, kDuplexPermittedBit, 1, 0),
        NumberRow(kSharedRecords + kNumberBytes, 0, 12, HChannelLayout::kNoNumber),
        FrequencyRow(kSharedRecords + kTxBytes),
        FrequencyRow(kSharedRecords + kRxBytes),
        NumberRow(duplexArea, 0, 1, 0, kInverted),
        NumberRow(scanArea, 0, 1, 0, kInverted),
        NumberRow(scrambleArea, 0, 4, 0),
        NumberRow(nameArea, 0, 8, 0),
        TextRow(nameArea + 1, HChannelLayout::kMaxNameLength, "", HChannelAccessor::kSpaceCode),
    }};
}

// Used bit, power bit, then the duplex, scan, scramble and name areas of the group.
constexpr auto kUSARows = SharedGroupRows(2, 6, 0x0101, 0x0061, 0x0127, 0x01C0);
constexpr auto kINTLRows = SharedGroupRows(1, 4, 0x010C, 0x006C, 0x0164, 0x07E5);
constexpr auto kCANADARows = SharedGroupRows(0, 2, 0x0117, 0x0077, 0x018D, 0x0C02);

constexpr int kEXPNames = 0x05DD;
constexpr HFieldDesc kEXPRows[] = {
    NumberRow(kEXPRecords + kUsedByte, 5, 1, 0),                             // 0 used
    NumberRow(kEXPRecords + kUsedByte, 2, 1, 0),                             // 1 membership
    NumberRow(kEXPRecords + kUsedByte, 1, 1, 0),                             // 2 membership
    NumberRow(kEXPRecords + kUsedByte, 0, 1, 0),                             // 3 membership
    NumberRow(kEXPRecords + kPowerByte, 2, 2, 0),                            // 4 power code
    NumberRow(kEXPRecords + kPowerByte, 4, 2, 0),                            // 5 power code
    NumberRow(kEXPRecords + kPowerByte, 6, 2, 0),                            // 6 power code
    NumberRow(kEXPRecords + kPowerByte, kDuplexPermittedBit, 1, 0),          // 7 duplex permitted
    NumberRow(kEXPRecords + kNumberBytes, 0, 12, HChannelLayout::kNoNumber), // 8 number
    FrequencyRow(kEXPRecords + kTxBytes),                                    // 9 TX
    FrequencyRow(kEXPRecords + kRxBytes),                                    // 10 RX
    NumberRow(0x0122, 0, 1, 0, kInverted),                                   // 11 duplex
    NumberRow(0x0082, 0, 1, 0, kInverted),                                   // 12 scan
    NumberRow(0x0150, 0, 4, 0),                                              // 13 scramble
    NumberRow(kEXPNames, 0, 8, 0),                                           // 14 name length
    TextRow(kEXPNames + 1, HChannelLayout::kMaxNameLength, "", HChannelAccessor::kSpaceCode),
};

// Weather channels are fixed in the radio: only the used and scan bits are written.
constexpr HFieldDesc kWXRows[] = {
    NumberRow(kWXRecords + kUsedByte, 4, 1, 0),                                           // 0
    NumberRow(kWXRecords + kPowerByte, 6, 2, 0, 0, kReadOnly),                            // 1
    NumberRow(kWXRecords + kPowerByte, kDuplexPermittedBit, 1, 0, 0, kReadOnly),          // 2
    NumberRow(kWXRecords + kNumberBytes, 0, 12, HChannelLayout::kNoNumber, 0, kReadOnly), // 3
    FrequencyRow(kWXRecords + kTxBytes, kReadOnly),                                       // 4
    FrequencyRow(kWXRecords + kRxBytes, kReadOnly),                                       // 5
    AbsentRow(),                                                                          // 6
    NumberRow(0x0087, 0, 1, 0, kInverted),                                                // 7 scan
    AbsentRow(),                                                                          // 8
    AbsentRow(),                                                                          // 9
    AbsentRow(""),                                                                        // 10
};

constexpr HFieldDesc kHeaderRows[] = {
    NumberRow(0x0008, 0, 8, 255), // current channel, 255 = not set
};

constexpr HChannelRowIndex kSharedIndex{0, 1, 0, 1, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
constexpr HChannelRowIndex kEXPIndex{0, 1, 3, 4, 3, 7, 8, 9, 10, 11, 12, 13, 14, 15};

constexpr int RowCount(const auto& rows) {
    return static_cast<int>(std::size(rows));
}

constexpr int kMainChannels = 81;
constexpr int kEXPChannels = 40;
constexpr int kWXChannels = 10;
static_assert(std::max({kMainChannels, kEXPChannels, kWXChannels}) ==
              HChannelLayout::kMostChannels);
// A channel object holds every value row of its table.
static_assert(std::max({RowCount(kUSARows), RowCount(kEXPRows), RowCount(kWXRows)}) - 1 <=
              HChannelData::kMaxValueCount);

const HChannelLayout kUSA{
    kGroupUSA, kMainChannels, kUSARows.data(), RowCount(kUSARows), kSharedIndex, true, "USA"};
const HChannelLayout kINTL{
    kGroupINTL, kMainChannels, kINTLRows.data(), RowCount(kINTLRows), kSharedIndex, true, "INTL"};
const HChannelLayout kCANADA{
    kGroupCANADA, kMainChannels, kCANADARows.data(), RowCount(kCANADARows), kSharedIndex,
    true,         "CANADA"};
const HChannelLayout kEXP{kGroupEXP, kEXPChannels, kEXPRows, RowCount(kEXPRows),
                          kEXPIndex, false,        "EXP"};
const HChannelLayout kWX{kGroupWX,     kWXChannels, kWXRows, RowCount(kWXRows),
                         kSharedIndex, false,       "WX"};

} // namespace

const HChannelLayout& HChannelLayout::USA() {
    return kUSA;
}
const HChannelLayout& HChannelLayout::INTL() {
    return kINTL;
}
const HChannelLayout& HChannelLayout::CANADA() {
    return kCANADA;
}
const HChannelLayout& HChannelLayout::EXP() {
    return kEXP;
}
const HChannelLayout& HChannelLayout::WX() {
    return kWX;
}

const HChannelLayout* HChannelLayout::ForGroup(int groupId) {
    switch (groupId) {
    case kGroupUSA:
        return &kUSA;
    case kGroupINTL:
        return &kINTL;
    case kGroupCANADA:
        return &kCANADA;
    case kGroupWX:
        return &kWX;
    case kGroupEXP:
        return &kEXP;
    default:
        return nullptr;
    }
}

const HFieldDesc* HChannelLayout::HeaderRows() {
    return kHeaderRows;
}

bool HChannelLayout::HasRow(int row) const {
    return row >= 0 && row < rowCount && rows[row].width > 0;
}

bool HChannelLayout::HoldsNumber(int row) const {
    return HasRow(row) && !IsTextRow(row);
}

HRowStep HChannelLayout::Step(int row) const {
    if (row == index.duplex || row == index.scan) {
        return {0, 1};
    }
    if (row == index.scramble) {
        return {0, 4};
    }
    if (row == index.nameLength || row == index.name) {
        return {kNameRecordSize, 0};
    }
    return {kChannelRecordSize, 0};
}

namespace {
// Rows hold absolute offsets, so every channel's position starts at 0 and only steps.
HFieldPosition Position(HRowStep step, int channel) {
    return HRecordAccessor::PositionOf(0, channel, step.recordSize, step.elementWidth);
}

// -1 where the row's bytes fall outside the image.
int ReadAt(const HFieldDesc& row, const HImageBytes& image, HFieldPosition at) {
    const std::int64_t raw = HFieldAccessor::ReadRawAt(row, image.data(), at);
    return raw != HFieldAccessor::kOutside
               ? HChannelAccessor::ValueOf(row, static_cast<std::uint32_t>(raw))
               : -1;
}

void WriteAt(const HFieldDesc& row, HImageBytes& image, HFieldPosition at, int value) {
    HFieldAccessor::WriteRawAt(row, image.data(), at, HChannelAccessor::StoredOf(row, value));
}

} // namespace

// Reads and writes of values go straight to the bytes: a channel table moves
// some three thousand of them per load or store.
int HChannelLayout::Read(const HImageBytes& image, int channel, int row) const {
    if (!HoldsNumber(row) || channel < 0 || channel >= channelCount) {
        return -1;
    }
    return ReadAt(rows[row], image, Position(Step(row), channel));
}

void HChannelLayout::Write(HImageBytes& image, int channel, int row, int value) const {
    if (!HoldsNumber(row) || channel < 0 || channel >= channelCount) {
        return;
    }
    WriteAt(rows[row], image, Position(Step(row), channel), value);
}

void HChannelLayout::ReadRow(const HImageBytes& image, int row, std::span<int> values) const {
    const bool number = HoldsNumber(row);
    const HRowStep step = Step(row);
    for (std::size_t i = 0; i < values.size(); ++i) {
        const int channel = static_cast<int>(i);
        values[i] = number && channel < channelCount
                        ? ReadAt(rows[row], image, Position(step, channel))
                        : -1;
    }
}

void HChannelLayout::WriteRow(HImageBytes& image, int row, std::span<const int> values) const {
    if (!HoldsNumber(row)) {
        return;
    }
    const HRowStep step = Step(row);
    const auto count = std::min(values.size(), static_cast<std::size_t>(channelCount));
    for (std::size_t i = 0; i < count; ++i) {
        WriteAt(rows[row], image, Position(step, static_cast<int>(i)), values[i]);
    }
}

void HChannelLayout::Fill(HImageBytes& image, int channel, int row, int value) const {
    if (!HoldsNumber(row) || channel < 0 || channel >= channelCount) {
        return;
    }
    HFieldDesc writable = rows[row];
    writable.readOnly = 0;
    const HRowStep step = Step(row);
    HChannelAccessor accessor(&writable, 1, image.data(), 0, step.recordSize, step.elementWidth);
    accessor.SelectRecord(channel);
    accessor.WriteValue(0, value);
}

std::string HChannelLayout::ReadName(const HImageBytes& image, int channel) const {
    if (!HasRow(index.name) || channel < 0 || channel >= channelCount) {
        return {};
    }
    return HFieldAccessor::ReadTextAt(
        rows[index.name], image.data(), Position(Step(index.name), channel),
        [](std::uint8_t code) { return HChannelAccessor::CodeToChar(code); });
}

void HChannelLayout::WriteName(HImageBytes& image, int channel, std::string_view name) const {
    if (!HasRow(index.name) || channel < 0 || channel >= channelCount) {
        return;
    }
    HFieldAccessor::WriteTextAt(rows[index.name], image.data(), Position(Step(index.name), channel),
                                name, [](char c) { return HChannelAccessor::CharToCode(c); });
}
