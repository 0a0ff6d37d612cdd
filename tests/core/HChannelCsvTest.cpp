/*
 * Checks HChannelCsv export and import of channel settings against default device images. Export
 * reads an HImageModel over the image and writes CRLF lines under a fixed header. Import accepts
 * any column order, applies the rows to a byte image and collects problems. Round-trip tests
 * require an export, raw or as a spreadsheet resaves it, to import back to identical bytes. Apply
 * cases check one channel's shown value through ShowValue, and refused cases check the exact
 * messages and an untouched image.
 */
#include "exchange/HChannelCsv.h"

#include "ExchangeFixture.h"
#include "exchange/HImageDiff.h"

#include <algorithm>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

using testing::HasSubstr;

std::string Export(const HImageBytes& image) {
    const auto model = std::make_unique<HImageModel>(image);
    return HChannelCsv::Export(*model);
}

// Joins messages one per line for failure output.
std::string Join(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += line + "\n";
    }
    return text;
}

TEST(ChannelCsvExportTest, HeaderAndChannelsAsThePagesShowThem) {
    // Every line ends in CRLF, so counting newlines counts lines: 1 + 243 + 40 + 10 gives 294.
    const std::string csv = Export(DefaultImage(HProductType::KH350S));
    EXPECT_TRUE(
        csv.starts_with("Group,Index,Number,Name,Used,TxMHz,RxMHz,Power,Duplex,Scan,Scramble\r\n"));
    // A standard channel shows RX as TX while duplex is off; WX has no name,
    // duplex or scramble; EXP shows its own two frequencies, and its free-text
    // number is marked as text for spreadsheets.
    for (const char* line :
         {"\r\nUSA,20,16,DISTRESS,Yes,156.8000,156.8000,Normal,No,No,off\r\n",
          "\r\nUSA,55,70,DSC,Yes,156.5250,156.5250,TX INH,No,No,off\r\n", "\r\nINTL,0,",
          "\r\nCANADA,80,", "\r\nEXP,0,'001,,Yes,156.0000,156.0000,Normal,No,No,off\r\n",
          "\r\nWX,9,10,,Yes,163.2750,163.2750,TX INH,,No,\r\n"}) {
        EXPECT_THAT(csv, HasSubstr(line));
    }
    // One header line, then 81 + 81 + 81 + 40 + 10 channels.
    EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), 1 + 81 * 3 + 40 + 10);
}

class ChannelCsvRoundTripTest : public testing::TestWithParam<HProductType> {};

// An unchanged default image, exported and imported again, must write back exactly the same bytes
// for both product types.
TEST_P(ChannelCsvRoundTripTest, AnUnchangedExportImportsToTheSameBytes) {
    const HImageBytes original = DefaultImage(GetParam());
    HImageBytes image = original;
    std::vector<std::string> problems;
    ASSERT_TRUE(HChannelCsv::Import(Export(original), image, problems)) << Join(problems);
    EXPECT_TRUE(image == original);
}

INSTANTIATE_TEST_SUITE_P(BothTypes, ChannelCsvRoundTripTest,
                         testing::Values(HProductType::KH250S, HProductType::KH350S));

