/*
 * Tests the process-wide log. LogBegin loads INI_LOG.ini from the current directory and writes a
 * begin banner. LogPrint and Print send a formatted line to the file of its channel when its level
 * allows, and LogEnd writes an end banner and stops output. An observer installed with
 * LogSetObserver records every message it is handed, even ones not written, and ParseLog checks
 * each written line's layout. Each test runs in a fresh temporary current directory, and TearDown
 * removes the observer and ends the log so no state reaches the next test.
 */
#include "log/HLogPrint.h"

#include "LogTestDirectory.h"
#include "log/HLogClient.h"
#include "log/VersionInfo.h"

#include <gtest/gtest.h>
#include <regex>
#include <sstream>
#include <thread>
#include <vector>

namespace {

const char* const kEndBanner = "**************The log output ended.*****************";
// The begin banner carries both version strings from VersionInfo.
const std::string kBeginBanner = std::string("**************The log output begins.[Ver.") +
                                 VersionInfo::kProgramVersion + "][Inner Ver." +
                                 VersionInfo::kFileVersion + "] *****************";

// One message as the observer received it.
struct Seen {
    int level;
    int channel;
    std::string text;
    std::string source;
    int line;
};

// One log file line split into the fields captured by ParseLog's pattern.
struct Line {
    int level = 0;
    int channel = 0;
    std::string source;
    int line = 0;
    std::string text;
};

std::vector<std::string> SplitLines(const std::string& content) {
    std::vector<std::string> lines;
    std::istringstream in(content);
    // getline splits on '\n' only, and still returns a final line that has no break.
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

// Every line of a log file must have the full layout; a torn or mixed line fails here.
std::vector<Line> ParseLog(const std::string& content) {
    // Captures level, channel, source, line and text in that order. The lazy source group ends at
    // the first parenthesised number followed by a space, which keeps parentheses inside the text
    // out of the source.
    static const std::regex layout(R"(^\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\.\d{3} \[[^\] ]+\] )"
                                   R"(L(\d+) C(\d+) (.+?)\((\d+)\) (.*)$)");
    std::vector<Line> parsed;
    for (const auto& text : SplitLines(content)) {
        std::smatch m;
        EXPECT_TRUE(std::regex_match(text, m, layout)) << text;
        // A failed match leaves m empty; the line was already reported above and is skipped so the
        // rest still parses.
        if (!m.empty()) {
            parsed.push_back({std::stoi(m[1]), std::stoi(m[2]), m[3], std::stoi(m[4]), m[5]});
        }
    }
    return parsed;
}

std::vector<std::string> Texts(const std::vector<Line>& lines) {
    std::vector<std::string> texts;
    for (const auto& line : lines) {
        texts.push_back(line.text);
    }
    return texts;
}

// A log client with a fixed channel and prefix, the two values that Print takes from the object.
class Client final : public HLogClient {
  public:
    Client(int channel, std::string prefix) : m_channel(channel), m_prefix(std::move(prefix)) {}
    int GetLogChannel() const override { return m_channel; }
    std::string GetLogPrefix() const override { return m_prefix; }

    // A dialog's own front end has the same name as the free one; the
    // macros below must still reach the free one.
    void Print(int level, const char* text) const { ::Print(*this, level, "", 0, "%s", text); }

    // Returns the line of its first log call.
    int Work() const {
        // first is the line of PL46_FUNC_IN below. The test expects the three macros on first,
        // first + 1 and first + 2, so these lines must stay adjacent.
        const int first = __LINE__ + 1;
        PL46_FUNC_IN();
        PL46_PRINT(4, "[%s]%03d", "PTMessage1", 1026);
        PL46_FUNC_OUT();
        return first;
    }

  private:
    int m_channel;
    std::string m_prefix;
};

// Runs each test inside a fresh temporary directory as the current directory.
class LogTest : public ::testing::Test {
  protected:
    void SetUp() override {
        m_previous = std::filesystem::current_path();
        // Relative log names resolve against the current directory at LogBegin, so each test
        // starts inside its own directory and TearDown switches back.
        std::filesystem::current_path(dir.Path());
    }
    void TearDown() override {
        // The observer captures this fixture, so it must be removed before the fixture is
        // destroyed.
        LogSetObserver(nullptr);
        LogEnd();
        std::filesystem::current_path(m_previous);
    }
    void Observe() {
        LogSetObserver(
            [this](int level, int channel, const char* source, int line, const std::string& text) {
                seen.push_back({level, channel, text, source, line});
            });
    }
    // Lists every entry below the directory by name, to show that no log file or folder was made.
    std::vector<std::filesystem::path> Files() const {
        std::vector<std::filesystem::path> files;
        for (const auto& e : std::filesystem::recursive_directory_iterator(dir.Path())) {
            files.push_back(e.path().filename());
        }
        return files;
    }

    LogTestDirectory dir;
    std::vector<Seen> seen;

  private:
    std::filesystem::path m_previous;
};

TEST_F(LogTest, WithoutConfigurationNothingIsWrittenButTheEndBannerReachesTheSink) {
    Observe();
    EXPECT_FALSE(LogBegin());
    EXPECT_TRUE(seen.empty()) << "no begin banner without a configuration";
    LogPrint(1, 0, __FILE__, __LINE__, "error %d", 1);
    LogEnd();
    // Both the message and the end banner reach the observer although LogBegin failed; the end
    // banner comes at level 3 on channel 0.
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].text, "error 1");
    EXPECT_EQ(seen[1].level, 3);
    EXPECT_EQ(seen[1].channel, 0);
    EXPECT_EQ(seen[1].text, kEndBanner);
    EXPECT_TRUE(Files().empty());
}

