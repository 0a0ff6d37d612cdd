/*
 * Tests HDSCParams against a radio image. The MMSI is stored as two decimal digits per byte across
 * five bytes. An entry count byte has a remain count beside it, and a product type is read from
 * the high bit of another byte. Load and Store are checked both ways, and the byte after the MMSI
 * must keep its background. SetMMSIText must hold the text the image would give back, and
 * MMSIError and MMSIWarning vet typed text before it is stored.
 */
#include "params/HDSCParams.h"

#include "ImagePattern.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Where the radio keeps the DSC settings.
constexpr int kProductTypeByte = 0x0007;
constexpr int kEntryCountByte = 0x1140;
constexpr int kMmsiByte = 0x1141;
constexpr int kMmsiBytes = 5;

TEST(HDSCParams, LoadsTheMmsiFromItsNibbles) {
    const struct {
        std::vector<int> bytes;
        const char* text;
    } cases[] = {
        {{0x12, 0x34, 0x56, 0x78, 0x90}, "123456789"},
        {{0x00, 0x00, 0x00, 0x00, 0x00}, "000000000"},
        {{0x36, 0x69, 0x00, 0x00, 0x05}, "366900000"}, // the tenth nibble is dropped
        // A nibble above 9 prints as its decimal value, two characters; the
        // tenth character of the whole text is still the one dropped.
        {{0xA0, 0x00, 0x00, 0x00, 0x00}, "1000000000"},
        {{0x12, 0x34, 0x56, 0x78, 0x9A}, "1234567890"},
        {{0x12, 0x34, 0x56, 0x7F, 0x90}, "1234567150"},
    };
    // Tracing the last case: nibbles 1,2,3,4,5,6,7,F,9,0 print as "1234567", "15", "9", "0",
    // eleven characters. Dropping the tenth, the 9, leaves "1234567150".
    for (const auto& c : cases) {
        HImageBytes image = FilledImage(0xFF);
        for (int k = 0; k < kMmsiBytes; ++k) {
            image[static_cast<std::size_t>(kMmsiByte + k)] =
                static_cast<std::uint8_t>(c.bytes[static_cast<std::size_t>(k)]);
        }
        HDSCParams params;
        params.Load(image);
        EXPECT_EQ(params.GetMMSIText(), c.text);
    }
}

TEST(HDSCParams, StoresTheMmsiTwoDigitsPerByteWithinItsFiveBytes) {
    const struct {
        const char* text;
        std::vector<int> bytes; // the MMSI and the byte after it
    } cases[] = {
        {"123456789", {0x12, 0x34, 0x56, 0x78, 0x90, 0xFF}},
        {"12345", {0x12, 0x34, 0x50, 0x00, 0x00, 0xFF}},
        {"", {0x00, 0x00, 0x00, 0x00, 0x00, 0xFF}},
        {"1234567890123", {0x12, 0x34, 0x56, 0x78, 0x90, 0xFF}},
        // As loaded from nibbles above 9: the tenth digit is still 0.
        {"1491501575", {0x14, 0x91, 0x50, 0x15, 0x70, 0xFF}},
        {"12a4 6-", {0x12, 0x04, 0x06, 0x00, 0x00, 0xFF}},
    };
    // Non-digit characters store as a zero nibble and later digits keep their places, so "12a4 6-"
    // gives 12 04 06. Short texts are padded with zeros, and digits past the ninth are dropped.
    for (const auto& c : cases) {
        // Each text is stored over two different backgrounds, so a stray write beyond the five
        // bytes shows against either fill.
        for (const HImageBytes& background : {FilledImage(0xFF), RandomImage(7)}) {
            HImageBytes image = background;
            HDSCParams params;
            params.SetMMSIText(c.text);
            params.Store(image);
            std::vector<int> expected = c.bytes;
            // The sixth byte is the one after the MMSI; it must keep whatever the background held
            // there.
            expected.back() = background[kMmsiByte + kMmsiBytes];
            EXPECT_EQ(GetBytes(image, kMmsiByte, kMmsiBytes + 1), expected) << c.text;
        }
    }
}

TEST(HDSCParams, LoadedMmsiStoresBackTheSameBytes) {
    HImageBytes image = RandomImage(11);
    PutBytes(image, kMmsiByte, {0x98, 0x76, 0x54, 0x32, 0x10});
    const HImageBytes loaded = image;
    HDSCParams params;
    params.Load(image);
    params.Store(image);
    EXPECT_EQ(image, loaded);
}