// What a spreadsheet writes back on saving an export it opened: numbers lose
// leading and trailing zeros and take the locale's decimal point, the locale's
// separator, LF line ends, an empty column someone once typed in, a row of
// empty cells. Exported cells hold no separators or quotes.
std::string SavedBySpreadsheet(const std::string& csv, char separator, char decimal) {
    std::string saved;
    std::size_t start = 0;
    // Relies on every exported line ending in CRLF: the last find lands on the final CRLF, and
    // start then equals the size.
    while (start < csv.size()) {
        const std::size_t end = csv.find("\r\n", start);
        std::string line = csv.substr(start, end - start);
        start = end + 2;
        std::string out;
        std::size_t cellStart = 0;
        // Uses <= so that the cell after the last comma is visited even when empty. Each cell gets
        // a separator after it, so each line ends in one extra empty column.
        while (cellStart <= line.size()) {
            std::size_t cellEnd = line.find(',', cellStart);
            cellEnd = cellEnd == std::string::npos ? line.size() : cellEnd;
            std::string cell = line.substr(cellStart, cellEnd - cellStart);
            cellStart = cellEnd + 1;
            // Only cells made of digits and points count as numbers, so an apostrophe-marked cell
            // such as '007 is left alone.
            const bool number =
                !cell.empty() && cell.find_first_not_of("0123456789.") == std::string::npos;
            // Trailing zeros go first and then a bare point, so 156.8000 becomes 156.8 and
            // 156.0000 becomes 156. The point is then swapped for the locale's decimal character.
            if (number && cell.find('.') != std::string::npos) {
                cell.erase(cell.find_last_not_of('0') + 1);
                if (cell.back() == '.') {
                    cell.pop_back();
                }
                std::replace(cell.begin(), cell.end(), '.', decimal);
            }
            if (number) {
                // Leading zeros go but one digit always stays, so 06 becomes 6 and 0 stays 0.
                cell.erase(0, std::min(cell.find_first_not_of('0'), cell.size() - 1));
            }
            out += cell + separator;
        }
        saved += out + "\n";
    }
    // Ends with a row of empty cells and nothing else.
    return saved + std::string(12, separator) + "\n";
}

// The separator and decimal character of one locale's spreadsheet; PrintTo names the case in test
// output.
struct SpreadsheetCase {
    const char* name;
    char separator;
    char decimal;
    friend void PrintTo(const SpreadsheetCase& c, std::ostream* os) { *os << c.name; }
};

class ChannelCsvSpreadsheetTest : public testing::TestWithParam<SpreadsheetCase> {};

TEST_P(ChannelCsvSpreadsheetTest, AnExportSavedByASpreadsheetImportsToTheSameBytes) {
    // The baseline itself is changed by the import below, so later comparisons are made against
    // the image holding those names.
    HImageBytes original = DefaultImage(HProductType::KH350S);
    std::vector<std::string> problems;
    // Names a spreadsheet would read as a formula or a number.
    ASSERT_TRUE(HChannelCsv::Import(
        "Group,Index,Name,Number\nUSA,9,+A1*100,\nEXP,0,007,012\nINTL,5,-1,\n", original, problems))
        << Join(problems);
    const std::string csv = Export(original);
    EXPECT_THAT(csv, HasSubstr("\r\nUSA,9,06,'+A1*100,"));
    EXPECT_THAT(csv, HasSubstr("\r\nEXP,0,'012,'007,"));

    const std::string saved = SavedBySpreadsheet(csv, GetParam().separator, GetParam().decimal);
    // The simulation did change what it should.
    const std::string sep(1, GetParam().separator);
    ASSERT_THAT(saved, HasSubstr("\nUSA" + sep + "9" + sep + "6" + sep));
    ASSERT_THAT(saved, HasSubstr(sep + "156" + GetParam().decimal + "8" + sep));
    // The resaved text must import to the same bytes despite the stripped zeros, the other
    // separator, the extra empty column and the blank row.
    HImageBytes image = original;
    ASSERT_TRUE(HChannelCsv::Import(saved, image, problems)) << Join(problems);
    EXPECT_TRUE(image == original) << Join(HImageDiff::Lines(original, image));
}

INSTANTIATE_TEST_SUITE_P(Locales, ChannelCsvSpreadsheetTest,
                         testing::Values(SpreadsheetCase{"comma_and_point", ',', '.'},
                                         SpreadsheetCase{"semicolon_and_decimal_comma", ';', ','}),
                         [](const auto& info) { return std::string(info.param.name); });

