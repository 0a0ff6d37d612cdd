/*
 * Checks FixedText, which formats a double with a given number of decimals and a minimum width,
 * against FormatText using the matching printf format. One test walks every stored 15-bit
 * frequency step; the other covers zero, signs, rounding and values far wider than the width.
 */
#include "text/HFormatText.h"

#include <gtest/gtest.h>
#include <limits>

namespace {

// The channel tables show every frequency through FixedText; printf is the
// reference it must match digit for digit, rounding included.
TEST(FixedText, MatchesPrintfForEveryStoredFrequency) {
    constexpr int kStepHz = 6250;
    constexpr int kSteps = 1 << 15;
    for (int step = 0; step < kSteps; ++step) {
        // step * kStepHz stays within int, since 32767 * 6250 = 204793750, so the largest value
        // checked is 204.79375 MHz.
        const double megahertz = step * kStepHz / 1e6;
        ASSERT_EQ(FixedText(megahertz, 3, 7), FormatText("%7.3f", megahertz)) << "step " << step;
    }
}

TEST(FixedText, MatchesPrintfAtTheEdges) {
    const double values[] = {0.0,
                             -0.0005,
                             -156.8,
                             0.0625,
                             2.5,
                             1e-9,
                             std::numeric_limits<int>::max() / 1e6,
                             std::numeric_limits<int>::min() / 1e6,
                             1e300};
    for (const double value : values) {
        for (const int decimals : {0, 1, 3, 6}) {
            EXPECT_EQ(FixedText(value, decimals, 7), FormatText("%7.*f", decimals, value))
                << value << " with " << decimals << " decimals";
        }
    }
}

} // namespace
