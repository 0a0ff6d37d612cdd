/*
 * Checks HCsvReader and HCsvWriter on small texts. Each read case gives the input, the fields of
 * each record and the line on which each record starts. Broken cases require Read to return false
 * with a message naming the line and the rule broken. The cases cover CRLF, LF and lone CR
 * endings, quoting, blank and all-empty rows, trimming, a byte order mark, the separator chosen by
 * the first line or by a sep= line, and a writer round trip.
 */
#include "exchange/HCsvReader.h"
#include "exchange/HCsvWriter.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace {

using Fields = std::vector<std::string>;

// One read case: records[k] is expected to begin on lines[k], counting from 1.
struct ReadCase {
    const char* name;
    std::string text;
    std::vector<Fields> records;
    std::vector<int> lines;

    // Lets gtest print the case by its name instead of dumping the struct.
    friend void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.name; }
};

class CsvReadTest : public testing::TestWithParam<ReadCase> {};

TEST_P(CsvReadTest, RecordsAndTheirLines) {
    const ReadCase& c = GetParam();
    std::vector<HCsvRecord> records;
    std::string problem;
    ASSERT_TRUE(HCsvReader::Read(c.text, records, problem)) << problem;
    // The size is checked with ASSERT first, so the loop never indexes past c.records or c.lines.
    ASSERT_EQ(records.size(), c.records.size());
    for (std::size_t k = 0; k < records.size(); ++k) {
        EXPECT_EQ(records[k].fields, c.records[k]) << "record " << k;
        EXPECT_EQ(records[k].line, c.lines[k]) << "record " << k;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rfc4180, CsvReadTest,
    testing::Values(
        ReadCase{"crlf", "a,b\r\n1,2\r\n", {{"a", "b"}, {"1", "2"}}, {1, 2}},
        ReadCase{"lf_and_no_final_break", "a,b\n1,2", {{"a", "b"}, {"1", "2"}}, {1, 2}},
        ReadCase{"empty_fields", ",x,\r\n", {{"", "x", ""}}, {1}},
        ReadCase{"quoted_comma_and_quote",
                 "\"a,b\",\"say \"\"hi\"\"\"\r\n",
                 {{"a,b", "say \"hi\""}},
                 {1}},
        ReadCase{"line_break_in_quotes_counts_lines",
                 "\"two\r\nlines\",x\r\nnext\r\n",
                 {{"two\r\nlines", "x"}, {"next"}},
                 {1, 3}},
        ReadCase{"blank_lines_skipped", "a\r\n\r\n\nb\r\n", {{"a"}, {"b"}}, {1, 4}},
        ReadCase{"byte_order_mark", "\xEF\xBB\xBFGroup,Index\r\n", {{"Group", "Index"}}, {1}},
        // What spreadsheets write.
        ReadCase{"carriage_return_ends_lines",
                 "a\rb,c\r\"x\ry\"\r",
                 {{"a"}, {"b", "c"}, {"x\ry"}},
                 {1, 2, 3}},
        ReadCase{"blanks_around_fields_trimmed", " a ,\tb, \" c \" \n", {{"a", "b", " c "}}, {1}},
        ReadCase{"rows_of_empty_cells_skipped",
                 "a,b\r\n,,\r\n\"\",\r\n1,2\r\n",
                 {{"a", "b"}, {"1", "2"}},
                 {1, 4}},
        ReadCase{"semicolon_from_first_line",
                 "a;b\n\"1,5\";x,y\n",
                 {{"a", "b"}, {"1,5", "x,y"}},
                 {1, 2}},
        ReadCase{"quoted_semicolon_in_comma_header",
                 "\"a;b\",c\n1;2,3\n",
                 {{"a;b", "c"}, {"1;2", "3"}},
                 {1, 2}},
        ReadCase{"tab_named_by_separator_line", "sep=\t\na\t\tb\n", {{"a", "", "b"}}, {2}},
        ReadCase{"separator_line", "\xEF\xBB\xBFsep=;\r\na;b,c\r\n", {{"a", "b,c"}}, {2}}),
    [](const auto& info) { return std::string(info.param.name); });

// One malformed text and the piece of the message Read must produce for it.
struct BrokenCase {
    const char* name;
    std::string text;
    std::string fragment; // what the message must say

    friend void PrintTo(const BrokenCase& c, std::ostream* os) { *os << c.name; }
};

class CsvBrokenTest : public testing::TestWithParam<BrokenCase> {};

TEST_P(CsvBrokenTest, NamesTheLineAndTheRule) {
    std::vector<HCsvRecord> records;
    std::string problem;
    EXPECT_FALSE(HCsvReader::Read(GetParam().text, records, problem));
    // Only a fragment is matched, so the message may carry more text around it.
    EXPECT_NE(problem.find(GetParam().fragment), std::string::npos) << problem;
}

// Messages name the line where the trouble starts: an unclosed quote is reported at the line that
// opened it, not at the end of the text.
INSTANTIATE_TEST_SUITE_P(
    Rfc4180, CsvBrokenTest,
    testing::Values(BrokenCase{"quote_never_closed", "a\r\nb,\"open\r\nc\r\n",
                               "line 2: the quote opened here is never closed"},
                    BrokenCase{"quote_in_plain_field", "a\r\nb\r\nab\"c\r\n",
                               "line 3: a quote inside a field"},
                    BrokenCase{"text_after_closing_quote", "\"ab\"c,d\r\n",
                               "line 1: text follows a closing quote"},
                    BrokenCase{"both_separators_in_header", "a,b;c\r\n",
                               "line 1: both \",\" and \";\" separate the fields"},
                    BrokenCase{"utf16", "\xFF\xFEG\0r\0",
                               "the file is written in UTF-16; save it as CSV in UTF-8"}),
    [](const auto& info) { return std::string(info.param.name); });

// Fields holding a comma, a quote, a line break or a leading blank are quoted, since the reader
// would otherwise split or trim them. Empty and plain fields are not quoted, and the record ends
// with CRLF.
TEST(CsvWriterTest, QuotesOnlyWhereNeededAndReadsBack) {
    const Fields fields = {"plain", "a,b", "say \"hi\"", "two\nlines", " lead", "", "156.8000"};
    const std::string record = HCsvWriter::Record(fields);
    EXPECT_EQ(record, "plain,\"a,b\",\"say \"\"hi\"\"\",\"two\nlines\",\" lead\",,156.8000\r\n");
    std::vector<HCsvRecord> records;
    std::string problem;
    ASSERT_TRUE(HCsvReader::Read(record, records, problem)) << problem;
    ASSERT_EQ(records.size(), 1U);
    EXPECT_EQ(records[0].fields, fields);
}

} // namespace