TEST_F(LogTest, DefaultNameAloneSetsEveryChannelToItAndEveryLevelToZero) {
    dir.Write("INI_LOG.ini", "[LOG_INFO]\r\nDEF_LOG_NAME=app.log\r\n");
    Observe();
    ASSERT_TRUE(LogBegin());
    // With only DEF_LOG_NAME, every channel's file is app.log and every level is 0.
    const HLogConfig config = LogCurrentConfig();
    EXPECT_EQ(config.DefaultLogPath(), dir.Path() / "app.log");
    for (int n = 0; n < HLogConfig::kChannelCount; ++n) {
        EXPECT_EQ(config.FileName(n), dir.Path() / "app.log") << n;
        EXPECT_EQ(config.Level(n), 0) << n;
    }
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].text, kBeginBanner);
    LogPrint(1, 0, __FILE__, __LINE__, "error");
    // Level 0 lets nothing through, so neither the begin banner nor a level-1 message creates
    // app.log.
    EXPECT_FALSE(dir.Exists("app.log"));
}

TEST_F(LogTest, ChannelsWriteTheirOwnFilesUpToTheirLevel) {
    dir.Write("INI_LOG.ini", "[LOG_INFO]\n"
                             "DEF_LOG_NAME=all.log\n"
                             "LOG_LEVEL0=3\n"
                             "LOG_LEVEL1=6\nLOG_NAME1=one.log\n"
                             "LOG_LEVEL2=1\nLOG_NAME2=missing-dir/two.log\n"
                             "LOG_LEVEL3=abc\n"
                             "LOG_LEVEL4=2\n");
    ASSERT_TRUE(LogBegin());
    for (const int channel : {0, 1, 2, 3, 4, 99, 100, -1}) {
        // A message is written when its level runs from 1 up to its channel's level. Channel 0 at
        // 3 gives l1 to l3 in all.log, channel 4 at 2 adds l1 and l2 to the same file, and channel
        // 1 at 6 gives l1 to l6 in one.log. Level 0 never appears, and channel 3's abc reads as 0.
        for (int level = 0; level <= 7; ++level) {
            LogPrint(level, channel, "src/x.cpp", 10 * level, "c%d l%d", channel, level);
        }
    }
    LogEnd();
    // After LogEnd nothing more is written, so the end banner stays the last line.
    LogPrint(1, 0, "src/x.cpp", 1, "after the end");

    const auto all = ParseLog(dir.Read("all.log"));
    EXPECT_EQ(Texts(all), (std::vector<std::string>{kBeginBanner, "c0 l1", "c0 l2", "c0 l3",
                                                    "c4 l1", "c4 l2", kEndBanner}));
    ASSERT_GE(all.size(), 2u);
    EXPECT_EQ(all[1].level, 1);
    EXPECT_EQ(all[1].channel, 0);
    EXPECT_EQ(all[1].source, "src/x.cpp");
    EXPECT_EQ(all[1].line, 10);
    EXPECT_EQ(all[4].channel, 4);

    const auto one = ParseLog(dir.Read("one.log"));
    EXPECT_EQ(Texts(one),
              (std::vector<std::string>{"c1 l1", "c1 l2", "c1 l3", "c1 l4", "c1 l5", "c1 l6"}));
    // Channel 2's file sits in a folder that does not exist; logging neither creates that folder
    // nor stops the other channels.
    EXPECT_FALSE(dir.Exists("missing-dir"));
}

