/*
 * Checks HATISParams against a radio image: a ten-digit code held in five bytes from 0x1131, the
 * four usable-group flags in the top bits of byte 0x36, and a big-endian 16-bit checksum at byte
 * 2. The checksum runs from 0x1100 to the end of the code. Images come from FilledImage or seeded
 * RandomImage, so each case is repeatable.
 */
#include "params/HATISParams.h"

#include "ImagePattern.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Where the radio keeps the ATIS settings and what the checksum covers.
constexpr int kChecksumByte = 0x0002;
constexpr int kUsableByte = 0x0036;
constexpr int kRadioDataByte = 0x1100;
constexpr int kCodeByte = 0x1131;
constexpr int kCodeBytes = 5;

// Sums bytes 0x1100 to 0x1135, which is 49 radio bytes plus the 5 code bytes, kept to 16 bits.
int ExpectedChecksum(const HImageBytes& image) {
    int sum = 0;
    for (int at = kRadioDataByte; at < kCodeByte + kCodeBytes; ++at) {
        sum += image[static_cast<std::size_t>(at)];
    }
    return sum % 65536;
}

int StoredChecksum(const HImageBytes& image) {
    // High byte first.
    return image[kChecksumByte] << 8 | image[kChecksumByte + 1];
}

// Each byte prints as a decimal number of at least two digits; for example, 0x5A is 90 and 0x0C is
// 12, while 120 gives three characters.
TEST(HATISParams, LoadsTheCodeTwoDigitsPerByte) {
    const struct {
        std::vector<int> bytes;
        const char* text;
    } cases[] = {
        {{0x5A, 0x0C, 0x22, 0x38, 0x4E}, "9012345678"},
        {{0, 1, 2, 3, 4}, "0001020304"},
        {{120, 0, 0, 0, 0}, "12000000000"}, // above 99: three characters
        {{255, 99, 0, 0, 7}, "25599000007"},
    };
    for (const auto& c : cases) {
        // A 0xFF background makes any read outside the five code bytes show up in the text.
        HImageBytes image = FilledImage(0xFF);
        for (int k = 0; k < kCodeBytes; ++k) {
            image[static_cast<std::size_t>(kCodeByte + k)] =
                static_cast<std::uint8_t>(c.bytes[static_cast<std::size_t>(k)]);
        }
        HATISParams params;
        params.Load(image);
        EXPECT_EQ(params.GetATISCodeText(), c.text);
    }
}

// The text is cut into five pairs, each read as a number; for example, "123" gives "12" and "3",
// the short pair is padded to 30, and the remaining pairs are 0.
TEST(HATISParams, StoresTheCodeAsFiveTwoDigitNumbers) {
    const struct {
        const char* text;
        std::vector<int> bytes;
    } cases[] = {
        {"9012345678", {90, 12, 34, 56, 78}},
        {"901234567", {90, 12, 34, 56, 70}}, // a missing character counts as "0"
        {"123", {12, 30, 0, 0, 0}},
        {"", {0, 0, 0, 0, 0}},
        {"123456789012", {12, 34, 56, 78, 90}},
        {"1a3b5c7d9e", {1, 3, 5, 7, 9}}, // a pair ends at its first non-digit
        {"a1-5 5+6", {0, 0, 0, 0, 0}},   // no sign, no blank: no digit first gives 0
    };
    for (const auto& c : cases) {
        // A random background shows that all five code bytes are overwritten.
        HImageBytes image = RandomImage(17);
        HATISParams params;
        params.SetATISCodeText(c.text);
        params.Store(image);
        EXPECT_EQ(GetBytes(image, kCodeByte, kCodeBytes), c.bytes) << c.text;
    }
}

TEST(HATISParams, ChecksumCoversTheRadioDataAndTheNewCode) {
    HImageBytes image = FilledImage(0x00);
    for (int at = kRadioDataByte; at < kCodeByte; ++at) {
        image[static_cast<std::size_t>(at)] = 0xFF;
    }
    // Neighbours of the covered bytes must not count.
    image[kRadioDataByte - 1] = 0xFF;
    image[kCodeByte + kCodeBytes] = 0xFF;

    HATISParams params;
    params.SetATISCodeText("9012345678");
    params.Store(image);
    // 49 radio bytes of 0xFF plus 90 + 12 + 34 + 56 + 78.
    EXPECT_EQ(StoredChecksum(image), 49 * 255 + 270);
    EXPECT_EQ(params.GetValue(HATISParams::kChecksum), 49 * 255 + 270);

    // The radio's own bytes change, the code stays: storing again follows them.
    image[kRadioDataByte] = 0x01;
    // One covered byte goes from 0xFF to 0x01, so the sum drops by 254 while the code's 270 stays.
    params.Store(image);
    EXPECT_EQ(StoredChecksum(image), 48 * 255 + 1 + 270);
}

