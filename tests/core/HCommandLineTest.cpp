/*
 * Checks how HCommandLine reads its arguments. M mode is asked for only when the single argument
 * is exactly one of four switch spellings. The file name comes from the first argument not taken
 * as a switch. The access-code check accepts only the exact text.
 */
#include "settings/HCommandLine.h"

#include <gtest/gtest.h>

namespace {

TEST(HCommandLineTest, MModeOnlyForTheWholeArgumentTextAndFileNameFromTheFirstNonSwitch) {
    struct Case {
        std::vector<std::string> arguments;
        bool mMode;
        const char* fileName;
    };
    const Case cases[] = {
        {{}, false, ""},
        {{"/m"}, true, ""},
        {{"/M"}, true, ""},
        {{"-m"}, true, ""},
        {{"-M"}, true, ""},
        {{"/m "}, false, ""},
        {{"m"}, false, "m"},
        {{"/mm"}, false, ""},
        {{"/m", "boat.L46"}, false, "boat.L46"},
        {{"boat.L46", "/m"}, false, "boat.L46"},
        {{"/home/skipper/boat.L46"}, false, "/home/skipper/boat.L46"},
        {{"-x", "a.L46", "b.L46"}, false, "a.L46"},
        {{""}, false, ""},
    };
    for (const Case& c : cases) {
        const HCommandLine line(c.arguments);
        const std::string shown = c.arguments.empty() ? "<none>" : c.arguments.front();
        EXPECT_EQ(line.AsksForMMode(), c.mMode) << shown;
        EXPECT_EQ(line.FileName(), c.fileName) << shown;
    }
}

TEST(HCommandLineTest, AccessCodeIsComparedExactly) {
    EXPECT_TRUE(HCommandLine::IsAccessCode("plume-tarot"));
    for (const char* wrong : {"", "plume-taro", "plume-tarot ", "Plume-tarot", "plume_tarot"}) {
        EXPECT_FALSE(HCommandLine::IsAccessCode(wrong)) << wrong;
    }
}

} // namespace
