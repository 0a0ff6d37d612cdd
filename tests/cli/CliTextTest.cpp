/*
 * Tests HCliText, which makes file names and messages fit to print, and that every command routes
 * the file names it prints through it. Name replaces control bytes with \xHH escapes: C0 controls,
 * DEL, and C1 controls whether UTF-8 encoded or as a lone byte. It leaves printable UTF-8 and
 * other non-UTF-8 bytes as they are. ForTerminal does the same to messages but keeps their
 * newlines.
 */
#include "CliRun.h"
#include "HCliText.h"
#include "TempDir.h"

#include <filesystem>
#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using ::testing::HasSubstr;

namespace {

TEST(CliText, FileNamesShowControlCharactersEscaped) {
    struct Case {
        std::string name;
        std::string shown;
    };
    // In the last case the cut sequence leaves \xE2 as an ordinary non-UTF-8 byte, but the lone
    // \x82 falls in the C1 range and is escaped.
    const Case cases[] = {
        {"plain/boat 1.L46", "plain/boat 1.L46"},
        {"x\033]0;title\007.L46", "x\\x1B]0;title\\x07.L46"},
        {"tab\there\r\nnext", "tab\\x09here\\x0D\\x0Anext"},
        {std::string("nul\0end", 7), "nul\\x00end"},
        {"del\x7F", "del\\x7F"},
        // C1 controls, as UTF-8 and as the lone byte an 8-bit terminal obeys.
        {"csi\xC2\x9B"
         "2J",
         "csi\\xC2\\x9B2J"},
        {"csi\x9B"
         "2J",
         "csi\\x9B2J"},
        // Printable UTF-8 stays, and so do other bytes that are not UTF-8.
        {"b\xC3\xA5t \xE2\x82\xAC \xC2\xA0", "b\xC3\xA5t \xE2\x82\xAC \xC2\xA0"},
        {"latin1 \xE9t\xE9", "latin1 \xE9t\xE9"},
        {"cut \xE2\x82", "cut \xE2\\x82"},
    };
    for (const Case& c : cases) {
        // The escaped text is streamed on failure, so the message itself holds no raw control
        // bytes.
        EXPECT_EQ(HCliText::Name(c.name), c.shown) << c.shown;
    }
}

TEST(CliText, MessagesKeepTheirLineBreaksOnly) {
    // Only \n is kept. A \r before \n and a trailing \r are both escaped, so a carriage return
    // cannot send the terminal's cursor back over a line.
    EXPECT_EQ(HCliText::ForTerminal("Problem opening file\r\nx\033[2J.L46\nnext\r"),
              "Problem opening file\nx\\x1B[2J.L46\nnext\\x0D");
}

// Every place that prints a file name, on either stream, escapes it.
TEST(CliText, NoCommandPrintsAFileNamesControlCharacters) {
    TempDir dir;
    const std::string evil = (dir / "x\033]0;title\007.L46").string();
    const std::string shown = HCliText::Name(evil);
    // new creates the file under the raw name, so the later commands have a real file to name.
    ASSERT_EQ(CliRun({"new", "-o", evil}).code, 0);
    const std::string csv = (dir / "bad\033[2J.csv").string();
    std::ofstream(csv) << "Group,Index\nMARS,0\n";
    // A lone 0x9B byte in a file that does not exist, so the "File Name =" line of the open error
    // must escape it.
    const std::string missing = (dir / "gone\x9B.L46").string();
    struct Case {
        std::vector<std::string> args;
        std::string printed;
    };
    const Case cases[] = {
        {{"check", evil}, "ok: " + shown},
        {{"report", evil}, "File Name      :  x\\x1B]0;title\\x07.L46"},
        {{"show", missing}, "File Name = " + HCliText::Name(missing)},
        {{"new", "-o", evil}, shown + " already exists"},
        {{"import", evil, csv, "-o", (dir / "out.L46").string()}, HCliText::Name(csv) + ": line 2"},
        {{"export", evil, "-o", (dir / "no\033folder" / "a.csv").string()},
         HCliText::Name((dir / "no\033folder" / "a.csv").string())},
        {{"export", evil, "-o", evil}, shown + " is the input file"},
        {{"check", evil, "extra\033[2J"}, "unexpected argument 'extra\\x1B[2J'"},
    };
    for (const Case& c : cases) {
        const CliRun run(c.args);
        const std::string printed = run.out + run.err;
        EXPECT_THAT(printed, HasSubstr(c.printed)) << c.printed;
        // Neither stream may carry a raw ESC, BEL or 0x9B byte anywhere, not just in the expected
        // text.
        EXPECT_EQ(printed.find_first_of("\033\007\x9B"), std::string::npos) << c.printed;
    }
    // Escaping applies only to what is printed; the file on disk keeps its raw name.
    EXPECT_TRUE(std::filesystem::exists(evil)) << "the name itself is used as given";
}

} // namespace
