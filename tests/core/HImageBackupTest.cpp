#include "comm/HImageBackup.h"

#include "ImagePattern.h"
#include "ScopedEnv.h"
#include "TempDir.h"

#include <fstream>
#include <gtest/gtest.h>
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
    std::ifstream(path, std::ios::binary).read(reinterpret_cast<char*>(read.data()), kImageSize);
    EXPECT_EQ(read, image);
}

TEST(ImageBackupTest, KeepsTheNewestFiftyAndNothingElseIsTouched) {
    TempDir dir;
    // Older backups, named as the program names them, and a file of the user's.
    for (int i = 0; i < 60; ++i) {
        char name[64];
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
    EXPECT_EQ(names.size(), HImageBackup::kKeep + 1);
    EXPECT_TRUE(names.count("mine.L46"));
    EXPECT_TRUE(names.count(newest.filename().string()));
    EXPECT_FALSE(names.count("radio-20200101-000010-000-upload.L46")) << "the oldest go";
    EXPECT_TRUE(names.count("radio-20200101-000011-000-upload.L46"));
}

TEST(ImageBackupTest, UnwritableFolderGivesNoPath) {
    TempDir dir;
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
        ScopedEnv data("XDG_DATA_HOME", "/data/home");
        EXPECT_EQ(HImageBackup::DefaultFolder(), fs::path("/data/home/PL46/backups"));
    }
    ScopedEnv data("XDG_DATA_HOME", nullptr);
    ScopedEnv home("HOME", "/home/skipper");
    EXPECT_EQ(HImageBackup::DefaultFolder(), fs::path("/home/skipper/.local/share/PL46/backups"));
}
#endif

} // namespace