// Swapping one name in the export must produce a single difference line, which shows that the
// import leaves every other cell's setting as it was.
TEST(ChannelCsvImportTest, EditingOneNameChangesExactlyThatSetting) {
    const HImageBytes original = DefaultImage(HProductType::KH350S);
    std::string csv = Export(original);
    const std::string row = "\r\nUSA,20,16,DISTRESS,";
    csv.replace(csv.find(row), row.size(), "\r\nUSA,20,16,MAYDAY,");
    HImageBytes image = original;
    std::vector<std::string> problems;
    ASSERT_TRUE(HChannelCsv::Import(csv, image, problems)) << Join(problems);
    const std::vector<std::string> diff = HImageDiff::Lines(original, image);
    ASSERT_EQ(diff.size(), 1U) << Join(diff);
    // The stored name length follows the name and is no change of its own.
    EXPECT_EQ(diff[0], "usa.20.name: \"DISTRESS\" -> \"MAYDAY\"");
}

struct ApplyCase {
    const char* name;
    HProductType productType;
    std::string csv;
    std::string key;
    std::string expected; // part of the key's show value afterwards

    friend void PrintTo(const ApplyCase& c, std::ostream* os) { *os << c.name; }
};

class ChannelCsvApplyTest : public testing::TestWithParam<ApplyCase> {};

TEST_P(ChannelCsvApplyTest, ChangesTheNamedChannel) {
    const ApplyCase& c = GetParam();
    HImageBytes image = DefaultImage(c.productType);
    std::vector<std::string> problems;
    ASSERT_TRUE(HChannelCsv::Import(c.csv, image, problems)) << Join(problems);
    EXPECT_THAT(ShowValue(image, c.key), HasSubstr(c.expected));
}

// Notable cases: Used is applied before Scan whatever the column order, so Scan=Yes on a newly
// used channel takes effect. A fixed number typed as 6 matches 06, while an EXP number stays free
// text. A quoted 156,8 reads as 156.800. A semicolon header with padded, blank and trailing empty
// cells still applies. Empty cells keep the stored value, even Scramble on a type with no
// scrambler.
INSTANTIATE_TEST_SUITE_P(
    PageRules, ChannelCsvApplyTest,
    testing::Values(
        // Typed frequencies are cut down to the 25 kHz grid.
        ApplyCase{"exp_tx_cut_to_grid", HProductType::KH350S, "Index,Group,TxMHz\n0,EXP,156.8124\n",
                  "exp.0", "rx=156.000 tx=156.800"},
        ApplyCase{"exp_rx", HProductType::KH350S, "Group,Index,RxMHz\nEXP,0,160.05\n", "exp.0",
                  "rx=160.050"},
        ApplyCase{"name_in_upper_case", HProductType::KH350S, "Group,Index,Name\nUSA,9,boat 1\n",
                  "usa.9", "name=\"BOAT 1\" name-length=6"},
        ApplyCase{"used_before_scan", HProductType::KH350S,
                  "Group,Index,Scan,Used\nEXP,1,Yes,Yes\n", "exp.1", "used=1 members=1,1,1"},
        ApplyCase{"scan_on_newly_used", HProductType::KH350S,
                  "Group,Index,Scan,Used\nEXP,1,Yes,Yes\n", "exp.1", "scan=SCAN"},
        ApplyCase{"exp_power_to_all_codes", HProductType::KH350S,
                  "Group,Index,Power\nEXP,0,tx inh\n", "exp.0",
                  "power=\"TX INH\" power-codes=3,3,3"},
        ApplyCase{"scramble_and_duplex", HProductType::KH350S,
                  "Group,Index,Scramble,Duplex\nUSA,9,2,Yes\n", "usa.9",
                  "duplex=Duplex scan=SKIP scramble=2"},
        ApplyCase{"rows_in_any_order", HProductType::KH350S,
                  "Group,Index,Name\nUSA,12,B\nUSA,9,A\n", "usa.9", "name=\"A\""},
        ApplyCase{"standard_rx_as_with_duplex", HProductType::KH350S,
                  "Group,Index,Duplex,RxMHz\nUSA,9,Yes,160.9000\n", "usa.9", "duplex=Duplex"},
        ApplyCase{"exp_number", HProductType::KH350S, "Group,Index,Number\nEXP,0,12a\n", "exp.0",
                  "number=\"12A\""},
        ApplyCase{"wx_scan", HProductType::KH350S, "Group,Index,Scan\r\nWX,3,Yes\r\n", "wx.3",
                  "scan=SCAN"},
        ApplyCase{"frequency_with_decimal_comma", HProductType::KH350S,
                  "Group,Index,RxMHz\nEXP,0,\"156,8\"\n", "exp.0", "rx=156.800"},
        ApplyCase{"group_in_any_case", HProductType::KH350S, "Group,Index,Name\nusa,9,A\n", "usa.9",
                  "name=\"A\""},
        ApplyCase{"fixed_number_without_leading_zero", HProductType::KH350S,
                  "Group,Index,Number,Name\nUSA,9,6,A\n", "usa.9", "number=\"06\" name=\"A\""},
        ApplyCase{"exp_number_stays_free_text", HProductType::KH350S,
                  "Group,Index,Number\nEXP,0,1\n", "exp.0", "number=\"1\""},
        ApplyCase{"marked_name_unmarked", HProductType::KH350S, "Group,Index,Name\nUSA,9,'-5+2\n",
                  "usa.9", "name=\"-5+2\""},
        ApplyCase{"spreadsheet_padding", HProductType::KH350S,
                  "Group;Index;Name;;\r\n;;;;\r\n wx ; 3 ;;;\r\nUSA; 9 ; Boat ;;\r\n", "usa.9",
                  "name=\"BOAT\""},
        ApplyCase{"empty_cells_keep", HProductType::KH250S,
                  "Group,Index,Name,Power,Scramble\nUSA,20,,,\n", "usa.20",
                  "name=\"DISTRESS\" name-length=8"}),
    [](const auto& info) { return std::string(info.param.name); });

