/*
 * Checks HRecentFileList, which keeps at most four paths with the newest first. It stores them in
 * the "Recent File List" section of an ini file as File1, File2 and so on, and reads them back
 * with Load. Lists that are never saved are built with an empty file name.
 */
#include "settings/HRecentFileList.h"

#include "TempDir.h"
#include "ini/HIniFile.h"

#include <fstream>
#include <gtest/gtest.h>

namespace {

using Paths = std::vector<std::string>;

// Adding a path already in the list moves it to the front instead of repeating it. A fifth
// distinct path pushes out the oldest. An empty path leaves the list as it was.
TEST(HRecentFileListTest, AddKeepsFourMostRecentFirstWithoutRepeats) {
    struct Case {
        const char* name;
        Paths added;
        Paths expected;
    };
    const Case cases[] = {
        {"one", {"a"}, {"a"}},
        {"newest first", {"a", "b", "c"}, {"c", "b", "a"}},
        {"fifth drops the oldest", {"a", "b", "c", "d", "e"}, {"e", "d", "c", "b"}},
        {"again moves to front", {"a", "b", "c", "a"}, {"a", "c", "b"}},
        {"again when full keeps the rest", {"a", "b", "c", "d", "b"}, {"b", "d", "c", "a"}},
        {"empty is ignored", {"a", ""}, {"a"}},
    };
    for (const Case& c : cases) {
        HRecentFileList list("");
        for (const std::string& path : c.added) {
            list.Add(path);
        }
        EXPECT_EQ(list.Paths(), c.expected) << c.name;
    }
}

// The paths include one with a space, so saving and loading must keep whole paths.
TEST(HRecentFileListTest, SurvivesASaveAndLoad) {
    TempDir dir;
    const auto ini = dir / "PL46Win.ini";
    HRecentFileList list(ini);
    for (const char* path : {"/data/a.L46", "/data/with space/b.L46", "/data/c.L46"}) {
        list.Add(path);
    }
    ASSERT_TRUE(list.Save());
    // File1 holds the newest entry, the last one added.
    EXPECT_EQ(HIniFile(ini).ReadString("Recent File List", "File1", ""), "/data/c.L46");

    HRecentFileList again(ini);
    again.Load();
    EXPECT_EQ(again.Paths(), list.Paths());

    // Shrinking the list clears the entries it no longer has.
    again.Remove("/data/c.L46");
    // Save has to clear File2 and File3, or the next Load would bring back the removed paths.
    again.Remove("/data/a.L46");
    ASSERT_TRUE(again.Save());
    HRecentFileList third(ini);
    third.Load();
    EXPECT_EQ(third.Paths(), Paths{"/data/with space/b.L46"});
}

// The empty File2 and the repeat in File3 are skipped. z.L46 under File5 is not taken either,
// although the list would still have room for it.
TEST(HRecentFileListTest, LoadSkipsGapsAndRepeatsOfAHandEditedFile) {
    TempDir dir;
    const auto ini = dir / "PL46Win.ini";
    std::ofstream(ini) << "[Recent File List]\nFile1=x.L46\nFile2=\nFile3=x.L46\nFile4=y.L46\n"
                          "File5=z.L46\n";
    HRecentFileList list(ini);
    list.Load();
    EXPECT_EQ(list.Paths(), (Paths{"x.L46", "y.L46"}));
}

} // namespace