TEST(HATISParams, ChecksumMatchesWhateverImageItIsStoredInto) {
    for (std::uint32_t seed : {21U, 22U, 23U}) {
        // The params are loaded from one image and stored into another, so the checksum must be
        // computed from the target's own radio bytes.
        HImageBytes document = RandomImage(seed);
        HImageBytes radio = RandomImage(seed + 100);
        HATISParams params;
        params.Load(document);
        params.SetATISCodeText("3669123456");
        params.Store(radio);
        EXPECT_EQ(StoredChecksum(radio), ExpectedChecksum(radio)) << seed;
        EXPECT_EQ(GetBytes(radio, kCodeByte, kCodeBytes), (std::vector<int>{36, 69, 12, 34, 56}));
    }
}

// The top four bits of the byte are USA, INTL, Canada and EXP, from bit 7 down; for example, 0xA0
// is 1010, which gives USA and Canada. The low four bits of the target keep their background on
// store, as 0x5F on 0xFF shows.
TEST(HATISParams, UsableGroupsLoadAndStoreInTheTopFourBits) {
    const struct {
        int background;
        int usableByte;
        int usa, intl, canada, exp;
    } cases[] = {
        {0x00, 0xA0, 1, 0, 1, 0}, {0xFF, 0x5F, 0, 1, 0, 1}, {0xFF, 0x9F, 1, 0, 0, 1},
        {0x00, 0x00, 0, 0, 0, 0}, {0xFF, 0xFF, 1, 1, 1, 1},
    };
    for (const auto& c : cases) {
        const std::vector<int> rows = {c.usa, c.intl, c.canada, c.exp};
        HImageBytes image = FilledImage(static_cast<std::uint8_t>(c.background));
        image[kUsableByte] = static_cast<std::uint8_t>(c.usableByte);
        HATISParams loaded;
        loaded.Load(image);
        HATISParams stored;
        // The row constants index `rows` directly, so the loop relies on kUsableUSA to kUsableEXP
        // being 0 to 3.
        for (int row = HATISParams::kUsableUSA; row <= HATISParams::kUsableEXP; ++row) {
            EXPECT_EQ(loaded.GetValue(row), rows[static_cast<std::size_t>(row)]) << row;
            stored.SetValue(row, rows[static_cast<std::size_t>(row)]);
        }
        HImageBytes target = FilledImage(static_cast<std::uint8_t>(c.background));
        stored.Store(target);
        EXPECT_EQ(target[kUsableByte], c.usableByte);
    }
}

TEST(HATISParams, UsableTexts) {
    HATISParams params;
    params.SetValue(HATISParams::kUsableUSA, 0);
    params.SetValue(HATISParams::kUsableINTL, 1);
    // 0 reads as "Disable" and 1 as "Enable"; a row that is not a usable group gives an empty
    // text.
    EXPECT_EQ(params.GetUsableText(HATISParams::kUsableUSA), "Disable");
    EXPECT_EQ(params.GetUsableText(HATISParams::kUsableINTL), "Enable");
    EXPECT_EQ(params.GetUsableText(HATISParams::kChecksum), "");
}

TEST(HATISParams, DefaultsAreUsableEverywhereAndAnEmptyCode) {
    HATISParams params;
    params.SetATISCodeText("123");
    params.SetValue(HATISParams::kUsableEXP, 0);
    // InitDefaults discards the code and flag set just before it, leaving an empty code, all four
    // groups at 1 and the checksum at 0.
    params.InitDefaults();
    EXPECT_EQ(params.GetATISCodeText(), "");
    for (int row = HATISParams::kUsableUSA; row <= HATISParams::kUsableEXP; ++row) {
        EXPECT_EQ(params.GetValue(row), 1) << row;
    }
    EXPECT_EQ(params.GetValue(HATISParams::kChecksum), 0);
}

// An empty entry and exactly ten digits are accepted. Nine or eleven digits, or any non-digit, are
// refused with a message quoting the count or the fault. "1211234567" is accepted but produces a
// warning.
TEST(ATISParamsTest, UserEntriesAreCheckedBeforeTheyReachTheImage) {
    struct Case {
        const char* text;
        const char* error; // part of the refusal; nullptr: accepted
        bool warns;
    };
    const Case cases[] = {
        {"", nullptr, false},
        {"9211234567", nullptr, false},
        {"921123456", "ATIS code must have 10 digits; \"921123456\" has 9", false},
        {"92112345678", "must have 10 digits", false},
        {"92112x4567", "holds characters other than digits", false},
        {"1211234567", nullptr, true},
    };
    for (const Case& c : cases) {
        const std::string error = HATISParams::ATISCodeError(c.text);
        if (c.error == nullptr) {
            EXPECT_EQ(error, "") << c.text;
        } else {
            EXPECT_NE(error.find(c.error), std::string::npos) << c.text << ": " << error;
        }
        EXPECT_EQ(!HATISParams::ATISCodeWarning(c.text).empty(), c.warns) << c.text;
    }
}

} // namespace