// Clearing Used through import also sets scan to SKIP. ShowValue starts with the used field, hence
// the prefix check.
TEST(ChannelCsvImportTest, ClearingUsedClearsScanAsTheEnableBoxDoes) {
    HImageBytes image = DefaultImage(HProductType::KH350S);
    std::vector<std::string> problems;
    ASSERT_TRUE(HChannelCsv::Import("Group,Index,Scan\nWX,3,Yes\n", image, problems));
    ASSERT_TRUE(HChannelCsv::Import("Group,Index,Used\nWX,3,No\n", image, problems))
        << Join(problems);
    EXPECT_EQ(ShowValue(image, "wx.3").substr(0, 6), "used=0");
    EXPECT_THAT(ShowValue(image, "wx.3"), HasSubstr("scan=SKIP"));
}

struct RefusedCase {
    const char* name;
    HProductType productType;
    std::string csv;
    std::vector<std::string> messages; // each a part of one message, in order

    friend void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.name; }
};

class ChannelCsvRefusedTest : public testing::TestWithParam<RefusedCase> {};

// Import returns false with one problem per expected message, in order, and the image stays
// byte-for-byte as it was even when some rows were valid.
TEST_P(ChannelCsvRefusedTest, NamesLineColumnAndRuleAndWritesNothing) {
    const RefusedCase& c = GetParam();
    const HImageBytes original = DefaultImage(c.productType);
    HImageBytes image = original;
    std::vector<std::string> problems;
    EXPECT_FALSE(HChannelCsv::Import(c.csv, image, problems));
    ASSERT_EQ(problems.size(), c.messages.size()) << Join(problems);
    for (std::size_t k = 0; k < problems.size(); ++k) {
        EXPECT_THAT(problems[k], HasSubstr(c.messages[k]));
    }
    EXPECT_TRUE(image == original);
}