// The text reads back as it would after a store and a load: a page shown
// again and the report show what the next save writes.
TEST(HDSCParams, SetMmsiTextHoldsWhatTheImageKeeps) {
    const struct {
        const char* given;
        const char* held;
    } cases[] = {
        {"3669", "366900000"},       {"123456789", "123456789"},   {"", "000000000"},
        {"1234567890", "123456789"}, {"12345678901", "123456789"},
    };
    // Each case is checked straight after SetMMSIText and again after a Store and a Load into a
    // second object. Both must give the same nine-digit text: short input padded with zeros, long
    // input cut to nine.
    for (const auto& c : cases) {
        HDSCParams params;
        params.SetMMSIText(c.given);
        EXPECT_EQ(params.GetMMSIText(), c.held) << c.given;
        HImageBytes image = RandomImage(12);
        params.Store(image);
        HDSCParams reloaded;
        reloaded.Load(image);
        EXPECT_EQ(reloaded.GetMMSIText(), c.held) << c.given;
    }
}

TEST(HDSCParams, EntryCountAndRemain) {
    HImageBytes image = FilledImage(0xFF);
    // A count of 2 loads as the entry count, and the remain count stays 0 until ClearEntryCount
    // moves the count there and zeroes the stored byte.
    image[kEntryCountByte] = 2;
    HDSCParams params;
    params.Load(image);
    EXPECT_EQ(params.GetValue(HDSCParams::kEntryCount), 2);
    EXPECT_EQ(params.GetRemainCount(), 0);

    params.ClearEntryCount();
    EXPECT_EQ(params.GetRemainCount(), 2);
    params.Store(image);
    EXPECT_EQ(image[kEntryCountByte], 0);

    // SetRemainCount(1) is expected to leave the entry count at 1 as well.
    params.SetRemainCount(1);
    EXPECT_EQ(params.GetValue(HDSCParams::kEntryCount), 1);
}

TEST(HDSCParams, ProductTypeIsReadButNeverWritten) {
    for (const int stored : {0x7F, 0x80}) {
        HImageBytes image = FilledImage(0x00);
        image[kProductTypeByte] = static_cast<std::uint8_t>(stored);
        HDSCParams params;
        params.Load(image);
        // The product type is the byte's top bit: 0x7F gives 0 and 0x80 gives 1.
        const int productType = stored >> 7;
        EXPECT_EQ(params.GetValue(HDSCParams::kProductType), productType);
        // The flipped value makes any Store that wrote the product type visible in the byte.
        params.SetValue(HDSCParams::kProductType, productType ^ 1);
        params.Store(image);
        EXPECT_EQ(image[kProductTypeByte], stored);
    }
}

TEST(HDSCParams, DefaultsAreNoEntriesAndAnAllZeroMmsi) {
    HDSCParams params;
    // Non-default values are set first, so each check shows that InitDefaults replaced them.
    params.SetMMSIText("123");
    params.SetValue(HDSCParams::kEntryCount, 2);
    params.InitDefaults();
    EXPECT_EQ(params.GetMMSIText(), "000000000");
    EXPECT_EQ(params.GetValue(HDSCParams::kEntryCount), 0);
    EXPECT_EQ(params.GetValue(HDSCParams::kProductType), 0);
}

// A short MMSI must be refused, not filled up with zeros into another identity.
TEST(DSCParamsTest, UserEntriesAreCheckedBeforeTheyReachTheImage) {
    struct Case {
        const char* text;
        const char* error; // part of the refusal; nullptr: accepted
        bool warns;
    };
    // An empty text passes as unset. Refusals are matched by fragment and must also name "User
    // MMSI". The warning cases get no error yet still warn, so here a warning comes without a
    // refusal.
    const Case cases[] = {
        {"", nullptr, false}, // not set
        {"366123456", nullptr, false},
        {"211234567", nullptr, false},
        {"812345678", nullptr, false},
        {"1234", "must have 9 digits; \"1234\" has 4", false},
        {"36612345", "must have 9 digits", false},
        {"3661234567", "must have 9 digits; \"3661234567\" has 10", false},
        {"36612A456", "holds characters other than digits", false},
        {"036612345", nullptr, true}, // a group
        {"003661234", nullptr, true}, // a coast station
        {"111366123", nullptr, true},
        {"970123456", nullptr, true},
    };
    for (const Case& c : cases) {
        const std::string error = HDSCParams::MMSIError(c.text);
        if (c.error == nullptr) {
            EXPECT_EQ(error, "") << c.text;
        } else {
            EXPECT_NE(error.find(c.error), std::string::npos) << c.text << ": " << error;
            EXPECT_NE(error.find("User MMSI"), std::string::npos) << error;
        }
        EXPECT_EQ(!HDSCParams::MMSIWarning(c.text).empty(), c.warns) << c.text;
    }
}

} // namespace