TEST_F(LogTest, NothingIsWrittenBeforeTheLogBegins) {
    dir.Write("INI_LOG.ini", "[LOG_INFO]\nDEF_LOG_NAME=app.log\nLOG_LEVEL0=6\n");
    // Before LogBegin no configuration is loaded, so even a message its level would allow writes
    // nothing.
    LogPrint(1, 0, __FILE__, __LINE__, "too early");
    EXPECT_FALSE(dir.Exists("app.log"));
    ASSERT_TRUE(LogBegin());
    LogPrint(1, 0, __FILE__, __LINE__, "in time");
    EXPECT_EQ(Texts(ParseLog(dir.Read("app.log"))),
              (std::vector<std::string>{kBeginBanner, "in time"}));
}

TEST_F(LogTest, RelativeNamesStayInTheStartDirectory) {
    dir.Write("INI_LOG.ini", "[LOG_INFO]\nDEF_LOG_NAME=app.log\nLOG_LEVEL0=3\n");
    ASSERT_TRUE(LogBegin());
    std::filesystem::create_directory(dir / "elsewhere");
    // Moving to another directory after LogBegin must not move the file, because the name was
    // resolved when the log began.
    std::filesystem::current_path(dir / "elsewhere");
    LogPrint(3, 0, __FILE__, __LINE__, "moved");
    EXPECT_EQ(Texts(ParseLog(dir.Read("app.log"))),
              (std::vector<std::string>{kBeginBanner, "moved"}));
    EXPECT_FALSE(std::filesystem::exists(dir / "elsewhere" / "app.log"));
}

TEST_F(LogTest, LongTextsAndLineBreaksStayOneWholeLine) {
    dir.Write("INI_LOG.ini", "[LOG_INFO]\nDEF_LOG_NAME=app.log\nLOG_LEVEL0=6\n");
    ASSERT_TRUE(LogBegin());
    const std::string longText(3000, 'z');
    LogPrint(3, 0, __FILE__, __LINE__, "<%s>", longText.c_str());
    LogPrint(3, 0, __FILE__, __LINE__, "Problem opening file\r\nFile Name = %s", "a.L46");
    LogPrint(3, 0, __FILE__, __LINE__, "%s", "\xE3\x82\xB9\xE3\x83\xAC\xE3\x83\x83\xE3\x83\x89");
    // The 3000-byte text is written whole, CR and LF in a message become the two-character escapes
    // \r and \n so the line stays one line, and multi-byte text is kept as it is.
    EXPECT_EQ(Texts(ParseLog(dir.Read("app.log"))),
              (std::vector<std::string>{kBeginBanner, "<" + longText + ">",
                                        "Problem opening file\\r\\nFile Name = a.L46",
                                        "\xE3\x82\xB9\xE3\x83\xAC\xE3\x83\x83\xE3\x83\x89"}));
}

TEST_F(LogTest, PrintPutsThePrefixDirectlyInFrontOnTheObjectsChannel) {
    dir.Write("INI_LOG.ini", "[LOG_INFO]\nDEF_LOG_NAME=app.log\nLOG_LEVEL5=6\n"
                             "LOG_NAME5=five.log\n");
    ASSERT_TRUE(LogBegin());
    // Observe comes after LogBegin, so the begin banner is not among the seen messages.
    Observe();
    const Client plain(5, "");
    const Client prefixed(5, "[Upload]");
    Print(plain, 6, __FILE__, __LINE__, "%s", "FUNC_IN");
    Print(prefixed, 3, __FILE__, __LINE__, "block %03d", 7);
    // Channel 0 has no level here, so this message reaches the observer but no file.
    Print(Client(0, "x"), 3, __FILE__, __LINE__, "channel 0 is off");
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].text, "FUNC_IN");
    EXPECT_EQ(seen[0].channel, 5);
    EXPECT_EQ(seen[0].level, 6);
    // The prefix goes straight before the formatted text, with no space.
    EXPECT_EQ(seen[1].text, "[Upload]block 007");
    EXPECT_EQ(Texts(ParseLog(dir.Read("five.log"))),
              (std::vector<std::string>{"FUNC_IN", "[Upload]block 007"}));
}

