#include "params/HPrintfFormat.h"

#include <clocale>
#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace {

struct FormatCase {
    const char* format;
    std::string expected;
};

// The format and the text it should give, not a dump of the case's bytes.
void PrintTo(const FormatCase& c, std::ostream* os) {
    *os << '"' << c.format << "\" -> \"" << c.expected << '"';
}

class RealFormat : public ::testing::TestWithParam<FormatCase> {};

TEST_P(RealFormat, ShowsTheNumber) {
    EXPECT_EQ(HPrintfFormat::Real(GetParam().format, 156.8), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Formats, RealFormat,
    ::testing::Values(FormatCase{"%7.3f", "156.800"}, FormatCase{"%9.3f", "  156.800"},
                      FormatCase{"%.1f MHz", "156.8 MHz"}, FormatCase{"f=%-8.2f|", "f=156.80  |"},
                      // A conversion of another type gets the plain one of the value's type.
                      FormatCase{"%d", "156.800000"}, FormatCase{"%s", "156.800000"},
                      // Length modifiers are dropped, not passed on with a double.
                      FormatCase{"%Lf", "156.800000"},
                      // Only the first conversion takes the value.
                      FormatCase{"%.1f %d %s", "156.8 %d %s"}, FormatCase{"100%% %.0f", "100% 157"},
                      FormatCase{"", ""}, FormatCase{"no value", "no value"},
                      // Malformed or oversized conversions stay text.
                      FormatCase{"%", "%"}, FormatCase{"%7.", "%7."}, FormatCase{"%999f", "%999f"},
                      FormatCase{"%*d", "%*d"}));

TEST(IntegerFormat, ConversionsOfTheRightTypeAreKept) {
    EXPECT_EQ(HPrintfFormat::Integer("%d", -12), "-12");
    EXPECT_EQ(HPrintfFormat::Integer("%03d", 7), "007");
    EXPECT_EQ(HPrintfFormat::Integer("%X", 255), "FF");
    EXPECT_EQ(HPrintfFormat::Integer("%ld", 2147483647), "2147483647");
    EXPECT_EQ(HPrintfFormat::Integer("%f", 5), "5");
    EXPECT_EQ(HPrintfFormat::Integer("%s", 5), "5");
}

TEST(TextFormat, AnyConversionShowsTheText) {
    EXPECT_EQ(HPrintfFormat::Text("%s", "ABC"), "ABC");
    EXPECT_EQ(HPrintfFormat::Text("%-5s|", "AB"), "AB   |");
    EXPECT_EQ(HPrintfFormat::Text("%d", "ABC"), "ABC");
    EXPECT_EQ(HPrintfFormat::Text("%s%s", "ABC"), "ABC%s");
    EXPECT_EQ(HPrintfFormat::Text("%s", ""), "");
}

// The GUI adopts the user's locale; a comma there must not reach the box.
TEST(RealFormat, WritesAPointUnderACommaLocale) {
    const std::string saved = std::setlocale(LC_NUMERIC, nullptr);
    bool found = false;
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8"}) {
        if (std::setlocale(LC_NUMERIC, name) != nullptr) {
            found = true;
            break;
        }
    }
    if (!found) {
        GTEST_SKIP() << "no locale with a decimal comma is installed";
    }
    const std::string text = HPrintfFormat::Real("%7.3f", 156.8);
    std::setlocale(LC_NUMERIC, saved.c_str());
    EXPECT_EQ(text, "156.800");
}

} // namespace
