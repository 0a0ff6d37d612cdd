// docs/show-format.md against the key table: every key `pl46 show` prints is
// listed there, every settable key is in its table with the rule that `pl46
// set` names, and every key the page names exists.
#include "exchange/HSettingTable.h"

#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// One row of a key table after its patterns are expanded. keys holds every concrete key that the
// first cell names, in the order written, and value holds the trimmed second cell, which the
// settable-keys test checks against each key's rule.
struct DocRow {
    std::vector<std::string> keys;
    std::string value; // the second cell
};

// Reads the whole page into one string. A missing file gives an empty string, which the fixture's
// SetUp rejects.
std::string ReadDoc() {
    std::ifstream in(PL46_DOCS_DIR "/show-format.md");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Splits a Markdown table line into trimmed cells. The first character, the row's leading '|', is
// skipped, each later '|' closes a cell, and any text after the last '|' is dropped. Example: "|
// `a` | b |" gives {"`a`", "b"}, and a cell of only spaces gives "".
std::vector<std::string> Cells(const std::string& line) {
    std::vector<std::string> cells;
    std::string cell;
    for (std::size_t k = 1; k < line.size(); ++k) {
        if (line[k] == '|') {
            const auto first = cell.find_first_not_of(' ');
            const auto last = cell.find_last_not_of(' ');
            cells.push_back(first == std::string::npos ? "" : cell.substr(first, last - first + 1));
            cell.clear();
        } else {
            cell += line[k];
        }
    }
    return cells;
}

// How the page writes many keys at once: a letter that stands for several
// names ("G = `usa`, `intl`, `canada`"), "`same.1` .. `same.6`", and "`-b`"
// for the last key with its final part replaced.
class KeyPatterns {
  public:
    explicit KeyPatterns(const std::string& doc) {
        // "The channel tables follow in the order `usa` (81 channels), `intl` (81), ..."
        const auto at = doc.find("The channel tables follow");
        // Only the sentence up to its first period is searched, so table names after that period
        // are not taken.
        const std::string sentence = doc.substr(at, doc.find('.', at) - at);
        // Each match takes a backquoted lowercase name and the number right after the parenthesis,
        // so "`usa` (81 channels)" gives ("usa", 81). m_tables keeps the order of the sentence.
        const std::regex table("`([a-z]+)` \\((\\d+)");
        for (std::sregex_iterator it(sentence.begin(), sentence.end(), table), end; it != end;
             ++it) {
            m_tables.emplace_back((*it)[1].str(), std::stoi((*it)[2].str()));
        }
    }

    // False when the sentence named no tables, in which case a T pattern would expand to no keys.
    bool KnowsTables() const { return !m_tables.empty(); }

    // The keys of one table row; a definition of a letter anywhere in the row
    // holds from there on.
    DocRow Row(const std::string& line) {
        // Keys come only from the first cell, but letter definitions are collected from every
        // cell. A row with fewer than two cells yields no keys and an empty value.
        const std::vector<std::string> cells = Cells(line);
        DocRow row;
        if (cells.size() < 2) {
            return row;
        }
        row.value = cells[1];
        // Matches text such as "G = `usa`, `intl`, `canada`": a single capital letter, then a
        // comma-separated run of backquoted lowercase names.
        const std::regex definition("\\b([A-Z]) = ((?:`[a-z]+`(?:, )?)+)");
        std::string keyCell = cells[0];
        for (const std::string& cell : cells) {
            for (std::sregex_iterator it(cell.begin(), cell.end(), definition), end; it != end;
                 ++it) {
                // m_letters outlives the row and the table, so later rows and later Table calls
                // reuse the letter. A second definition of the same letter replaces the first
                // list.
                m_letters[(*it)[1].str()] = Quoted((*it)[2].str());
            }
        }
        // The definition is removed from the key cell so that its names are not read as keys.
        keyCell = std::regex_replace(keyCell, definition, "");
        // "`same.1` .. `same.6`" matches with prefix "same.", first number 1 and last number 6,
        // giving same.1 through same.6. The second key's prefix is never compared with the first.
        // A range whose last number is below its first adds nothing.
        const std::regex range("`([a-z.]+?)(\\d+)` \\.\\. `[a-z.]+?(\\d+)`");
        std::smatch match;
        while (std::regex_search(keyCell, match, range)) {
            for (int n = std::stoi(match[2].str()); n <= std::stoi(match[3].str()); ++n) {
                row.keys.push_back(match[1].str() + std::to_string(n));
            }
            // Cutting out the matched range lets the loop find the next range and keeps its keys
            // from being read again below.
            keyCell = match.prefix().str() + match.suffix().str();
        }
        std::string last;
        for (const std::string& pattern : Quoted(keyCell)) {
            // A key that starts with "-" replaces everything from the last '-' of the key before
            // it, so after "`a.b-x`", "`-y`" means "a.b-y". The result becomes the new last, so a
            // run of dash keys all build on the full key before them.
            if (pattern.starts_with("-") && !last.empty()) {
                last = last.substr(0, last.rfind('-')) + pattern;
            } else {
                last = pattern;
            }
            Expand(last, row.keys);
        }
        return row;
    }

  private:
    // Returns the text between each pair of backquotes, in order.
    static std::vector<std::string> Quoted(const std::string& text) {
        std::vector<std::string> names;
        const std::regex quoted("`([^`]+)`");
        for (std::sregex_iterator it(text.begin(), text.end(), quoted), end; it != end; ++it) {
            names.push_back((*it)[1].str());
        }
        return names;
    }

    // Turns one written key into concrete keys. "T.i" becomes every channel number of every table,
    // for example usa.0 to usa.80 for a table of 81. "T.x" becomes usa.x, intl.x and so on.
    // "a.G.b" becomes one key per name of letter G, such as a.usa.b and a.intl.b. Anything else is
    // kept as written.
    void Expand(const std::string& pattern, std::vector<std::string>& keys) const {
        const auto dot = pattern.find('.');
        const std::string head = pattern.substr(0, dot);
        const std::string rest = dot == std::string::npos ? "" : pattern.substr(dot);
        if (head == "T") {
            for (const auto& [table, count] : m_tables) {
                if (rest == ".i") {
                    for (int i = 0; i < count; ++i) {
                        keys.push_back(table + "." + std::to_string(i));
                    }
                } else {
                    keys.push_back(table + rest);
                }
            }
            return;
        }
        const auto second = rest.find('.', 1);
        // The text between the first and second dots. With no second dot it is empty, and the
        // letter lookup cannot apply.
        const std::string middle = rest.substr(1, second == std::string::npos ? 0 : second - 1);
        const auto letter = m_letters.find(middle);
        if (second != std::string::npos && letter != m_letters.end()) {
            for (const std::string& name : letter->second) {
                keys.push_back(head + "." + name + rest.substr(second));
            }
            return;
        }
        keys.push_back(pattern);
    }

    // The channel tables with their channel counts, in the order the page names them.
    std::vector<std::pair<std::string, int>> m_tables;
    // Maps each letter to the names it stands for, filled in as rows are read.
    std::map<std::string, std::vector<std::string>> m_letters;
};

// The rows of the table under the heading.
std::vector<DocRow> Table(const std::string& doc, const std::string& heading,
                          KeyPatterns& patterns) {
    // Reads from the line after the exact heading line. Lines before the table are skipped, and a
    // heading other than this one ends the search with no rows. After the table starts, the first
    // line not beginning with '|' ends it.
    std::vector<DocRow> rows;
    // The "\n" on both sides makes the heading match only a whole line.
    std::istringstream lines(doc.substr(doc.find("\n" + heading + "\n") + 1));
    std::string line;
    bool inTable = false;
    int seen = 0;
    while (std::getline(lines, line)) {
        if (line.starts_with("|")) {
            inTable = true;
            // The header and the line under it.
            if (++seen > 2) {
                rows.push_back(patterns.Row(line));
            }
        } else if (inTable || (line.starts_with("#") && line != heading)) {
            break;
        }
    }
    return rows;
}

class ShowFormatDocTest : public testing::Test {
  protected:
    void SetUp() override {
        // An unreadable page gives an empty string, and the fatal assertion then stops each test
        // before any parsing.
        doc = ReadDoc();
        ASSERT_FALSE(doc.empty()) << PL46_DOCS_DIR "/show-format.md";
    }
    std::string doc;
};

TEST_F(ShowFormatDocTest, EveryKeyIsListedAndEveryListedKeyExists) {
    KeyPatterns patterns(doc);
    ASSERT_TRUE(patterns.KnowsTables());
    // A multiset keeps duplicates, so a key the page lists twice counts 2 and fails the
    // exactly-once check below.
    std::multiset<std::string> documented;
    for (const DocRow& row : Table(doc, "## Keys, in order", patterns)) {
        documented.insert(row.keys.begin(), row.keys.end());
    }
    ASSERT_FALSE(documented.empty());
    for (const HSettingKey& setting : HSettingTable::Keys()) {
        EXPECT_EQ(documented.count(setting.key), 1u) << setting.key;
    }
    for (const std::string& key : documented) {
        EXPECT_NE(HSettingTable::Find(key), nullptr) << key << " is documented but not printed";
    }
}

TEST_F(ShowFormatDocTest, SettableKeysAreListedWithTheRuleTheCommandNames) {
    KeyPatterns patterns(doc);
    // The letter G is defined in the first table.
    Table(doc, "## Keys, in order", patterns);
    std::map<std::string, std::string> documented; // key -> the values it takes
    for (const DocRow& row : Table(doc, "## Settable keys (`pl46 set`)", patterns)) {
        for (const std::string& key : row.keys) {
            // emplace returns false for a key already present, so a key listed in two rows, or
            // twice in one row, is reported and the first row's value is kept.
            EXPECT_TRUE(documented.emplace(key, row.value).second) << key << " listed twice";
        }
    }
    ASSERT_FALSE(documented.empty());
    for (const HSettingKey& setting : HSettingTable::Keys()) {
        const auto entry = documented.find(setting.key);
        // Read-only keys must be absent from the settable table, and settable keys must be
        // present.
        if (!setting.IsSettable()) {
            EXPECT_TRUE(entry == documented.end()) << setting.key << " is read-only";
            continue;
        }
        if (entry == documented.end()) {
            ADD_FAILURE() << setting.key << " can be set but is not listed";
            continue;
        }
        // The documented cell only has to begin with the rule, so more text may follow the rule in
        // the same cell.
        EXPECT_TRUE(entry->second.starts_with(setting.rule))
            << setting.key << ": documented \"" << entry->second << "\", rule \"" << setting.rule
            << "\"";
    }
    for (const auto& [key, values] : documented) {
        EXPECT_NE(HSettingTable::Find(key), nullptr) << key << " is documented but unknown";
    }
}

} // namespace