TEST_F(LogTest, MacrosPassTheirOwnSourceFileAndLine) {
    Observe();
    // line is the line of PL46_LOG below, which must stay right after this one.
    const int line = __LINE__ + 1;
    PL46_LOG(3, "[FUNC IN]%s", "OnUpdate");
    // Work's macros log on the client's channel 0. FUNC_IN and FUNC_OUT come at level 6 and the
    // print at its given level 4.
    const int first = Client(0, "").Work();
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[0].text, "[FUNC IN]OnUpdate");
    EXPECT_EQ(seen[0].level, 3);
    EXPECT_EQ(seen[0].channel, 0);
    EXPECT_EQ(seen[0].source, __FILE__);
    EXPECT_EQ(seen[0].line, line);
    const std::string texts[] = {"FUNC_IN", "[PTMessage1]1026", "FUNC_OUT"};
    const int levels[] = {6, 4, 6};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(seen[1 + i].text, texts[i]);
        EXPECT_EQ(seen[1 + i].level, levels[i]);
        EXPECT_EQ(seen[1 + i].line, first + i);
        EXPECT_EQ(seen[1 + i].source, __FILE__);
    }
}

TEST_F(LogTest, LinesFromManyThreadsNeverMix) {
    dir.Write("INI_LOG.ini", "[LOG_INFO]\nDEF_LOG_NAME=app.log\nLOG_LEVEL0=6\n");
    ASSERT_TRUE(LogBegin());
    constexpr int kThreads = 8;
    constexpr int kMessages = 200;
    // Eight threads each send 200 lines with a 400-byte body under their own prefix, so the file
    // must hold exactly these lines plus the begin banner.
    const std::string body(400, '#');
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([t, &body] {
            const Client client(0, "T" + std::to_string(t) + ":");
            for (int i = 0; i < kMessages; ++i) {
                Print(client, 4, __FILE__, __LINE__, "%d:%s:end", i, body.c_str());
            }
        });
    }
    for (auto& thread : threads) {
        thread.join();
    }
    const auto lines = ParseLog(dir.Read("app.log"));
    ASSERT_EQ(lines.size(), 1u + kThreads * kMessages);
    // next[t] is the message number expected next from thread t; each thread's lines must appear
    // in the order it sent them.
    std::vector<int> next(kThreads, 0);
    for (std::size_t i = 1; i < lines.size(); ++i) {
        int t = -1;
        int n = -1;
        char rest[8] = {};
        // %7[^:] reads up to seven characters before the next colon into the eight-byte buffer;
        // three matched fields show that the prefix and counter are intact.
        ASSERT_EQ(std::sscanf(lines[i].text.c_str(), "T%d:%d:%7[^:]", &t, &n, rest), 3)
            << lines[i].text;
        ASSERT_TRUE(t >= 0 && t < kThreads) << lines[i].text;
        EXPECT_EQ(n, next[static_cast<std::size_t>(t)]++) << "thread " << t << " out of order";
        // The full text check catches a body that was cut short or mixed with another thread's.
        EXPECT_EQ(lines[i].text,
                  "T" + std::to_string(t) + ":" + std::to_string(n) + ":" + body + ":end");
    }
}

TEST_F(LogTest, LoggingWhileTheLogStartsAndEndsIsSafe) {
    dir.Write("INI_LOG.ini", "[LOG_INFO]\nDEF_LOG_NAME=app.log\nLOG_LEVEL0=6\n");
    // Three workers log without pause while the main thread starts and ends the log 20 times.
    std::atomic<bool> stop{false};
    std::vector<std::thread> threads;
    for (int t = 0; t < 3; ++t) {
        threads.emplace_back([&stop] {
            while (!stop.load()) {
                LogPrint(3, 0, __FILE__, __LINE__, "busy %s", "worker");
            }
        });
    }
    for (int round = 0; round < 20; ++round) {
        EXPECT_TRUE(LogBegin());
        LogEnd();
    }
    stop = true;
    for (auto& thread : threads) {
        thread.join();
    }
    // Whatever interleaving happened, every line in the file is whole.
    const auto lines = ParseLog(dir.Read("app.log"));
    // Each of the 20 rounds writes a begin and an end banner, giving at least 40 lines whatever
    // the workers managed to add.
    EXPECT_GE(lines.size(), 40u);
}

} // namespace
