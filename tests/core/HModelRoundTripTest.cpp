#include "params/HATISParams.h"
#include "params/HAvailableChannelParams.h"
#include "params/HCANADAChannelParams.h"
#include "params/HCommonParams.h"
#include "params/HDSCParams.h"
#include "params/HDefaultImages.h"
#include "params/HEXPChannelParams.h"
#include "params/HINTLChannelParams.h"
#include "params/HImageModel.h"
#include "params/HSameCodeParams.h"
#include "params/HUSAChannelParams.h"
#include "params/HWXChannelParams.h"

#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

// Load everything, store everything, load again: the second load sees exactly
// what the objects held after their store, and no bit outside the fields that
// the descriptor rows name (and may write) changes.
namespace {

using Mask = std::array<std::uint8_t, kImageSize>;

constexpr std::size_t kCurrentChannelByte = 0x0008;

// Marks the bits one row covers when its record or element starts at
// recordOffset / bitOffset, as a big-endian number (texts: whole bytes).
void MarkRow(Mask& mask, const HFieldDesc& row, int recordOffset, int bitOffset, bool text) {
    if (row.readOnly != 0 || row.width <= 0) {
        return;
    }
    if (text) {
        for (int k = 0; k < row.width; ++k) {
            mask[static_cast<std::size_t>(recordOffset + row.offset + k)] = 0xFF;
        }
        return;
    }
    const int bit = row.bitPos + bitOffset;
    const int first = recordOffset + row.offset + bit / 8;
    const int shift = bit % 8;
    const int count = (shift + row.width + 7) / 8;
    for (int b = shift; b < shift + row.width; ++b) {
        const int byte = first + count - 1 - b / 8;
        mask[static_cast<std::size_t>(byte)] |= static_cast<std::uint8_t>(1 << (b % 8));
    }
}

Mask WritableBits() {
    Mask mask{};
    for (int group : {kGroupUSA, kGroupINTL, kGroupCANADA, kGroupWX, kGroupEXP}) {
        const HChannelLayout& layout = *HChannelLayout::ForGroup(group);
        for (int row = 0; row < layout.rowCount; ++row) {
            const HRowStep step = layout.Step(row);
            for (int i = 0; i < layout.channelCount; ++i) {
                const int bit = i * step.elementWidth;
                const int record = step.recordSize > 0 ? i * step.recordSize : bit / 8;
                MarkRow(mask, layout.Row(row), record, bit % 8, layout.IsTextRow(row));
            }
        }
    }
    for (int row = 0; row < HChannelLayout::kHeaderRowCount; ++row) {
        MarkRow(mask, HChannelLayout::HeaderRows()[row], 0, 0, false);
    }
    for (const HFieldDesc& row : HAvailableChannelParams::Rows()) {
        MarkRow(mask, row, 0, 0, false);
    }
    for (const HFieldDesc& row : HAvailableChannelParams::ListRows()) {
        for (int k = 0; k < HAvailableChannelParams::kStoredEntries; ++k) {
            MarkRow(mask, row, k * HAvailableChannelParams::kListEntryBytes, 0, false);
        }
    }
    return mask;
}

struct Model {
    HUSAChannelParams usa;
    HINTLChannelParams intl;
    HCANADAChannelParams canada;
    HEXPChannelParams exp;
    HWXChannelParams wx;
    HAvailableChannelParams groups{usa, intl, canada, exp};

    std::vector<HChannelParams*> Tables() { return {&usa, &intl, &canada, &exp, &wx}; }

    void Load(const HImageBytes& image) {
        for (HChannelParams* table : Tables()) {
            table->Load(image);
        }
        groups.Load(image);
    }

    void Store(HImageBytes& image) {
        for (HChannelParams* table : Tables()) {
            table->Store(image);
        }
        groups.StoreLists(image);
        groups.Store(image);
    }

