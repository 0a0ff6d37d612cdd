/*
 * Tests HCommonParams against radio image bytes built with the ImagePattern helpers. Load reads
 * three rows from three adjacent bytes, Store writes them back, and GetValue and SetValue reach
 * the rows by index. Each byte case is checked in both directions over a uniform background, and
 * random images show that Load followed by Store changes no bit. The other tests cover the
 * defaults, rows out of range, the display texts and the two choice lists the page offers.
 */
#include "params/HCommonParams.h"

#include "ImagePattern.h"

#include <array>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Where the radio keeps these settings.
constexpr int kWeatherAlertByte = 0x002F;
constexpr int kCommonValueByte = 0x0030;
constexpr int kScanAndGroupByte = 0x0031;

using Values = std::array<int, HCommonParams::kRowCount>; // scan, alert, common

// One image layout: the fill byte for every other byte, the three bytes from kWeatherAlertByte
// onward, and the row values they stand for.
struct BytesCase {
    int background;
    int alertByte, commonByte, scanByte;
    Values values;
};

// Each case is read in both directions: the bytes load as the values, and the
// values stored over the same background give the bytes back. Bits 0-1 of the
// scan byte are the channel groups' current group: they keep the background.
const BytesCase kBytesCases[] = {
    {0xFF, 0xFF, 0xFF, 0xFF, {3, 1, 7}}, {0x00, 0x20, 0x07, 0x0C, {3, 1, 7}},
    {0xFF, 0xDF, 0xF8, 0xF3, {0, 0, 0}}, {0x00, 0x00, 0x05, 0x08, {2, 0, 5}},
    {0xFF, 0xDF, 0xFA, 0xF7, {1, 0, 2}}, {0x00, 0x20, 0x02, 0x0C, {3, 1, 2}},
};

TEST(HCommonParams, LoadsEachRowFromItsBits) {
    for (const BytesCase& c : kBytesCases) {
        HImageBytes image = FilledImage(static_cast<std::uint8_t>(c.background));
        // PutBytes writes consecutive bytes from kWeatherAlertByte, so the list follows the
        // addresses: alert, then common value, then scan.
        PutBytes(image, kWeatherAlertByte, {c.alertByte, c.commonByte, c.scanByte});
        HCommonParams params;
        params.Load(image);
        for (int row = 0; row < HCommonParams::kRowCount; ++row) {
            EXPECT_EQ(params.GetValue(row), c.values[static_cast<std::size_t>(row)])
                << "row " << row << " of bytes " << c.alertByte << " " << c.commonByte << " "
                << c.scanByte;
        }
    }
}

TEST(HCommonParams, StoresEachRowIntoItsBitsOnly) {
    for (const BytesCase& c : kBytesCases) {
        HImageBytes image = FilledImage(static_cast<std::uint8_t>(c.background));
        HCommonParams params;
        for (int row = 0; row < HCommonParams::kRowCount; ++row) {
            params.SetValue(row, c.values[static_cast<std::size_t>(row)]);
        }
        // Store works on a freshly filled image, so every bit it does not own must come back as
        // the background, which is what the expected bytes hold.
        params.Store(image);
        EXPECT_EQ(GetBytes(image, kWeatherAlertByte, 3),
                  (std::vector<int>{c.alertByte, c.commonByte, c.scanByte}));
    }
}

TEST(HCommonParams, CarriesEveryBitThroughLoadAndStore) {
    for (std::uint32_t seed : {3U, 4U, 5U}) {
        // A random image has arbitrary bits around the rows too, so an unchanged image shows that
        // Load and Store neither lose nor disturb any bit.
        const HImageBytes original = RandomImage(seed);
        HImageBytes image = original;
        HCommonParams params;
        params.Load(image);
        params.Store(image);
        EXPECT_EQ(image, original) << "seed " << seed;
    }
}

TEST(HCommonParams, DefaultsAreOneSecondWeatherAlertOnAndTheCarriedValues) {
    HCommonParams params;
    // The row is set to zero first, so the check proves that InitDefaults overwrites it rather
    // than keeping what was set.
    params.SetValue(HCommonParams::kScanResumeTime, 0);
    params.InitDefaults();
    EXPECT_EQ(params.GetValue(HCommonParams::kScanResumeTime), 1);
    EXPECT_EQ(params.GetValue(HCommonParams::kWeatherAlert), 1);
    EXPECT_EQ(params.GetValue(HCommonParams::kCommonValue), 2);
}

TEST(HCommonParams, RowsOutsideTheTableReadMinusOneAndIgnoreWrites) {
    HCommonParams params;
    // Both neighbours of the valid range, -1 and kRowCount, must be rejected on read and on write.
    for (int row : {-1, int{HCommonParams::kRowCount}}) {
        params.SetValue(row, 3);
        EXPECT_EQ(params.GetValue(row), -1) << row;
    }
}

TEST(HCommonParams, ScanResumeAndWeatherAlertTexts) {
    const struct {
        int value;
        const char* scanResume;
        const char* weatherAlert;
    } cases[] = {
        {0, "OFF", "OFF"},   {1, "1 secs", "ON"}, {2, "2 secs", "ON"},
        {3, "3 secs", "ON"}, {5, "5 secs", "ON"},
    };
    for (const auto& c : cases) {
        HCommonParams params;
        // Both rows get the same number, so one value checks the scan text's seconds form and the
        // alert's ON/OFF form; each nonzero alert value here reads ON.
        params.SetValue(HCommonParams::kScanResumeTime, c.value);
        params.SetValue(HCommonParams::kWeatherAlert, c.value);
        EXPECT_EQ(params.GetScanResumeText(), c.scanResume) << c.value;
        EXPECT_EQ(params.GetWeatherAlertText(), c.weatherAlert) << c.value;
    }
}

TEST(HCommonParams, ChoiceListsOfTheCommonPage) {
    const HCommonParams params;
    const std::vector<ListFormat> lists = params.GetChoiceLists();
    ASSERT_EQ(lists.size(), 2U);

    // The row constants double as indices into the returned list.
    const ListFormat& scanResume = lists[HCommonParams::kScanResumeTime];
    EXPECT_EQ(scanResume.listKind, ListFormat::kNumericRange);
    EXPECT_EQ(scanResume.count, 4);
    EXPECT_EQ(scanResume.firstText, "OFF");
    EXPECT_EQ(scanResume.start, 10);
    EXPECT_EQ(scanResume.step, 10);
    EXPECT_EQ(scanResume.unit, "secs");
    // The entry texts carry two spaces before the unit, unlike the single space of
    // GetScanResumeText.
    EXPECT_EQ(
        scanResume.Entries(),
        (std::vector<ListItem>{
            {"OFF", 0, true}, {"1  secs", 1, true}, {"2  secs", 2, true}, {"3  secs", 3, true}}));

    const ListFormat& weatherAlert = lists[HCommonParams::kWeatherAlert];
    EXPECT_EQ(weatherAlert.listKind, ListFormat::kNamedItems);
    EXPECT_EQ(weatherAlert.count, 2);
    EXPECT_TRUE(weatherAlert.firstText.empty());
    // Named items take their texts from the table passed to Entries, here GetListItems.
    EXPECT_EQ(weatherAlert.Entries(HCommonParams::GetListItems()),
              (std::vector<ListItem>{{"OFF", 0, true}, {"ON", 1, true}}));
}

} // namespace
