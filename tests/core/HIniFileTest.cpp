/*
 * Checks HIniFile, which reads and writes a sectioned key=value settings file, against a real file
 * in a temporary directory. The fixture points one HIniFile at that file, and Given and Text
 * replace or fetch its raw bytes. Each test sets up content, calls ReadInt, ReadString,
 * WriteString or WriteInt, and compares the result or the exact file text afterwards. Most tests
 * are tables run in a loop, with the case text streamed into each failure message so a failing row
 * can be told apart.
 */
#include "ini/HIniFile.h"

#include "LogTestDirectory.h"
#include "platform/HTextFile.h"

#include <chrono>
#include <climits>
#include <fstream>
#include <gtest/gtest.h>
#include <thread>
#include <vector>

namespace {

class IniFileTest : public ::testing::Test {
  protected:
    LogTestDirectory dir;
    // Declared after dir because members initialise in declaration order and the path comes from
    // dir; the file itself need not exist yet, which the missing-file test relies on.
    HIniFile ini{dir / "PL46Win.ini"};
    // Overwrites the whole file, so each loop pass starts from only its own case text.
    void Given(std::string_view text) { dir.Write("PL46Win.ini", text); }
    std::string Text() const { return dir.Read("PL46Win.ini"); }
};

// One ReadInt row: a complete key line placed under section S, and the integer it must give when
// the default is -1.
struct IntCase {
    const char* line;
    int expected;
};

TEST_F(IniFileTest, ReadIntTakesTheLeadingDecimalNumber) {
    // Spaces and quotes are trimmed, then an optional sign and the leading decimal digits are
    // taken, stopping at the first other character. No digit gives 0, so 0x10 stops at the x and
    // gives 0. Values past int's range clamp to INT_MAX or INT_MIN, and only an empty value falls
    // back to the default.
    const IntCase cases[] = {
        {"V=5", 5},
        {"V=-12", -12},
        {"V=+7", 7},
        {"V=12abc", 12},
        {"V=5 ; trailing comment", 5},
        {"V=   42   ", 42},
        {"V=abc", 0},
        {"V=-", 0},
        {"V=0x10", 0},
        {"V= -3", -3},
        {"V=99999999999", INT_MAX},
        {"V=-99999999999", INT_MIN},
        {"V=-2147483648", INT_MIN},
        {"V=\"17\"", 17},
        {"V=", -1}, // an empty value reads as missing
    };
    for (const auto& c : cases) {
        Given(std::string("[S]\n") + c.line + "\n");
        // The default of -1 lets the table tell an empty value, which reads as missing, apart from
        // a parse that yields 0.
        EXPECT_EQ(ini.ReadInt("S", "V", -1), c.expected) << c.line;
    }
}

TEST_F(IniFileTest, MissingFileSectionOrKeyGivesTheDefault) {
    // No file has been written yet, so these two reads cover a missing file before the
    // wrong-section and wrong-key cases below.
    EXPECT_EQ(ini.ReadInt("Initialize", "BAUDRATE", 9600), 9600);
    EXPECT_EQ(ini.ReadString("Initialize", "X", "dflt"), "dflt");
    Given("[Initialize]\nCOM_PORT=3\n[Other]\nBAUDRATE=1234\n");
    // BAUDRATE exists only under [Other], so the lookup must stay inside the named section.
    EXPECT_EQ(ini.ReadInt("Initialize", "BAUDRATE", 9600), 9600);
    EXPECT_EQ(ini.ReadInt("Missing", "COM_PORT", 1), 1);
    EXPECT_EQ(ini.ReadString("Initialize", "PORT_TYPE", "none"), "none");
}

TEST_F(IniFileTest, AFileThatCannotBeReadGivesDefaults) {
    // A directory under the file's name exists but cannot be read as a file, and must give the
    // same defaults as a missing file.
    std::filesystem::create_directory(dir / "PL46Win.ini");
    EXPECT_EQ(ini.ReadInt("S", "V", 7), 7);
    EXPECT_EQ(ini.ReadString("S", "V", "d"), "d");
}

struct StringCase {
    const char* file;
    const char* section;
    const char* key;
    const char* expected;
};

TEST_F(IniFileTest, ReadStringFindsValuesThePlatformWay) {
    // The rows pin these rules. Names match without regard to case, and spaces around section
    // names, keys and values are trimmed. One balanced pair of double or single quotes is
    // stripped, and a semicolon starts a comment only at the start of a line. The first = splits
    // key from value, and the first match wins, even across a repeated section. Lines before any
    // section and lines without = are ignored. CRLF ends, a leading BOM, a missing final break and
    // multi-byte text all read correctly.
    const StringCase cases[] = {
        {"[S]\nK=value\n", "S", "K", "value"},
        {"[S]\n  K  =  spaced value  \n", "S", "K", "spaced value"},
        {"[S]\nK=\"quoted \"\n", "S", "K", "quoted "},
        {"[S]\nK='single'\n", "S", "K", "single"},
        {"[S]\nK=\"unbalanced\n", "S", "K", "\"unbalanced"},
        {"[S]\nK=a ; not a comment\n", "S", "K", "a ; not a comment"},
        {"[S]\nK=a=b\n", "S", "K", "a=b"},
        {"[S]\nK=\n", "S", "K", ""},
        {"[initialize]\ncom_port=3\n", "Initialize", "COM_PORT", "3"},
        {"[ S ]\nK=1\n", "S", "K", "1"},
        {"[S]\nK=first\nK=second\n", "S", "K", "first"},
        {"[S]\nK=first\n[S]\nK=second\n", "S", "K", "first"},
        {"[S]\nJ=1\n[T]\nK=other\n", "S", "K", "<default>"},
        {"K=before any section\n[S]\n", "S", "K", "<default>"},
        {"[S]\n;K=commented\n", "S", "K", "<default>"},
        {"[S]\nK\n", "S", "K", "<default>"},
        {"[S]\r\nK=crlf\r\nL=2\r\n", "S", "K", "crlf"},
        {"[S]\r\nK=crlf\r\nL=2\r\n", "S", "L", "2"},
        {"\xEF\xBB\xBF[S]\nK=after bom\n", "S", "K", "after bom"},
        {"[S]\nK=no final break", "S", "K", "no final break"},
        {"[S]\nK=\xE6\x97\xA5\xE6\x9C\xAC\n", "S", "K", "\xE6\x97\xA5\xE6\x9C\xAC"},
    };
    for (const auto& c : cases) {
        Given(c.file);
        EXPECT_EQ(ini.ReadString(c.section, c.key, "<default>"), c.expected) << c.file;
    }
}

TEST_F(IniFileTest, ReadStringCutsToMaxLengthWithoutSplittingACharacter) {
    Given("[S]\nK=abcdef\nJ=\xE6\x97\xA5\xE6\x9C\xAC\n");
    // The fourth argument caps the result in bytes: abcdef capped at 3 gives abc, and a cap equal
    // to the length changes nothing.
    EXPECT_EQ(ini.ReadString("S", "K", "", 3), "abc");
    EXPECT_EQ(ini.ReadString("S", "K", "", 6), "abcdef");
    // J's value is six bytes. A cap of 4 keeps only the first three and a cap of 2 keeps none,
    // because a cut may not fall inside a character.
    EXPECT_EQ(ini.ReadString("S", "J", "", 4), "\xE6\x97\xA5");
    EXPECT_EQ(ini.ReadString("S", "J", "", 2), "");
    // The cap applies to the default as well: default capped at 4 gives defa.
    EXPECT_EQ(ini.ReadString("S", "missing", "default", 4), "defa");
    // With no cap argument, a 600-byte value comes back as 512 bytes, the default limit.
    Given("[S]\nK=" + std::string(600, 'x') + "\n");
    EXPECT_EQ(ini.ReadString("S", "K", "").size(), 512u);
}

// One write row: the file before the write (nullptr for no file), the section, key and value
// written, and the exact text expected afterwards.
struct WriteCase {
    const char* before; // nullptr: no file
    const char* section;
    const char* key;
    const char* value;
    const char* after;
};

TEST_F(IniFileTest, WriteChangesOnlyTheKeyAndKeepsEverythingElse) {
    // A file without line ends yet gets the platform's.
#if defined(_WIN32)
    const std::string nl = "\r\n";
#else
    const std::string nl = "\n";
#endif
    const std::string created = "[Initialize]" + nl + "PORT_TYPE=0" + nl;
    const std::string filled = "[S]" + nl + "K=v" + nl;
    const std::string oneLine = "[A]" + nl + "x=1" + nl;
    // An existing key keeps its own case and drops the spaces around =. A new key goes after the
    // section's last key line, ahead of blank lines and comments that lead into the next section.
    // A new section is appended after one blank line, added only if missing. A missing final break
    // is supplied in the style of the last line when a line is appended. Only the first of two
    // sections with the same name is changed, and a BOM is kept.
    const WriteCase cases[] = {
        {nullptr, "Initialize", "PORT_TYPE", "0", created.c_str()},
        {"", "S", "K", "v", filled.c_str()},
        {"; settings\n[Initialize]\nPORT_TYPE = 5\nCOM_PORT=3\n\n[Other]\nX=1\n", "Initialize",
         "PORT_TYPE", "0", "; settings\n[Initialize]\nPORT_TYPE=0\nCOM_PORT=3\n\n[Other]\nX=1\n"},
        {"[initialize]\nport_type=5\n", "Initialize", "PORT_TYPE", "1",
         "[initialize]\nport_type=1\n"},
        {"[A]\nx=1\n\n; about B\n[B]\ny=2\n", "A", "z", "3",
         "[A]\nx=1\nz=3\n\n; about B\n[B]\ny=2\n"},
        {"[A]\n; only a comment\n\n[B]\n", "A", "z", "3", "[A]\nz=3\n; only a comment\n\n[B]\n"},
        {"[A]\nx=1\n", "B", "y", "2", "[A]\nx=1\n\n[B]\ny=2\n"},
        {"[A]\nx=1\n\n", "B", "y", "2", "[A]\nx=1\n\n[B]\ny=2\n"},
        {"[A]\r\nx=1\r\n", "A", "y", "2", "[A]\r\nx=1\r\ny=2\r\n"},
        {"[A]\r\nx=1\r\n", "A", "x", "2", "[A]\r\nx=2\r\n"},
        // Each line keeps its own end, also where the file mixes them.
        {"[A]\nx=1\r\ny=2\n", "A", "x", "3", "[A]\nx=3\r\ny=2\n"},
        {"[A]\r\nx=1\ny=2\r\n", "A", "y", "3", "[A]\r\nx=1\ny=3\r\n"},
        {"[A]\nk=4\r\r\n", "A", "x", "1", "[A]\nk=4\r\r\nx=1\n"},
        {"[A]\nx=1", "A", "x", "2", "[A]\nx=2"},
        {"[A]\nx=1", "A", "y", "2", "[A]\nx=1\ny=2\n"},
        {"[A]\r\nx=1", "A", "y", "2", "[A]\r\nx=1\r\ny=2\r\n"},
        {"[A]\r\nx=1", "B", "y", "2", "[A]\r\nx=1\r\n\r\n[B]\r\ny=2\r\n"},
        {"[A]", "A", "x", "1", oneLine.c_str()},
        {"\xEF\xBB\xBF[A]\nx=1\n", "A", "x", "2", "\xEF\xBB\xBF[A]\nx=2\n"},
        {"[A]\nx=1\n[A]\nx=9\n", "A", "x", "2", "[A]\nx=2\n[A]\nx=9\n"},
        {"[A]\nx=1\n", "A", "x", "", "[A]\nx=\n"},
        {"[A]\nx=1\n", "A", "x", "\xE3\x81\x82", "[A]\nx=\xE3\x81\x82\n"},
    };
    for (const auto& c : cases) {
        // Removing the file first gives the nullptr row a start with no file and keeps each row
        // independent of the previous row's output.
        std::filesystem::remove(ini.Path());
        if (c.before) {
            Given(c.before);
        }
        // Each row must succeed, and the exact text check catches any stray change to the other
        // lines.
        EXPECT_TRUE(ini.WriteString(c.section, c.key, c.value)) << (c.before ? c.before : "none");
        EXPECT_EQ(Text(), c.after) << (c.before ? c.before : "none");
    }
}

TEST_F(IniFileTest, WriteRefusesTextThatWouldBreakTheFile) {
    const char* const original = "[S]\nK=1\n";
    // Each row would inject a line break, a closing bracket, an =, a leading space or semicolon,
    // or an empty name. The write must return false and leave the file byte for byte as it was.
    const WriteCase cases[] = {
        {original, "S", "K", "1\n[Evil]", nullptr}, {original, "S", "K", "1\r2", nullptr},
        {original, "S", "K=", "1", nullptr},        {original, "S", "", "1", nullptr},
        {original, "S", " K", "1", nullptr},        {original, "S", ";K", "1", nullptr},
        {original, "S]", "K", "1", nullptr},        {original, "", "K", "1", nullptr},
        {original, "S\n", "K", "1", nullptr},
    };
    for (const auto& c : cases) {
        Given(original);
        EXPECT_FALSE(ini.WriteString(c.section, c.key, c.value)) << c.section << "/" << c.key;
        EXPECT_EQ(Text(), original) << c.section << "/" << c.key;
    }
    // An embedded NUL is refused too; the explicit length keeps the string_view from stopping at
    // it.
    EXPECT_FALSE(ini.WriteString("S", "K", std::string_view("a\0b", 3)));
}

TEST_F(IniFileTest, AFailedWriteReturnsFalseAndLeavesTheFileAsItWas) {
    // The parent folder does not exist, so the write fails and must not create the folder.
    HIniFile nowhere(dir / "missing-dir" / "PL46Win.ini");
    EXPECT_FALSE(nowhere.WriteString("S", "K", "1"));
    EXPECT_FALSE(dir.Exists("missing-dir"));

    // With a directory in the file's place, WriteInt fails and the directory is left standing.
    std::filesystem::create_directory(dir / "PL46Win.ini");
    EXPECT_FALSE(ini.WriteInt("S", "K", 1));
    EXPECT_TRUE(std::filesystem::is_directory(ini.Path()));

    // A file we cannot read must not be replaced by one holding only the new key.
    HIniFile huge(dir / "huge.ini");
    dir.Write("huge.ini", "[S]\nK=1\n");
    // One byte over HTextFile::kMaxSize makes the file too large to read, while its first eight
    // bytes still hold the original section and key.
    std::filesystem::resize_file(huge.Path(), HTextFile::kMaxSize + 1);
    EXPECT_FALSE(huge.WriteString("S", "K", "2"));
    // Both the size and the leading bytes are unchanged, so the file was neither truncated nor
    // rewritten.
    EXPECT_EQ(std::filesystem::file_size(huge.Path()), HTextFile::kMaxSize + 1);
    std::ifstream in(huge.Path(), std::ios::binary);
    std::string head(8, '\0');
    in.read(head.data(), 8);
    EXPECT_EQ(head, "[S]\nK=1\n");
}

TEST_F(IniFileTest, AWriteThatChangesNothingLeavesTheFileAlone) {
    Given("[S]\r\nK=1\r\n; kept\r\n");
    // The time is set an hour back so that any rewrite shows as a changed time, even on a coarse
    // file-system clock.
    const auto old = std::filesystem::last_write_time(ini.Path()) - std::chrono::hours(1);
    std::filesystem::last_write_time(ini.Path(), old);
    // K already holds 1, so the write reports success without touching the file.
    EXPECT_TRUE(ini.WriteInt("S", "K", 1));
    EXPECT_EQ(std::filesystem::last_write_time(ini.Path()), old) << "rewritten unchanged";
    EXPECT_TRUE(ini.WriteInt("S", "K", 2));
    EXPECT_NE(std::filesystem::last_write_time(ini.Path()), old);
    // A real change still keeps the CRLF ends and the comment line.
    EXPECT_EQ(Text(), "[S]\r\nK=2\r\n; kept\r\n");
}

TEST_F(IniFileTest, WritesLeaveNoTemporaryFilesBehind) {
    // The first write creates the file and the second edits it, so both paths are covered.
    ASSERT_TRUE(ini.WriteInt("Initialize", "CX", 860));
    ASSERT_TRUE(ini.WriteInt("Initialize", "CY", 640));
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path())) {
        names.push_back(entry.path().filename().string());
    }
    // With only one entry expected, the unspecified iteration order cannot matter.
    EXPECT_EQ(names, std::vector<std::string>{"PL46Win.ini"});
}