    // Every setting the objects hold, as text, so that a mismatch says where.
    std::vector<std::string> Settings() {
        std::vector<std::string> settings;
        for (HChannelParams* table : Tables()) {
            for (int i = 0; i < table->GetChannelCount(); ++i) {
                std::string line = std::to_string(table->GetGroupId()) + ":" + std::to_string(i);
                for (int row = 0; row < table->Layout().ValueCount(); ++row) {
                    line += " " + std::to_string(table->GetValue(i, row));
                }
                line += " [" + table->GetNameText(i) + "] [" + table->GetNumberText(i) + "]";
                settings.push_back(line);
            }
        }
        for (int row = 0; row < HAvailableChannelParams::kRowCount; ++row) {
            settings.push_back("row " + std::to_string(row) + " " +
                               std::to_string(groups.GetValue(row)));
        }
        for (int group = 0; group < HAvailableChannelParams::kMainGroupCount; ++group) {
            for (int k = 0; k < HAvailableChannelParams::kListSize; ++k) {
                settings.push_back(
                    "list " + std::to_string(group) + ":" + std::to_string(k) + " " +
                    std::to_string(groups.GetCandidateList(group)[static_cast<std::size_t>(k)]) +
                    " " + groups.GetCandidateTexts(group)[static_cast<std::size_t>(k)]);
            }
        }
        return settings;
    }
};

constexpr std::size_t kNone = kImageSize;

// The first byte where the images differ outside the ignored bits, or kNone.
std::size_t FirstDifference(const HImageBytes& a, const HImageBytes& b, const Mask& ignored) {
    for (std::size_t k = 0; k < a.size(); ++k) {
        if ((a[k] & ~ignored[k]) != (b[k] & ~ignored[k])) {
            return k;
        }
    }
    return kNone;
}

void CheckRoundTrip(const HImageBytes& original, const std::string& label) {
    static const Mask writable = WritableBits();
    SCOPED_TRACE(label);
    HImageBytes stored = original;
    Model first;
    first.Load(stored);
    first.Store(stored);
    ASSERT_EQ(FirstDifference(stored, original, writable), kNone);

    Model second;
    second.Load(stored);
    EXPECT_EQ(second.Settings(), first.Settings());

    // Storing what was read back changes nothing more. The tables pick the
    // current channel for the current group the image held before the group
    // settings were stored, so byte 0008 settles one store later.
    HImageBytes again = stored;
    second.Store(again);
    Mask currentChannel{};
    currentChannel[kCurrentChannelByte] = 0xFF;
    ASSERT_EQ(FirstDifference(again, stored, currentChannel), kNone);
    HImageBytes settled = again;
    Model third;
    third.Load(settled);
    third.Store(settled);
    EXPECT_EQ(settled, again);
}

TEST(ModelRoundTripTest, DefaultImagesAreAFixedPoint) {
    for (const HProductType type : {HProductType::KH250S, HProductType::KH350S}) {
        const HImageBytes& original = *HDefaultImages::Find(type);
        CheckRoundTrip(original, "default " + std::to_string(static_cast<int>(type)));

        HImageBytes image = original;
        Model model;
        model.Load(image);
        model.Store(image);
        HCommonParams common;
        HDSCParams dsc;
        HATISParams atis;
        HSameCodeParams same;
        common.Load(image);
        dsc.Load(image);
        atis.Load(image);
        same.Load(image);
        common.Store(image);
        dsc.Store(image);
        atis.Store(image);
        same.Store(image);
        EXPECT_EQ(image, original) << "product type " << static_cast<int>(type);
    }
}

TEST(ModelRoundTripTest, RandomImagesKeepUnnamedBitsAndReadBackWhatWasStored) {
    std::mt19937 random(20240611);
    for (int n = 0; n < 300; ++n) {
        HImageBytes image{};
        for (auto& byte : image) {
            byte = static_cast<std::uint8_t>(random());
        }
        CheckRoundTrip(image, "random image " + std::to_string(n));
        if (HasFatalFailure()) {
            return;
        }
    }
}

// What a save writes, saved again, stays as it is: otherwise undo, which puts
// a saved form of the settings back, would leave the document changed.
TEST(ModelRoundTripTest, ReencodingAReencodedImageChangesNothing) {
    std::mt19937 random(20240612);
    for (int n = 0; n < 100; ++n) {
        HImageBytes once{};
        for (auto& byte : once) {
            byte = static_cast<std::uint8_t>(random());
        }
        HImageModel::Reencode(once);
        HImageBytes twice = once;
        HImageModel::Reencode(twice);
        ASSERT_EQ(FirstDifference(twice, once, Mask{}), kNone) << "random image " << n;
    }
}

TEST(ModelRoundTripTest, TheMaskCoversTheWritableFieldsOnly) {
    const Mask mask = WritableBits();
    // A few known answers of the memory map keep the mask itself honest.
    EXPECT_EQ(mask[0x0007], 0);    // product type is read-only
    EXPECT_EQ(mask[0x0008], 0xFF); // current channel
    EXPECT_EQ(mask[0x0034], 0xF8); // five group enables
    EXPECT_EQ(mask[0x0031], 0x13); // current group and priority watch (the rest is not ours)
    EXPECT_EQ(mask[0x2080], 0x07); // shared record byte 0: three used bits
    EXPECT_EQ(mask[0x2081], 0xFD); // three power codes and duplex permitted
    EXPECT_EQ(mask[0x2308], 0x27); // EXP used and membership bits
    EXPECT_EQ(mask[0x2480], 0x10); // WX: only the used bit
    EXPECT_EQ(mask[0x2484], 0x00); // WX frequencies are never written
    EXPECT_EQ(mask[0x0088], 0x03); // WX scan bits 8 and 9
    EXPECT_EQ(mask[0x006B], 0x01); // USA scan bit 80
    EXPECT_EQ(mask[0x014F], 0x0F); // USA scramble nibble 80
    EXPECT_EQ(mask[0x1100], 0x00); // radio-owned data
}

} // namespace
