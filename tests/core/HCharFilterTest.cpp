/*
 * Tests HCharFilter's character checks: the numbered common filters, which also depend on the edit
 * kind from EditFormat, and the named predicates for decimals, channel numbers and channel names.
 * Both helpers walk printable ASCII from 0x20 to 0x7E in order and collect what is accepted, so
 * each expectation is the exact accepted set written in ASCII order. Characters outside ASCII are
 * probed one by one in separate tests.
 */
#include "params/HCharFilter.h"

#include "params/EditFormat.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace {

constexpr int kInt = EditFormat::kInteger;
constexpr int kReal = EditFormat::kReal;
constexpr int kText = EditFormat::kText;

// Every printable ASCII character the filter lets through, in order.
std::string AcceptedByCommon(int filter, int kind) {
    std::string accepted;
    for (char32_t ch = 0x20; ch < 0x7F; ++ch) {
        if (HCharFilter::AcceptsCommon(filter, kind, ch)) {
            accepted += static_cast<char>(ch);
        }
    }
    return accepted;
}

// Same walk as above for any callable that takes a char32_t, so the class predicates can be passed
// by name.
template <typename Predicate> std::string AcceptedBy(Predicate accepts) {
    std::string accepted;
    for (char32_t ch = 0x20; ch < 0x7F; ++ch) {
        if (accepts(ch)) {
            accepted += static_cast<char>(ch);
        }
    }
    return accepted;
}

const std::string kDigits = "0123456789";
const std::string kUpper = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
const std::string kLower = "abcdefghijklmnopqrstuvwxyz";

struct CommonCase {
    int filter;
    int kind;
    std::string accepted;
};

// Any kind that is neither integer nor real is named Text.
const char* KindName(int kind) {
    return kind == kInt ? "Integer" : kind == kReal ? "Real" : "Text";
}

// "Filter3_Integer" rather than a dump of the case's bytes.
std::string CaseName(const CommonCase& c) {
    return "Filter" + std::to_string(c.filter) + "_" + KindName(c.kind);
}

void PrintTo(const CommonCase& c, std::ostream* os) {
    *os << CaseName(c) << " accepts \"" << c.accepted << '"';
}

class CommonFilter : public ::testing::TestWithParam<CommonCase> {};

TEST_P(CommonFilter, AcceptsExactlyItsCharacters) {
    const CommonCase& c = GetParam();
    // A string compare catches both a missing and an extra character in one check.
    EXPECT_EQ(AcceptedByCommon(c.filter, c.kind), c.accepted);
}

INSTANTIATE_TEST_SUITE_P(
    Table, CommonFilter,
    ::testing::Values(CommonCase{1, kInt, kDigits}, CommonCase{1, kText, kDigits},
                      CommonCase{1, kReal, ",." + kDigits}, CommonCase{2, kReal, "01234567"},
                      CommonCase{3, kInt, kDigits + "ABCDEFabcdef"},
                      CommonCase{4, kText, kDigits + kUpper + kLower},
                      CommonCase{5, kInt, "-" + kDigits}, CommonCase{5, kReal, ",-." + kDigits}),
    [](const ::testing::TestParamInfo<CommonCase>& info) { return CaseName(info.param); });

// kAny accepts even non-ASCII characters, here with the integer kind.
TEST(CommonFilter, FilterZeroAcceptsEverything) {
    for (char32_t ch : {U' ', U'~', U'\u00e9', U'\u4e2d', U'%'}) {
        EXPECT_TRUE(HCharFilter::AcceptsCommon(HCharFilter::kAny, kInt, ch)) << int(ch);
    }
}

// No common filter from 1 to 5 accepts a non-ASCII digit or letter, even with the real kind that
// takes the most.
TEST(CommonFilter, OnlyAsciiDigitsAndLettersCount) {
    // Arabic-Indic seven, full-width "A", e acute.
    for (char32_t ch : {U'\u0667', U'\uFF21', U'\u00e9'}) {
        for (int filter = 1; filter <= 5; ++filter) {
            EXPECT_FALSE(HCharFilter::AcceptsCommon(filter, kReal, ch)) << filter << " " << int(ch);
        }
    }
}

// Only 0 to 5 count as common; -1 and every value tried above 5 do not.
TEST(CommonFilter, KindsBeyondFiveBelongToTheBoxClass) {
    for (int filter : {-1, 6, 7, 9, 10, 11}) {
        EXPECT_FALSE(HCharFilter::IsCommon(filter)) << filter;
    }
    for (int filter = 0; filter <= 5; ++filter) {
        EXPECT_TRUE(HCharFilter::IsCommon(filter)) << filter;
    }
}

TEST(ClassFilters, CharacterSets) {
    // Expected strings follow ASCII order, so "." comes before the digits because 0x2E is below
    // 0x30.
    EXPECT_EQ(AcceptedBy(HCharFilter::IsDecimal), "." + kDigits);
    EXPECT_EQ(AcceptedBy(HCharFilter::IsChannelNumber), kDigits + "Aa");
    EXPECT_EQ(AcceptedBy(HCharFilter::IsChannelName),
              " %*+-/" + kDigits + "<>" + kUpper + "[]_" + kLower);
}

} // namespace