TEST_F(IniFileTest, EveryCallSeesTheFileAsItIsNow) {
    // A second object on the same path must see the first one's write, an outside rewrite and a
    // removal, so neither may keep the file's content between calls.
    HIniFile other(ini.Path());
    EXPECT_EQ(other.ReadInt("Initialize", "COM_PORT", 1), 1);
    ASSERT_TRUE(ini.WriteInt("Initialize", "COM_PORT", -4));
    EXPECT_EQ(other.ReadInt("Initialize", "COM_PORT", 1), -4);
    Given("[Initialize]\nCOM_PORT=9\n");
    EXPECT_EQ(other.ReadInt("Initialize", "COM_PORT", 1), 9);
    std::filesystem::remove(ini.Path());
    EXPECT_EQ(other.ReadInt("Initialize", "COM_PORT", 1), 1);
}

#if !defined(_WIN32) // symbolic links need privileges there
// Writing through link.ini must change the target's text and leave the link a symbolic link rather
// than a plain file.
TEST_F(IniFileTest, WritingThroughALinkKeepsTheLink) {
    Given("[S]\nK=1\n");
    const auto link = dir / "link.ini";
    std::filesystem::create_symlink(ini.Path(), link);
    HIniFile viaLink(link);
    ASSERT_TRUE(viaLink.WriteInt("S", "K", 2));
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(Text(), "[S]\nK=2\n");
}
#endif

TEST_F(IniFileTest, ConcurrentWritersLoseNoKeys) {
    std::vector<std::thread> threads;
    // Four threads each use their own HIniFile on one path and write 25 distinct keys into one
    // section. All 100 keys must read back afterwards, so no write may overwrite another's result.
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([this, t] {
            HIniFile own(ini.Path());
            for (int k = 0; k < 25; ++k) {
                own.WriteInt("S", "K" + std::to_string(t) + "_" + std::to_string(k), k);
            }
        });
    }
    for (auto& thread : threads) {
        thread.join();
    }
    for (int t = 0; t < 4; ++t) {
        for (int k = 0; k < 25; ++k) {
            EXPECT_EQ(ini.ReadInt("S", "K" + std::to_string(t) + "_" + std::to_string(k), -1), k);
        }
    }
}

} // namespace
