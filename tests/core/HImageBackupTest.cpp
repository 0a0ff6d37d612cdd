/*
 * Tests HImageBackup, which writes a copy of a radio image into a backup folder under a name made
 * of "radio-", a UTC time stamp and a tag, then prunes older backups. Save creates any missing
 * folders and returns the path it wrote, or an empty path when the folder cannot be made. Pruning
 * keeps the newest kKeep files named like backups and leaves every other file alone. DefaultFolder
 * follows the per-user data location of each platform.
 */
#include "comm/HImageBackup.h"

#include "ImagePattern.h"
#include "ScopedEnv.h"
#include "TempDir.h"

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <set>

namespace fs = std::filesystem;

namespace {

TEST(ImageBackupTest, KeepsTheImageUnderATimeStampedName) {
    TempDir dir;
    HImageBackup backup(dir / "deep" / "backups");
    const HImageBytes image = RandomImage(3);
    const fs::path path = backup.Save(image, "upload");
    ASSERT_FALSE(path.empty());
    EXPECT_EQ(path.parent_path(), dir / "deep" / "backups");
    const std::string name = path.filename().string();
    EXPECT_EQ(name.rfind("radio-", 0), 0u) << name;
    EXPECT_NE(name.find("-upload.L46"), std::string::npos) << name;
    HImageBytes read{};
    // Reads exactly kImageSize bytes back, so the comparison covers the whole image.
    std::ifstream(path, std::ios::binary).read(reinterpret_cast<char*>(read.data()), kImageSize);
    EXPECT_EQ(read, image);
}

TEST(ImageBackupTest, KeepsTheNewestFiftyAndNothingElseIsTouched) {
    TempDir dir;
    // Older backups, named as the program names them, and a file of the user's.
    for (int i = 0; i < 60; ++i) {
        char name[64];
        // The names differ only in their two seconds digits, so they sort by i and i = 0 is the
        // oldest.
        std::snprintf(name, sizeof name, "radio-20200101-0000%02d-000-upload.L46", i);
        std::ofstream(dir / name) << "old";
    }
    std::ofstream(dir / "mine.L46") << "keep";
    HImageBackup backup(dir.Path());
    const fs::path newest = backup.Save(RandomImage(4), "download");
    ASSERT_FALSE(newest.empty());
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir.Path())) {
        names.insert(entry.path().filename().string());
    }
    // 60 old backups plus the new one make 61; keeping 50 drops the 11 oldest, seconds 00 to 10,
    // so seconds 11 is the oldest left, and the user's file adds one more name.
    EXPECT_EQ(names.size(), HImageBackup::kKeep + 1);
    EXPECT_TRUE(names.count("mine.L46"));
    EXPECT_TRUE(names.count(newest.filename().string()));
    EXPECT_FALSE(names.count("radio-20200101-000010-000-upload.L46")) << "the oldest go";
    EXPECT_TRUE(names.count("radio-20200101-000011-000-upload.L46"));
}

TEST(ImageBackupTest, UnwritableFolderGivesNoPath) {
    TempDir dir;
    // Creating a folder below a regular file fails, which makes Save fail without needing
    // permissions.
    std::ofstream(dir / "file") << "x"; // a file where the folder should be
    HImageBackup backup(dir / "file" / "backups");
    EXPECT_TRUE(backup.Save(RandomImage(5), "upload").empty());
}

#if defined(_WIN32)
TEST(ImageBackupTest, DefaultFolderIsInTheLocalAppData) {
    ScopedEnv local("LOCALAPPDATA", "C:\\Users\\skipper\\AppData\\Local");
    EXPECT_EQ(HImageBackup::DefaultFolder(),
              fs::path("C:\\Users\\skipper\\AppData\\Local") / "PL46" / "backups");
}
#else
TEST(ImageBackupTest, DefaultFolderFollowsTheDataHome) {
    {
        // With XDG_DATA_HOME set the folder goes under it; with no data home set it goes under
        // HOME's .local/share.
        ScopedEnv data("XDG_DATA_HOME", "/data/home");
        EXPECT_EQ(HImageBackup::DefaultFolder(), fs::path("/data/home/PL46/backups"));
    }
    ScopedEnv data("XDG_DATA_HOME", nullptr);
    ScopedEnv home("HOME", "/home/skipper");
    EXPECT_EQ(HImageBackup::DefaultFolder(), fs::path("/home/skipper/.local/share/PL46/backups"));
}
#endif

TEST(ImageBackupTest, FileJustWrittenIsKeptWhenTheOthersSortLater) {
    // Fifty backups from a clock that ran ahead: the new one sorts first.
    TempDir dir;
    for (int i = 0; i < 50; ++i) {
        char name[64];
        // Names stamped ahead of now sort after the new backup, so the new file is the oldest by
        // name; Save must still keep it and prune one of the others, leaving 50 files.
        std::snprintf(name, sizeof name, "radio-20990101-0000%02d-000Z-upload.L46", i);
        std::ofstream(dir / name) << "later";
    }
    HImageBackup backup(dir.Path());
    const fs::path path = backup.Save(RandomImage(5), "download");
    ASSERT_FALSE(path.empty());
    EXPECT_TRUE(fs::exists(path)) << "the backup a half-written radio depends on";
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.Path()), fs::directory_iterator()), 50);
    EXPECT_FALSE(fs::exists(dir / "radio-20990101-000000-000Z-upload.L46")) << "the oldest went";
}

#ifndef _WIN32 // the time zone is set through POSIX's TZ
TEST(ImageBackupTest, NamesAreInUtcWhateverTheTimeZone) {
    // Keeps any previous TZ value so the test can put it back.
    const char* old = std::getenv("TZ");
    const std::optional<std::string> previous =
        old ? std::optional<std::string>(old) : std::nullopt;
    ::setenv("TZ", "XYZ-9", 1); // nine hours east of UTC
    ::tzset();
    TempDir dir;
    const auto before = std::chrono::system_clock::now();
    const fs::path path = HImageBackup(dir.Path()).Save(RandomImage(6), "upload");
    // TZ is restored before any assertion, because a failing ASSERT returns from the test and
    // would leave the zone changed for the tests that follow.
    if (previous) {
        ::setenv("TZ", previous->c_str(), 1);
    } else {
        ::unsetenv("TZ");
    }
    ::tzset();
    ASSERT_FALSE(path.empty());
    std::tm named{};
    // The stamp is read back as UTC with timegm; a stamp in the nine-hour local time would fall
    // far outside the one-minute window.
    ASSERT_NE(::strptime(path.filename().string().c_str(), "radio-%Y%m%d-%H%M%S", &named), nullptr)
        << path;
    const auto seconds = std::chrono::system_clock::from_time_t(::timegm(&named));
    EXPECT_LT(std::chrono::abs(seconds - before), std::chrono::minutes(1)) << path;
    EXPECT_NE(path.filename().string().find("Z-upload.L46"), std::string::npos) << path;
}
#endif

} // namespace
