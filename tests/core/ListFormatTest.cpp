/*
 * Tests ListFormat::Entries, which turns a list format, plus an item array for named lists, into
 * the entries a list shows: text, value and a usable flag. It covers three kinds, numeric ranges,
 * named items and value lists, and one kind outside them. The cases run as parameterised tests
 * named after their descriptions.
 */
#include "params/ListFormat.h"

#include <cctype>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

using Entries = std::vector<ListItem>;

// Builds an expected entry, which is always marked usable.
ListItem E(std::string name, int value) {
    return {std::move(name), value, true};
}

struct EntriesCase {
    const char* what;
    ListFormat format;
    std::vector<ListItem> items;
    Entries expected;
};

// Entry texts come from start and step divided by 10, with the division truncating, and values
// count from 0. For example, Range("", 3, 25, 5, "W") gives 25/10=2, 30/10=3 and 35/10=3. A
// leading firstText takes value 0 and one of the count slots.
ListFormat Range(std::string firstText, int count, int start, int step, std::string unit) {
    ListFormat f;
    f.listKind = ListFormat::kNumericRange;
    f.firstText = std::move(firstText);
    f.count = count;
    f.start = start;
    f.step = step;
    f.unit = std::move(unit);
    return f;
}

// Named lists copy up to count items from the array, keeping each item's own value and skipping
// unusable items.
ListFormat Named(int count) {
    ListFormat f;
    f.listKind = ListFormat::kNamedItems;
    f.count = count;
    return f;
}

// Each value is paired with the name at the same index and then the unit, joined by two spaces. A
// missing name leaves just the spaces, and the value 0xFFFF is left out.
ListFormat ValueList(std::string firstText, int firstValue, std::vector<int> values,
                     std::vector<std::string> names, std::string unit = "") {
    ListFormat f;
    f.listKind = ListFormat::kValueList;
    f.firstText = std::move(firstText);
    f.firstValue = firstValue;
    f.values = std::move(values);
    f.names = std::move(names);
    f.unit = std::move(unit);
    return f;
}

// Shared two-item array used by several named-item cases.
const std::vector<ListItem> kOffOn = {{"OFF", 0, true}, {"ON", 1, true}};

// The case's own words in test names and failures, not a dump of its bytes.
void PrintTo(const EntriesCase& c, std::ostream* os) {
    *os << c.what;
}

class ListFormatEntries : public ::testing::TestWithParam<EntriesCase> {};

TEST_P(ListFormatEntries, ListsTheExpectedTextsAndValues) {
    const EntriesCase& c = GetParam();
    EXPECT_EQ(c.format.Entries(c.items), c.expected);
}

// The name generator turns every non-alphanumeric character of the description into '_', because
// gtest accepts only letters, digits and underscores in parameter names.
INSTANTIATE_TEST_SUITE_P(
    Kinds, ListFormatEntries,
    ::testing::Values(
        EntriesCase{"range with leading entry",
                    Range("OFF", 4, 10, 10, "secs"),
                    {},
                    {E("OFF", 0), E("1  secs", 1), E("2  secs", 2), E("3  secs", 3)}},
        EntriesCase{"range without leading entry starts at start / 10",
                    Range("", 3, 25, 5, "W"),
                    {},
                    {E("2  W", 0), E("3  W", 1), E("3  W", 2)}},
        EntriesCase{"range whose count leaves room only for the leading entry",
                    Range("OFF", 1, 10, 10, "secs"),
                    {},
                    {E("OFF", 0)}},
        EntriesCase{"named items", Named(2), kOffOn, {E("OFF", 0), E("ON", 1)}},
        EntriesCase{"named items skip the unusable ones",
                    Named(3),
                    {{"A", 0, true}, {"B", 1, false}, {"C", 2, true}},
                    {E("A", 0), E("C", 2)}},
        EntriesCase{"named items examine only count entries", Named(1), kOffOn, {E("OFF", 0)}},
        EntriesCase{"a count beyond the array stops at its end", Named(5), kOffOn,
                    {E("OFF", 0), E("ON", 1)}},
        EntriesCase{"value list leaves out the empty marker",
                    ValueList("OFF", 255, {13, 20, 0xFFFF, 85}, {"09", "16", "nothing", "005"}),
                    {},
                    {E("OFF", 255), E("09  ", 13), E("16  ", 20), E("005  ", 85)}},
        EntriesCase{"value list with unit and no leading entry",
                    ValueList("", 0, {0, 1}, {"a", "b"}, "x"),
                    {},
                    {E("a  x", 0), E("b  x", 1)}},
        EntriesCase{"value list with fewer names than values",
                    ValueList("", 0, {7, 8}, {"seven"}),
                    {},
                    {E("seven  ", 7), E("  ", 8)}},
        EntriesCase{"unknown kind lists nothing",
                    [] {
                        ListFormat f = Named(2);
                        // Kind 3 is taken here as unknown, and Entries returns nothing even though
                        // items are supplied.
                        f.listKind = 3;
                        return f;
                    }(),
                    kOffOn,
                    {}}),
    [](const ::testing::TestParamInfo<EntriesCase>& info) {
        std::string name = info.param.what;
        for (char& ch : name) {
            if (!std::isalnum(static_cast<unsigned char>(ch))) {
                ch = '_';
            }
        }
        return name;
    });

} // namespace