// Notable cases: a header ending in a comma names only 3 columns, so a value in the fourth is
// refused, while the padding case above accepts empty trailing cells. Each channel may be given
// once. Column names match regardless of case, so Name and name collide. The last used EXP channel
// cannot be unused.
INSTANTIATE_TEST_SUITE_P(
    PageRules, ChannelCsvRefusedTest,
    testing::Values(
        RefusedCase{"frequency_above_band",
                    HProductType::KH350S,
                    "Group,Index,TxMHz\nEXP,0,170.0\n",
                    {"line 2, column TxMHz: \"170.0\" is refused: a frequency in MHz with \".\" "
                     "as the decimal point, 155.000 to 163.575"}},
        RefusedCase{"frequency_not_a_number",
                    HProductType::KH350S,
                    "Group,Index,RxMHz\nEXP,0,1.2.3\n",
                    {"column RxMHz: \"1.2.3\""}},
        // Only a mark export would write comes off.
        RefusedCase{"apostrophe_that_is_no_mark",
                    HProductType::KH350S,
                    "Group,Index,Number\nEXP,0,'12A\n",
                    {"line 2, column Number: \"'12A\" is refused: at most 3 characters"}},
        RefusedCase{"value_past_the_named_columns",
                    HProductType::KH350S,
                    "Group,Index,Name,\nUSA,9,A,B\n",
                    {"line 2: 4 fields, but the header names 3"}},
        RefusedCase{"unknown_group",
                    HProductType::KH350S,
                    "Group,Index\nMARS,0\n",
                    {"line 2, column Group: \"MARS\" is refused: a group is USA, INTL, CANADA, "
                     "EXP or WX"}},
        RefusedCase{"index_out_of_range",
                    HProductType::KH350S,
                    "Group,Index,Name\nEXP,40,A\n",
                    {"line 2, column Index: \"40\" is refused: group EXP has channels 0 to 39"}},
        RefusedCase{"index_not_a_number",
                    HProductType::KH350S,
                    "Group,Index\nUSA,1x\n",
                    {"line 2, column Index: \"1x\""}},
        RefusedCase{"name_too_long",
                    HProductType::KH350S,
                    "Group,Index,Name\nUSA,9,ABCDEFGHIJKLM\n",
                    {"line 2, column Name: \"ABCDEFGHIJKLM\" is refused: at most 12 characters"}},
        RefusedCase{"name_character",
                    HProductType::KH350S,
                    "Group,Index,Name\nUSA,9,HI!\n",
                    {"column Name: \"HI!\" is refused: at most 12 characters: letters, digits"}},
        RefusedCase{"number_character",
                    HProductType::KH350S,
                    "Group,Index,Number\nEXP,0,12B\n",
                    {"column Number: \"12B\" is refused: at most 3 characters: digits and A"}},
        RefusedCase{"scramble_on_kh250s",
                    HProductType::KH250S,
                    "Group,Index,Scramble\nUSA,9,1\n",
                    {"line 2, column Scramble: \"1\" is refused: a KH250S has no scrambler"}},
        RefusedCase{"standard_tx_fixed",
                    HProductType::KH350S,
                    "Group,Index,TxMHz\nUSA,9,157.0000\n",
                    {"column TxMHz: \"157.0000\" is refused: fixed in this group"}},
        RefusedCase{"standard_rx_follows",
                    HProductType::KH350S,
                    "Group,Index,RxMHz\nUSA,9,157.0000\n",
                    {"column RxMHz: \"157.0000\" is refused: follows TxMHz and Duplex"}},
        RefusedCase{"standard_number_fixed",
                    HProductType::KH350S,
                    "Group,Index,Number\nUSA,9,07\n",
                    {"column Number: \"07\" is refused: fixed in this group"}},
        RefusedCase{"wx_name",
                    HProductType::KH350S,
                    "Group,Index,Name\nWX,0,RAIN\n",
                    {"column Name: \"RAIN\" is refused: weather channels have no name"}},
        RefusedCase{"wx_power",
                    HProductType::KH350S,
                    "Group,Index,Power\nWX,0,Low\n",
                    {"column Power: \"Low\" is refused: fixed on this channel"}},
        RefusedCase{"power_of_channel_70",
                    HProductType::KH350S,
                    "Group,Index,Power\nUSA,55,Low\n",
                    {"line 2, column Power: \"Low\" is refused: fixed on this channel"}},
        RefusedCase{"scramble_of_channel_16",
                    HProductType::KH350S,
                    "Group,Index,Scramble\nUSA,20,1\n",
                    {"column Scramble: \"1\" is refused: fixed on this channel"}},
        RefusedCase{"duplex_not_permitted",
                    HProductType::KH350S,
                    "Group,Index,Duplex\nUSA,1,Yes\n",
                    {"column Duplex: \"Yes\" is refused: not permitted on this channel"}},
        RefusedCase{"unused_channel",
                    HProductType::KH350S,
                    "Group,Index,Name\nEXP,1,A\n",
                    {"column Name: \"A\" is refused: the channel is not used; set Used to Yes"}},
        RefusedCase{"power_word",
                    HProductType::KH350S,
                    "Group,Index,Power\nEXP,0,High\n",
                    {"column Power: \"High\" is refused: Normal, Low, Power Up or TX INH"}},
        RefusedCase{"yes_or_no",
                    HProductType::KH350S,
                    "Group,Index,Scan\nEXP,0,1\n",
                    {"column Scan: \"1\" is refused: Yes or No"}},
        RefusedCase{"last_used_channel",
                    HProductType::KH350S,
                    "Group,Index,Used\nEXP,0,No\n",
                    {"line 2, column Used: no channel of group EXP is left used"}},
        RefusedCase{"channel_twice",
                    HProductType::KH350S,
                    "Group,Index,Name\nUSA,9,A\nUSA,9,B\n",
                    {"line 3: channel USA 9 is already given on line 2"}},
        RefusedCase{"unknown_column",
                    HProductType::KH350S,
                    "Group,Index,Colour\nUSA,9,red\n",
                    {"line 1: unknown column \"Colour\"; the columns are Group,Index,Number"}},
        RefusedCase{"no_index_column",
                    HProductType::KH350S,
                    "Group,Name\nUSA,A\n",
                    {"line 1: the header has no Index column"}},
        RefusedCase{"column_twice",
                    HProductType::KH350S,
                    "Group,Index,Name,name\nUSA,9,A,B\n",
                    {"line 1: column Name is given twice"}},
        RefusedCase{"too_many_fields",
                    HProductType::KH350S,
                    "Group,Index\nUSA,9,A\n",
                    {"line 2: 3 fields, but the header names 2"}},
        // Cut short, the row's cells would still land in the columns they start.
        RefusedCase{"too_few_fields",
                    HProductType::KH350S,
                    "Group,Index,Number,Name,Used,TxMHz,RxMHz,Power,Duplex,Scan,Scramble\n"
                    "USA,1,01A,SHORTROW\n",
                    {"line 2: 4 fields, but the header names 11"}},
        RefusedCase{"one_short_row_among_whole_ones",
                    HProductType::KH350S,
                    "Group,Index,Name\nUSA,9,A\nUSA,10\nUSA,12,B\n",
                    {"line 3: 2 fields, but the header names 3"}},
        RefusedCase{"broken_quote",
                    HProductType::KH350S,
                    "Group,Index,Name\nUSA,9,\"OPEN\n",
                    {"line 2: the quote opened here is never closed"}},
        RefusedCase{"empty", HProductType::KH350S, "", {"the CSV is empty"}},
        // Every bad row is reported, and the good one is not written either.
        RefusedCase{"every_problem",
                    HProductType::KH350S,
                    "Group,Index,Name,TxMHz\nUSA,9,OK,\nUSA,10,TOO LONG A NAME,\nEXP,0,,999\n",
                    {"line 3, column Name", "line 4, column TxMHz"}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
