/*
 * Checks the message HBulkEditReport builds from three counts, which the cases read as selected,
 * changed and refused; the count that already had the value is what remains, so 40-0-1 gives 39
 * and 10-7-2 gives 1. With no refusals the message is empty whatever changed. With refusals it
 * ends with the shared reason kWhy.
 */
#include "params/HBulkEditReport.h"

#include <gtest/gtest.h>

namespace {

const std::string kWhy = "they are disabled, the value is fixed on them, or a group keeps at "
                         "least one enabled channel. The channel's own page shows what it allows.";

TEST(HBulkEditReportTest, SaysWhatChangedWhatHadTheValueAndWhatRefused) {
    struct Case {
        const char* name;
        HBulkEditReport report;
        std::string text;
    };
    const Case cases[] = {
        {"all changed", {40, 40, 0}, ""},
        {"none needed a change", {40, 0, 0}, ""},
        // The case that once read as if 39 had been changed.
        {"nothing changed, one refused",
         {40, 0, 1},
         "Nothing was changed. 39 channels already have this value. 1 channel of the 40 selected "
         "could not be changed: " +
             kWhy},
        {"some changed, one had it, two refused",
         {10, 7, 2},
         "7 channels of the 10 selected were changed. 1 channel already has this value. 2 "
         "channels of the 10 selected could not be changed: " +
             kWhy},
        {"every one refused",
         {3, 0, 3},
         "Nothing was changed. 3 channels of the 3 selected could not be changed: " + kWhy},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.report.Message(), c.text) << c.name;
    }
}

} // namespace
