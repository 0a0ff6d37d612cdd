/*
 * Tests how HShippedFiles finds a named folder of shipped data for a program at
 * <prefix>/bin/PL46Win. Places lists the folders it would try, first the one beside the program
 * and then <prefix>/share/pl46. Find returns the first of those that exists as a directory, or an
 * empty path. Each test builds its own throwaway prefix with TempDir, so no case sees another's
 * folders.
 */
#include "platform/HShippedFiles.h"

#include "TempDir.h"

#include <fstream>
#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

// A program at <prefix>/bin/PL46Win, found with its help pages wherever they are.
TEST(ShippedFilesTest, HelpIsFoundBesideTheProgramThenInTheInstallTree) {
    const struct {
        const char* name;
        std::vector<const char*> folders; // made under the prefix
        const char* expected;             // under the prefix; empty: not found
    } cases[] = {
        {"install tree", {"share/pl46/help"}, "share/pl46/help"},
        {"build tree", {"bin/help"}, "bin/help"},
        {"beside the program wins", {"bin/help", "share/pl46/help"}, "bin/help"},
        {"another program's data", {"share/other/help", "share/help"}, ""},
        {"nothing shipped", {}, ""},
    };
    for (const auto& c : cases) {
        TempDir prefix;
        fs::create_directories(prefix / "bin");
        for (const char* folder : c.folders) {
            fs::create_directories(prefix / folder);
        }
        const HShippedFiles shipped(prefix / "bin" / "PL46Win");
        // An empty expected string means Find must return an empty path. Both sides are normalised
        // so the check does not depend on how Find spells a path that climbs out of bin.
        const fs::path expected = *c.expected ? (prefix / c.expected).lexically_normal() : "";
        EXPECT_EQ(shipped.Find("help").lexically_normal(), expected) << c.name;
    }
}

TEST(ShippedFilesTest, AFileOfTheNameIsNotAFolder) {
    TempDir prefix;
    fs::create_directories(prefix / "share/pl46");
    // A regular file sits where the install-tree folder would be, and Find must skip it because it
    // only accepts a directory.
    std::ofstream(prefix / "share/pl46/help") << "not a folder";
    EXPECT_TRUE(HShippedFiles(prefix / "bin" / "PL46Win").Find("help").empty());
}

TEST(ShippedFilesTest, PlacesNameBothFoldersForTheMessage) {
    // This prefix is never created: Places only builds candidate paths and does not check that
    // they exist.
    const fs::path prefix = fs::path("/opt") / "pl46";
    const auto places = HShippedFiles(prefix / "bin" / "PL46Win").Places("help");
    ASSERT_EQ(places.size(), 2u);
    EXPECT_EQ(places[0], prefix / "bin" / "help");
    EXPECT_EQ(places[1], (prefix / "share" / "pl46" / "help").lexically_normal());
}

TEST(ShippedFilesTest, UnknownProgramLooksNowhere) {
    // An empty program path gives Places nothing to build from, so both the list and the search
    // come back empty.
    const HShippedFiles shipped{fs::path()};
    EXPECT_TRUE(shipped.Places("help").empty());
    EXPECT_TRUE(shipped.Find("help").empty());
}

TEST(ShippedFilesTest, RunningProgramLooksBesideItself) {
    const auto places = HShippedFiles::OfRunningProgram().Places("help");
    ASSERT_FALSE(places.empty());
#if defined(_WIN32)
    const char* const self = "session_test.exe";
#else
    const char* const self = "session_test";
#endif
    // places[0] is the help folder beside the running test binary, so its parent folder must hold
    // that binary under the test target's name.
    EXPECT_TRUE(fs::exists(places[0].parent_path() / self)) << places[0];
}

} // namespace
