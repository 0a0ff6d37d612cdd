/*
 * Checks how HSameCodeParams moves six SAME codes between an image and text: Load reads each
 * six-byte slot, SetSameCode and GetSameCode edit the text in memory, and Store writes every slot
 * back. Codes are stored as digit characters padded with zero bytes, and any byte that is not a
 * digit reads as '0'. The tests also cover the product type, which Store leaves as it was loaded,
 * the defaults, code indices out of range, and the static SameCodeError check on user entries.
 */
#include "params/HSameCodeParams.h"

#include "ImagePattern.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Where the radio keeps the six codes, one after the other.
constexpr int kFirstCodeByte = 0x0037;
// Each code takes six bytes, so code k starts at kFirstCodeByte + 6k and the slots sit back to
// back with no gap.
constexpr int kCodeBytes = 6;
// Only bit 7 of this byte carries the product type, as ProductTypeIsReadButNeverWritten shows.
constexpr int kProductTypeByte = 0x0007;

// Example: CodeByte(3) = 0x37 + 18 = 0x49. CodeByte(kCodeCount) is the first byte past the last
// code, which is used to check that Store stays inside the slots.
int CodeByte(int k) {
    return kFirstCodeByte + k * kCodeBytes;
}

// text goes into SetSameCode, bytes is what Store must leave in the slot, and loaded is what
// GetSameCode returns after a fresh Load of that image.
struct CodeCase {
    const char* text;
    std::vector<int> bytes;
    const char* loaded;
};

// "1a-3" shows a non-digit becoming a '0' byte while the unused tail gets zero bytes, which a
// reload then also reads as '0'.
const CodeCase kCodeCases[] = {
    {"12", {0x31, 0x32, 0x00, 0x00, 0x00, 0x00}, "120000"},
    {"123456", {0x31, 0x32, 0x33, 0x34, 0x35, 0x36}, "123456"},
    {"", {0x00, 0x00, 0x00, 0x00, 0x00, 0x00}, "000000"},
    {"1a-3", {0x31, 0x30, 0x30, 0x33, 0x00, 0x00}, "100300"},
    {"12345678", {0x31, 0x32, 0x33, 0x34, 0x35, 0x36}, "123456"}, // cut, never into the next
};

TEST(HSameCodeParams, EachCodeStoresAsDigitsPaddedWithZeroBytesAndLoadsBack) {
    for (const CodeCase& c : kCodeCases) {
        for (int k = 0; k < HSameCodeParams::kCodeCount; ++k) {
            // Starting from 0xFF makes every code read as "000000", since 0xFF is not a digit, and
            // it makes any byte Store touches outside the slots visible.
            HImageBytes image = FilledImage(0xFF);
            HSameCodeParams params;
            params.Load(image);
            params.SetSameCode(k, c.text);
            params.Store(image);
            EXPECT_EQ(GetBytes(image, CodeByte(k), kCodeBytes), c.bytes) << c.text << " code " << k;
            // The other codes come back as they were read: all "0" characters.
            for (int other = 0; other < HSameCodeParams::kCodeCount; ++other) {
                if (other != k) {
                    EXPECT_EQ(GetBytes(image, CodeByte(other), kCodeBytes),
                              std::vector<int>(kCodeBytes, '0'))
                        << c.text << " code " << k << " other " << other;
                }
            }
            // The byte right after the sixth code must still be 0xFF, so a long text such as
            // "12345678" is cut and never spills past its slot.
            EXPECT_EQ(image[CodeByte(HSameCodeParams::kCodeCount)], 0xFF) << c.text;

            HSameCodeParams reloaded;
            reloaded.Load(image);
            EXPECT_EQ(reloaded.GetSameCode(k), c.loaded) << c.text << " code " << k;
        }
    }
}

