/*
 * Tests HEditFormatter, which converts between a stored number and the text shown in an edit box
 * as described by an EditFormat: a kind, a printf-style format, an arithmetic operation with
 * operand that maps stored to shown, limits and a suffix. Format builds such descriptions, and
 * Frequency describes the box that shows MHz but stores Hz. CommitFrequency chains LeadingNumber,
 * TruncateToChannelStep, FromShownExact and Clamp, the path that typed frequency text takes to a
 * stored value. The remaining tests cover each step alone, plus suffix cutting, raw text and code
 * padding.
 */
#include "params/HEditFormatter.h"

#include "params/EditFormat.h"

#include <cmath>
#include <cstdio>
#include <gtest/gtest.h>
#include <limits>
#include <string>

namespace {

// Defaults give no operation and both limits 0, which Clamp treats as unlimited.
EditFormat Format(int kind, const char* format, int operation = EditFormat::kNone, int operand = 0,
                  double minimum = 0, double maximum = 0, const char* suffix = "") {
    EditFormat f;
    f.kind = kind;
    f.format = format;
    f.operation = operation;
    f.operand = operand;
    f.minimum = minimum;
    f.maximum = maximum;
    f.suffix = suffix;
    return f;
}

// The frequency boxes of the single-channel page: MHz shown, Hz stored.
EditFormat Frequency() {
    EditFormat f =
        Format(EditFormat::kReal, "%7.3f", EditFormat::kDivide, 1000000, 155000000, 163575000);
    f.maxLength = 8;
    f.filter = 7;
    return f;
}

// What a frequency box stores for a typed text.
double CommitFrequency(const std::string& typed) {
    const EditFormat f = Frequency();
    const HEditFormatter formatter(f);
    // Truncation happens in MHz before scaling: "156.8124" gives 156.8124, then 156.8, then
    // 156,800,000 Hz.
    const double mhz = HEditFormatter::TruncateToChannelStep(HEditFormatter::LeadingNumber(typed));
    // Clamping comes last, so "170" ends on the upper limit of 163,575,000.
    return formatter.Clamp(formatter.FromShownExact(mhz));
}

TEST(EditFormatterClamp, AppliesOnlyWhenALimitIsSet) {
    // Clamping applies when either limit is non-zero: belowZero sends 3 to 0, while open passes
    // ±1e9 through; NaN and infinity become 0 even for open.
    const EditFormat limited = Format(EditFormat::kInteger, "%d", 0, 0, 0, 2);
    const EditFormat open = Format(EditFormat::kInteger, "%d");
    const EditFormat belowZero = Format(EditFormat::kInteger, "%d", 0, 0, -5, 0);
    struct {
        const EditFormat& format;
        double in;
        double out;
    } cases[] = {
        {limited, -1, 0},
        {limited, 3, 2},
        {limited, 1.5, 1.5},
        {open, -1e9, -1e9},
        {open, 1e9, 1e9},
        {belowZero, -7, -5},
        {belowZero, 3, 0},
        {limited, std::numeric_limits<double>::quiet_NaN(), 0},
        {open, std::numeric_limits<double>::infinity(), 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(HEditFormatter(c.format).Clamp(c.in), c.out) << c.in;
    }
}

TEST(EditFormatterNumberText, ConvertsFormatsAndAppendsTheSuffix) {
    struct {
        EditFormat format;
        double stored;
        std::string shown;
    } cases[] = {
        {Frequency(), 156800000, "156.800"},
        {Frequency(), 163575000, "163.575"},
        {Format(EditFormat::kInteger, "%d"), 2.9, "2"},
        {Format(EditFormat::kInteger, "%d"), -2.9, "-2"},
        {Format(EditFormat::kInteger, "%d", 0, 0, 0, 0, " secs"), 3, "3 secs"},
        {Format(EditFormat::kReal, "%.1f", 0, 0, 0, 0, "W"), 2.5, "2.5W"},
        // Text boxes show a number as an integer and without the suffix.
        {Format(EditFormat::kText, "%d", 0, 0, 0, 0, "W"), 2.5, "2"},
        {Format(EditFormat::kInteger, "%d", EditFormat::kAdd, 1), 4, "5"},
        {Format(EditFormat::kInteger, "%d", EditFormat::kSubtract, 1), 4, "3"},
        {Format(EditFormat::kInteger, "%d", EditFormat::kMultiply, 10), 4, "40"},
        {Format(EditFormat::kInteger, "%d", EditFormat::kDivide, 3), 7, "2"},
        // A zero divisor shows the number as it is, not "inf".
        {Format(EditFormat::kReal, "%.1f", EditFormat::kDivide, 0), 7, "7.0"},
        // An integer beyond 32 bits saturates instead of overflowing.
        {Format(EditFormat::kInteger, "%d"), 1e12, "2147483647"},
        {Format(EditFormat::kInteger, "%d"), -1e12, "-2147483648"},
        // A box without a format shows nothing but the suffix.
        {Format(EditFormat::kReal, "", 0, 0, 0, 0, "x"), 5, "x"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(HEditFormatter(c.format).NumberText(c.stored), c.shown) << c.shown;
    }
}

TEST(EditFormatterRawText, FormatsAndDropsTrailingBlanks) {
    // Trailing blanks are dropped and leading ones kept; a text kind gets no suffix, while an
    // integer kind gets "x " trimmed to "x".
    EXPECT_EQ(HEditFormatter(Format(EditFormat::kText, "%s")).RawTextShown("AB  "), "AB");
    EXPECT_EQ(HEditFormatter(Format(EditFormat::kText, "%s")).RawTextShown("  AB"), "  AB");
    EXPECT_EQ(HEditFormatter(Format(EditFormat::kText, "%s", 0, 0, 0, 0, "x")).RawTextShown("1"),
              "1");
    EXPECT_EQ(
        HEditFormatter(Format(EditFormat::kInteger, "%s", 0, 0, 0, 0, "x ")).RawTextShown("1"),
        "1x");
    EXPECT_EQ(HEditFormatter(Format(EditFormat::kText, "[%s]")).RawTextShown("A"), "[A]");
}

TEST(EditFormatterCut, StopsAtTheFirstSuffixCharacter) {
    // Cuts at the first character that also occurs in the suffix: '.' is not in "kHz", so "12.5"
    // is kept; the blank in " s" cuts "1 2s" to "1".
    EXPECT_EQ(
        HEditFormatter(Format(EditFormat::kReal, "%d", 0, 0, 0, 0, "kHz")).CutAtSuffix("12.5kHz"),
        "12.5");
    EXPECT_EQ(HEditFormatter(Format(EditFormat::kReal, "%d", 0, 0, 0, 0, " s")).CutAtSuffix("1 2s"),
              "1");
    EXPECT_EQ(HEditFormatter(Format(EditFormat::kReal, "%d")).CutAtSuffix("1 2 s"), "1 2 s");
}

// "," is a decimal point as well.
TEST(EditFormatterLeadingNumber, ReadsPlainDecimalsOnly) {
    // Only sign, digits and one point are read: "1e3" stops at 'e', "1,2.3" stops at the second
    // point, a sign followed by a blank reads 0, and inf, nan or hex text read 0.
    struct {
        const char* text;
        double value;
    } cases[] = {
        {"156.81", 156.81}, {"  -12abc", -12}, {"+5", 5},      {".5", 0.5}, {"12.", 12},
        {"156,8", 156.8},   {"1e3", 1},        {"abc", 0},     {"", 0},     {"-", 0},
        {".", 0},           {"inf", 0},        {"nan", 0},     {"0x1A", 0}, {"- 5", 0},
        {"007", 7},         {"7,", 7},         {"1,2.3", 1.2},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(HEditFormatter::LeadingNumber(c.text), c.value) << c.text;
    }
    const std::string huge(400, '9');
    // A value too large for a double saturates at the largest finite double, keeping its sign.
    EXPECT_EQ(HEditFormatter::LeadingNumber(huge), std::numeric_limits<double>::max());
    EXPECT_EQ(HEditFormatter::LeadingNumber("-" + huge), -std::numeric_limits<double>::max());
}

TEST(EditFormatterFromShown, InvertsTheDisplayConversion) {
    using F = EditFormat;
    struct {
        int operation;
        int operand;
        double shown;
        double truncated; // FromShown
        double exact;     // FromShownExact
    } cases[] = {
        {F::kNone, 0, 2.5, 2.5, 2.5},
        {F::kAdd, 1, 5.7, 4, 4.7},
        {F::kAdd, 1, -5.7, -6, -6.7},
        {F::kSubtract, 1, 2.5, 3, 3.5},
        {F::kMultiply, 2, 7, 3, 3.5},
        {F::kMultiply, 2, -7, -3, -3.5},
        {F::kMultiply, 0, 7, 7, 7},
        {F::kDivide, 1000000, 156.825, 156825000, 156825000},
        // 128.003 is held a hair below; times a million it is still 128,003,000.
        {F::kDivide, 1000000, 128.003, 128003000, 128003000},
        {F::kDivide, 1000000, -1.5000005, -1500000, -1500000.5},
        {F::kDivide, 10, 0.29, 2, 2.9},
        // Beyond 32 bits the add and subtract inverses saturate.
        {F::kAdd, 1, 1e12, 2147483647, 1e12 - 1},
    };
    for (const auto& c : cases) {
        const EditFormat f = Format(EditFormat::kReal, "%f", c.operation, c.operand);
        EXPECT_DOUBLE_EQ(HEditFormatter(f).FromShown(c.shown), c.truncated)
            << c.operation << " " << c.shown;
        EXPECT_DOUBLE_EQ(HEditFormatter(f).FromShownExact(c.shown), c.exact)
            << c.operation << " " << c.shown;
    }
}

TEST(EditFormatterChannelStep, CutsDownTo25Kilohertz) {
    struct {
        double typed;
        double stepped;
    } cases[] = {
        {156.81, 156.8},    {156.8124, 156.8},
        {156.825, 156.825}, {156.8249, 156.8},
        {170, 170},         {128.075, 128.075},
        {0.0249, 0},        {-156.81, -156.8},
        {1e300, 1e9},       {std::numeric_limits<double>::quiet_NaN(), 0},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(HEditFormatter::TruncateToChannelStep(c.typed), c.stepped) << c.typed;
    }
}

TEST(EditFormatterFrequency, TypedMegahertzStoreWholeHertz) {
    struct {
        const char* typed;
        double hertz;
    } cases[] = {
        {"170", 163575000},      {"150", 155000000},     {"156.81", 156800000},
        {"156.8124", 156800000}, {"163.575", 163575000}, {"156.0125", 156000000},
        {"", 155000000},         {"abc", 155000000},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CommitFrequency(c.typed), c.hertz) << c.typed;
    }
}

// Every channel of the band shows a text that commits back to the same hertz,
// also with a fourth decimal typed after it; floating point must not lose a step.
TEST(EditFormatterFrequency, EveryGridFrequencySurvivesShowAndCommit) {
    const EditFormat f = Frequency();
    const HEditFormatter formatter(f);
    // From 155,000,000 to 163,575,000 in 25 kHz steps there are 344 frequencies; ASSERT stops at
    // the first that fails.
    for (long long hz = 155000000; hz <= 163575000; hz += HEditFormatter::kChannelStepHz) {
        const std::string shown = formatter.NumberText(static_cast<double>(hz));
        ASSERT_EQ(CommitFrequency(shown), static_cast<double>(hz)) << shown;
        // An appended digit, e.g. "156.8009", must truncate back onto the same step.
        ASSERT_EQ(CommitFrequency(shown + "9"), static_cast<double>(hz)) << shown;
    }
}

TEST(EditFormatterPadCode, FillsUpWithZerosToTheLength) {
    EditFormat f = Format(EditFormat::kText, "%s");
    f.maxLength = 6;
    // Right-pads with '0' up to maxLength; longer text is kept whole, and maxLength 0 disables
    // padding.
    EXPECT_EQ(HEditFormatter(f).PadCode("12"), "120000");
    EXPECT_EQ(HEditFormatter(f).PadCode(""), "000000");
    EXPECT_EQ(HEditFormatter(f).PadCode("123456"), "123456");
    EXPECT_EQ(HEditFormatter(f).PadCode("1234567"), "1234567");
    f.maxLength = 0;
    EXPECT_EQ(HEditFormatter(f).PadCode("12"), "12");
}

} // namespace
