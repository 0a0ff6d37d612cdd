/*
 * Runs typed frequencies through HFrequencyEntry and checks the verdict: taken as typed, taken
 * with a warning that says what it became, or refused with an error and 0 Hz. Accepted text lies
 * in the 155.000 to 163.575 MHz band and may use a point or a comma, and a value off the 25 kHz
 * step is cut down onto it. The static ErrorOf and WarningOf must give the same texts as a
 * constructed entry.
 */
#include "params/HFrequencyEntry.h"

#include <gtest/gtest.h>
#include <string>

namespace {

// Taken means no error and no warning, TakenAltered means a warning only, and Refused means an
// error.
enum class Verdict { Taken, TakenAltered, Refused };

struct EntryCase {
    const char* name;
    const char* typed;
    Verdict verdict;
    // The Hertz() expected, which is 0 for every refused entry.
    long long hertz;
    // A part of the message, which names the entry and the rule.
    const char* said;
};

class FrequencyEntryTest : public testing::TestWithParam<EntryCase> {};

TEST_P(FrequencyEntryTest, TakesBandFrequenciesAndSaysWhatBecameOfTheRest) {
    const EntryCase& c = GetParam();
    const HFrequencyEntry entry(c.typed);
    EXPECT_EQ(entry.Error().empty(), c.verdict != Verdict::Refused) << entry.Error();
    EXPECT_EQ(entry.Warning().empty(), c.verdict != Verdict::TakenAltered) << entry.Warning();
    EXPECT_EQ(entry.Hertz(), c.hertz);
    const std::string message = entry.Error() + entry.Warning();
    // An empty said is found at position 0 of any message, so the plain Taken cases check nothing
    // here; the two empty checks above cover them.
    EXPECT_NE(message.find(c.said), std::string::npos) << message;
    // The same as an edit box's rules.
    EXPECT_EQ(HFrequencyEntry::ErrorOf(c.typed), entry.Error());
    EXPECT_EQ(HFrequencyEntry::WarningOf(c.typed), entry.Warning());
}

// 156.8124 and 156.8125 both become 156.800, so off-step values are cut down rather than rounded;
// 163.5751 is cut back into the band while 154.9999 is refused, and "1568" shows that a dropped
// separator is refused rather than read as 156.8.
INSTANTIATE_TEST_SUITE_P(
    Entries, FrequencyEntryTest,
    testing::Values(
        EntryCase{"point", "156.8", Verdict::Taken, 156'800'000, ""},
        EntryCase{"comma", "156,8", Verdict::Taken, 156'800'000, ""},
        EntryCase{"whole_megahertz", "157", Verdict::Taken, 157'000'000, ""},
        EntryCase{"bottom_edge", "155", Verdict::Taken, 155'000'000, ""},
        EntryCase{"top_edge", "163,575", Verdict::Taken, 163'575'000, ""},
        EntryCase{"three_decimals_on_the_step", "156.825", Verdict::Taken, 156'825'000, ""},
        EntryCase{"trailing_zeros_below_a_hertz", "156.8000000", Verdict::Taken, 156'800'000, ""},
        EntryCase{"off_the_step", "156.8124", Verdict::TakenAltered, 156'800'000,
                  "156.8124 MHz is not on the 25 kHz channel step; it was taken as 156.800"},
        EntryCase{"off_the_step_by_a_comma", "156,8125", Verdict::TakenAltered, 156'800'000,
                  "taken as 156.800 MHz"},
        EntryCase{"below_a_hertz", "156.8000001", Verdict::TakenAltered, 156'800'000,
                  "taken as 156.800"},
        EntryCase{"just_above_the_band_cut_into_it", "163.5751", Verdict::TakenAltered, 163'575'000,
                  "taken as 163.575"},
        EntryCase{"comma_dropped", "1568", Verdict::Refused, 0,
                  "\"1568\" is refused: it must be 155.000 to 163.575 MHz"},
        EntryCase{"above_the_band", "170", Verdict::Refused, 0, "\"170\""},
        EntryCase{"below_the_band", "154.9999", Verdict::Refused, 0, "155.000 to 163.575"},
        EntryCase{"far_beyond", "99999999999999", Verdict::Refused, 0, "\"99999999999999\""},
        EntryCase{"empty", "", Verdict::Refused, 0, "empty"},
        EntryCase{"two_points", "156.8.1", Verdict::Refused, 0,
                  "\"156.8.1\" is not a number of MHz"},
        EntryCase{"point_and_comma", "156,8.1", Verdict::Refused, 0, "\"156,8.1\""},
        EntryCase{"separator_only", ",", Verdict::Refused, 0, "\",\" is not a number"},
        EntryCase{"sign", "-156.8", Verdict::Refused, 0, "\"-156.8\""},
        EntryCase{"unit", "156.8MHz", Verdict::Refused, 0, "\"156.8MHz\""}),
    [](const testing::TestParamInfo<EntryCase>& info) { return std::string(info.param.name); });

} // namespace