TEST(HSameCodeParams, LoadReadsEveryNonDigitByteAsZero) {
    // 0x2F and 0x3A sit just below '0' and just above '9', so the second case checks both edges of
    // the digit range as well as 0x00 and 'A'.
    const struct {
        std::vector<int> bytes;
        const char* text;
    } cases[] = {
        {{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, "000000"},
        {{0x39, 0x00, 0x38, 0x41, 0x2F, 0x3A}, "908000"},
        {{0x30, 0x31, 0x32, 0x37, 0x38, 0x39}, "012789"},
    };
    for (const auto& c : cases) {
        HImageBytes image = RandomImage(31);
        for (int k = 0; k < kCodeBytes; ++k) {
            // Only code 3's slot is overwritten; the random bytes around it check that Load reads
            // each slot on its own.
            image[static_cast<std::size_t>(CodeByte(3) + k)] =
                static_cast<std::uint8_t>(c.bytes[static_cast<std::size_t>(k)]);
        }
        HSameCodeParams params;
        params.Load(image);
        EXPECT_EQ(params.GetSameCode(3), c.text);
    }
}

TEST(HSameCodeParams, CodesOutsideZeroToFiveReadEmptyAndIgnoreWrites) {
    HSameCodeParams params;
    // Index -1 and kCodeCount fall just outside 0 to 5. A write there must change nothing, and a
    // read there returns an empty string.
    for (int k : {-1, int{HSameCodeParams::kCodeCount}}) {
        params.SetSameCode(k, "123456");
        EXPECT_EQ(params.GetSameCode(k), "") << k;
    }
    // A default-constructed object already reads "000000" for every code, and the ignored writes
    // above must not have reached any of them.
    for (int k = 0; k < HSameCodeParams::kCodeCount; ++k) {
        EXPECT_EQ(params.GetSameCode(k), "000000") << k;
    }
}

TEST(HSameCodeParams, ProductTypeIsReadButNeverWritten) {
    for (const int stored : {0x7F, 0x80}) {
        HImageBytes image = FilledImage(0x00);
        image[kProductTypeByte] = static_cast<std::uint8_t>(stored);
        HSameCodeParams params;
        params.Load(image);
        // This is bit 7 of the stored byte, so 0x7F gives 0 and 0x80 gives 1. The XOR below flips
        // it so that the value in memory really changes.
        const int productType = stored >> 7;
        EXPECT_EQ(static_cast<int>(params.GetProductType()), productType);
        params.SetValue(HSameCodeParams::kProductType, productType ^ 1);
        EXPECT_EQ(static_cast<int>(params.GetProductType()), productType ^ 1);
        params.Store(image);
        // Store leaves the product byte exactly as it was loaded, even though the type in memory
        // was changed.
        EXPECT_EQ(image[kProductTypeByte], stored);
    }
}

TEST(HSameCodeParams, DefaultsAreAllZeroCodes) {
    HSameCodeParams params;
    params.SetSameCode(2, "777");
    // InitDefaults must replace the "777" set just before, so it resets every code rather than
    // filling only unset ones.
    params.InitDefaults();
    for (int k = 0; k < HSameCodeParams::kCodeCount; ++k) {
        EXPECT_EQ(params.GetSameCode(k), "000000") << k;
    }
    EXPECT_EQ(params.GetProductType(), HProductType::KH250S);
    // Code rows hold texts, not numbers.
    EXPECT_EQ(params.GetValue(HSameCodeParams::kFirstCode), -1);
}

// An empty entry is accepted. Any length other than six, or any character that is not a digit, is
// refused.
TEST(SameCodeParamsTest, UserEntriesAreCheckedBeforeTheyReachTheImage) {
    struct Case {
        const char* text;
        const char* error; // part of the refusal; nullptr: accepted
    };
    const Case cases[] = {
        {"", nullptr},
        {"012345", nullptr},
        {"01234", "SAME code must have 6 digits; \"01234\" has 5"},
        {"0123456", "must have 6 digits"},
        {"01-345", "holds characters other than digits"},
    };
    for (const Case& c : cases) {
        // SameCodeError returns an empty string to accept. A refusal is matched by substring, so
        // the wording around the checked part may vary.
        const std::string error = HSameCodeParams::SameCodeError(c.text);
        if (c.error == nullptr) {
            EXPECT_EQ(error, "") << c.text;
        } else {
            EXPECT_NE(error.find(c.error), std::string::npos) << c.text << ": " << error;
        }
    }
}

} // namespace
