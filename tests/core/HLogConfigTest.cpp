/*
 * Tests HLogConfig::Load, which reads INI_LOG.ini from a given directory into per-channel log
 * levels and file names. Load returns true only when a [LOG_INFO] section names a default log;
 * otherwise it returns false and the previously loaded tables stay in force. Relative names
 * resolve against that directory. Channel 100 gives level 0 and an empty name, and channel -1
 * gives level 0.
 */
#include "log/HLogConfig.h"

#include "LogTestDirectory.h"

#include <gtest/gtest.h>

namespace {

class LogConfigTest : public ::testing::Test {
  protected:
    LogTestDirectory dir;
    HLogConfig config;
};

TEST_F(LogConfigTest, WithoutADefaultNameTheTablesStayAsTheyWere) {
    dir.Write("INI_LOG.ini", "[LOG_INFO]\nDEF_LOG_NAME=first.log\nLOG_LEVEL0=4\n");
    // This good load sets channel 0 to level 4 and first.log, which every failed load below must
    // keep.
    ASSERT_TRUE(config.Load(dir.Path()));
    for (const char* content : {"[LOG_INFO]\nLOG_LEVEL0=6\n", "[LOG_INFO]\nDEF_LOG_NAME=\n",
                                "[OTHER]\nDEF_LOG_NAME=x.log\n"}) {
        dir.Write("INI_LOG.ini", content);
        EXPECT_FALSE(config.Load(dir.Path())) << content;
        EXPECT_EQ(config.Level(0), 4) << content;
        EXPECT_EQ(config.FileName(0), dir / "first.log") << content;
    }
    // Even with the file gone, Load fails without clearing the default path.
    std::filesystem::remove(dir / "INI_LOG.ini");
    EXPECT_FALSE(config.Load(dir.Path()));
    EXPECT_EQ(config.DefaultLogPath(), dir / "first.log");
}

struct LevelCase {
    const char* line;
    int channel;
    int expected;
};

TEST_F(LogConfigTest, ChannelLevelsComeFromTheirUnpaddedKeys) {
    // A key is LOG_LEVEL followed by the channel number without leading zeros, matched without
    // regard to case. A value counts only its leading digits, a missing or non-numeric one gives
    // 0, and LOG_LEVEL100 lies past channel 99 and sets nothing.
    const LevelCase cases[] = {
        {"LOG_LEVEL7=5", 7, 5},   {"LOG_LEVEL7=abc", 7, 0}, {"LOG_LEVEL7=", 7, 0},
        {"LOG_LEVEL7=3x", 7, 3},  {"LOG_LEVEL07=5", 7, 0},  {"LOG_LEVEL12=2", 12, 2},
        {"LOG_LEVEL99=6", 99, 6}, {"log_level0=1", 0, 1},   {"LOG_LEVEL100=6", 99, 0},
        {"LOG_LEVEL5=-1", 5, -1},
    };
    for (const auto& c : cases) {
        // Each case rewrites the whole file, so the level checked comes only from that case's
        // line.
        dir.Write("INI_LOG.ini", std::string("[LOG_INFO]\nDEF_LOG_NAME=app.log\n") + c.line + "\n");
        ASSERT_TRUE(config.Load(dir.Path())) << c.line;
        EXPECT_EQ(config.Level(c.channel), c.expected) << c.line;
    }
    EXPECT_EQ(config.Level(-1), 0);
    EXPECT_EQ(config.Level(100), 0);
}

TEST_F(LogConfigTest, ChannelFileNamesDefaultToTheDefaultLogPath) {
#if defined(_WIN32)
    const std::string absolute = "C:\\logs\\abs.log";
#else
    const std::string absolute = "/var/tmp/abs.log";
#endif
    dir.Write("INI_LOG.ini", "[LOG_INFO]\n"
                             "DEF_LOG_NAME=logs/app.log\n"
                             "LOG_NAME3=three.log\n"
                             "LOG_NAME4=" +
                                 absolute +
                                 "\n"
                                 "LOG_NAME5=\n");
    ASSERT_TRUE(config.Load(dir.Path()));
    EXPECT_EQ(config.DefaultLogPath(), dir / "logs/app.log");
    EXPECT_EQ(config.FileName(0), dir / "logs/app.log");
    EXPECT_EQ(config.FileName(3), dir / "three.log");
    // An absolute name is kept as written rather than joined to the directory.
    EXPECT_EQ(config.FileName(4), std::filesystem::path(absolute));
    EXPECT_EQ(config.FileName(5), dir / "logs/app.log");
    // An empty LOG_NAME5 and an unnamed channel 99, the last one, both fall back to the default
    // path.
    EXPECT_EQ(config.FileName(99), dir / "logs/app.log");
    EXPECT_TRUE(config.FileName(100).empty());
}

} // namespace
