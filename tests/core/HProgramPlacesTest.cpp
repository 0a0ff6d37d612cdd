/*
 * Checks how HProgramPlaces tells a build-folder run from an installed program, and where the
 * per-user folders go. It looks for a marker file at or above the program's folder. A program with
 * no marker near enough counts as installed and gets settings and data folders named PL46 under
 * the XDG places. A build-folder program gets empty folders. Each case sets its environment
 * through ScopedEnv objects that last as long as the case, and builds its folder tree in its own
 * TempDir.
 */
#include "platform/HProgramPlaces.h"

#include "ScopedEnv.h"
#include "TempDir.h"

#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace {

#ifndef _WIN32 // the per-user places follow XDG; Windows has its own
// The marker counts when it sits beside the program or two folders up (build above build/src/app).
// The last case puts it at the test folder itself, six folders above a/b/c/d/e/bin, and there it
// no longer counts.
TEST(ProgramPlaces, TheBuildFolderMarkerDecidesWhereFilesGo) {
    struct Case {
        const char* name;
        // An empty string puts the marker in the test folder itself, since dir / "" names dir.
        const char* marker;  // folder of the marker below the test folder; nullptr: none
        const char* program; // the program's folder below the test folder
        bool installed;
    };
    const Case cases[] = {
        {"marker beside the program", "build/src/app", "build/src/app", false},
        {"marker at the top of the build folder", "build", "build/src/app", false},
        {"marker at the top, a test program", "build", "build/tests/app", false},
        {"no marker: installed", nullptr, "usr/bin", true},
        {"a marker too far up does not count", "", "a/b/c/d/e/bin", true},
    };
    // Fixed XDG values make the expected installed folders /cfg/PL46 and /data/PL46 whatever the
    // user running the tests has set.
    const ScopedEnv config("XDG_CONFIG_HOME", "/cfg");
    const ScopedEnv data("XDG_DATA_HOME", "/data");
    for (const Case& c : cases) {
        TempDir dir;
        std::filesystem::create_directories(dir / c.program);
        if (c.marker != nullptr) {
            // The temporary stream creates an empty marker file and closes it at the end of the
            // statement; only the file's presence matters.
            std::ofstream(dir / c.marker / HProgramPlaces::kBuildTreeMarker);
        }
        const HProgramPlaces places(dir / c.program);
        EXPECT_EQ(places.Installed(), c.installed) << c.name;
        // Only an installed program gets per-user folders; a build-folder program gets empty paths
        // for both.
        EXPECT_EQ(places.SettingsFolder(),
                  c.installed ? std::filesystem::path("/cfg/PL46") : std::filesystem::path())
            << c.name;
        EXPECT_EQ(places.DataFolder(),
                  c.installed ? std::filesystem::path("/data/PL46") : std::filesystem::path())
            << c.name;
    }
    // An empty program path can have no marker above it, yet it still counts as not installed.
    EXPECT_FALSE(HProgramPlaces(std::filesystem::path()).Installed())
        << "a program that cannot tell where it is keeps the current directory";
}
#endif

#ifndef _WIN32 // XDG places are the POSIX rule
// A set variable is used as given. An unset or empty one falls back to HOME/.config and
// HOME/.local/share. With neither the variable nor HOME there is no folder at all, shown as an
// empty path.
TEST(ProgramPlaces, PerUserFoldersFollowTheXdgVariablesAndTheirDefaults) {
    struct Case {
        const char* config;
        const char* data;
        const char* home;
        const char* expectedConfig;
        const char* expectedData;
    };
    const Case cases[] = {
        {"/c", "/d", "/home/u", "/c/PL46", "/d/PL46"},
        {nullptr, nullptr, "/home/u", "/home/u/.config/PL46", "/home/u/.local/share/PL46"},
        {"", "", "/home/u", "/home/u/.config/PL46", "/home/u/.local/share/PL46"},
        {nullptr, nullptr, nullptr, "", ""},
    };
    for (const Case& c : cases) {
        // The variables are reset for every case, so a case never sees the values left by the one
        // before.
        const ScopedEnv config("XDG_CONFIG_HOME", c.config);
        const ScopedEnv data("XDG_DATA_HOME", c.data);
        const ScopedEnv home("HOME", c.home);
        EXPECT_EQ(HProgramPlaces::UserConfigFolder(), std::filesystem::path(c.expectedConfig))
            << (c.home ? c.home : "no home");
        EXPECT_EQ(HProgramPlaces::UserDataFolder(), std::filesystem::path(c.expectedData))
            << (c.home ? c.home : "no home");
    }
}
#endif

} // namespace
