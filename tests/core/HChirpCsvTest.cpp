/*
 * Tests reading and writing channel lists in CHIRP's CSV layout through HCsvImport and HChirpCsv,
 * with the EXP group as the only target. Import takes the CSV text, the image, a flag for skipping
 * bad rows and an HImportOutcome to fill with problems, notices and a count of invalid rows. It
 * returns false when a row is refused and skipping is off, and results are read back through
 * ShowValue text for keys "exp.0" to "exp.39". Export works from an HImageModel and is checked
 * both by its text and by importing it again. FormatOf decides from the header alone whether text
 * is CHIRP or the program's own channel layout.
 */
#include "exchange/HChirpCsv.h"

#include "ExchangeFixture.h"
#include "exchange/HCsvImport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

using testing::HasSubstr;
using testing::StartsWith;

// Rows end in CRLF like this header, as CHIRP writes them.
constexpr const char* kChirpHeader =
    "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,"
    "DtcsCode,DtcsPolarity,Mode,TStep,Skip,Power,Comment\r\n";

std::string ChirpRow(const std::string& cells) {
    return cells + "\r\n";
}

// Joins outcome messages, one per line, for failure output.
std::string AllLines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += line + "\n";
    }
    return text;
}

// A marine list as users keep it: calling, a duplex port channel, a channel
// not scanned, a receive-only weather-style entry, a long lower-case name.
const std::string kMarine =
    kChirpHeader + ChirpRow("1,Ch16,156.800000,,0.000000,,88.5,88.5,023,NN,FM,25.00,,High,") +
    ChirpRow("2,Port 20,161.600000,-,4.600000,,88.5,88.5,023,NN,FM,25.00,,5.0W,") +
    ChirpRow("3,Ship to ship,156.300000,,0.000000,,88.5,88.5,023,NN,FM,25.00,S,1.0W,") +
    ChirpRow("4,Listen,156.525000,off,0.000000,,88.5,88.5,023,NN,NFM,25.00,,Low,") +
    ChirpRow("10,Split,157.000000,split,161.600000,,88.5,88.5,023,NN,FM,25.00,P,Mid,");

// Rows fill exp.0 onward in file order, and Location becomes the number: row 10 goes to exp.4 as
// "010".
TEST(ChirpCsvImportTest, MarineListBecomesTheEXPChannels) {
    HImageBytes image = DefaultImage(HProductType::KH350S);
    HImportOutcome outcome;
    ASSERT_TRUE(HCsvImport::Import(kMarine, image, false, outcome)) << AllLines(outcome.problems);
    // Traced: Duplex "-" with offset 4.6 on 161.6 gives TX 157.000; "split" takes the offset 161.6
    // as TX; "off" leaves TX equal to RX and ends as TX INH; High and 5.0W become Normal, 1.0W
    // becomes Low.
    const struct {
        const char* key;
        const char* expected;
    } channels[] = {
        {"exp.0", "used=1 members=1,1,1 number=\"001\" name=\"CH16\" name-length=4 rx=156.800 "
                  "tx=156.800 power=\"Normal\""},
        {"exp.1", "number=\"002\" name=\"PORT 20\" name-length=7 rx=161.600 tx=157.000 "
                  "power=\"Normal\""},
        {"exp.2", "name=\"SHIP TO SHIP\" name-length=12 rx=156.300 tx=156.300 power=\"Low\""},
        {"exp.3", "rx=156.525 tx=156.525 power=\"TX INH\""},
        {"exp.4", "number=\"010\" name=\"SPLIT\" name-length=5 rx=157.000 tx=161.600"},
        {"exp.5", "used=0 members=0,0,0"},
    };
    for (const auto& channel : channels) {
        EXPECT_THAT(ShowValue(image, channel.key), HasSubstr(channel.expected)) << channel.key;
    }
    // Skip "S" gives SKIP, while an empty skip and "P" both give SCAN.
    EXPECT_THAT(ShowValue(image, "exp.0"), HasSubstr("scan=SCAN"));
    EXPECT_THAT(ShowValue(image, "exp.2"), HasSubstr("scan=SKIP"));
    EXPECT_THAT(ShowValue(image, "exp.4"), HasSubstr("scan=SCAN"));
    EXPECT_TRUE(outcome.notices.empty()) << AllLines(outcome.notices);
}

TEST(ChirpCsvImportTest, NamesAreUpperCasedAndCutWithANotice) {
    HImageBytes image = DefaultImage(HProductType::KH250S);
    HImportOutcome outcome;
    const std::string csv = "Location,Name,Frequency\n7,Harbour master 1,156.6\n8,Ch.12,156.6\n";
    ASSERT_TRUE(HCsvImport::Import(csv, image, false, outcome)) << AllLines(outcome.problems);
    EXPECT_THAT(ShowValue(image, "exp.0"), HasSubstr("number=\"007\" name=\"HARBOUR MAST\""));
    EXPECT_THAT(ShowValue(image, "exp.1"), HasSubstr("name=\"CH_12\""));
    ASSERT_EQ(outcome.notices.size(), 2U) << AllLines(outcome.notices);
    EXPECT_THAT(outcome.notices[0],
                StartsWith("line 2: name \"Harbour master 1\" is taken as \"HARBOUR MAST\""));
    EXPECT_THAT(outcome.notices[1], StartsWith("line 3: name \"Ch.12\" is taken as \"CH_12\""));
}

struct InvalidCase {
    const char* name;
    std::string row;
    std::string problem;
    friend void PrintTo(const InvalidCase& c, std::ostream* os) { *os << c.name; }
};

class ChirpCsvInvalidTest : public testing::TestWithParam<InvalidCase> {};

// Each row the radio cannot take stops the import with its line and reason,
// and with skipping asked for it is left out while the good rows go in.
TEST_P(ChirpCsvInvalidTest, ListedAndSkippedOnlyWhenAsked) {
    const std::string csv =
        kChirpHeader + ChirpRow("1,GOOD,156.800000,,0.000000,,88.5,88.5,023,NN,FM,25.00,,High,") +
        ChirpRow(GetParam().row);
    const HImageBytes original = DefaultImage(HProductType::KH350S);
    HImageBytes image = original;
    HImportOutcome outcome;
    EXPECT_FALSE(HCsvImport::Import(csv, image, false, outcome));
    ASSERT_EQ(outcome.problems.size(), 1U) << AllLines(outcome.problems);
    EXPECT_THAT(outcome.problems[0], StartsWith("line 3: " + GetParam().problem));
    EXPECT_EQ(outcome.invalidRows, 1);
    EXPECT_TRUE(image == original);

    // The same outcome object is passed again with skipping on, and must now hold just the one
    // notice.
    ASSERT_TRUE(HCsvImport::Import(csv, image, true, outcome)) << AllLines(outcome.problems);
    ASSERT_EQ(outcome.notices.size(), 1U);
    EXPECT_THAT(outcome.notices[0], HasSubstr("; skipped"));
    EXPECT_THAT(ShowValue(image, "exp.0"), HasSubstr("name=\"GOOD\""));
    // The skipped row leaves exp.1 unused instead of moving a later row up.
    EXPECT_THAT(ShowValue(image, "exp.1"), StartsWith("used=0"));
}

INSTANTIATE_TEST_SUITE_P(
    RadioLimits, ChirpCsvInvalidTest,
    testing::Values(
        InvalidCase{"below_band", "2,TWO M,145.500000,,0,,88.5,88.5,023,NN,FM,5.00,,High,",
                    "RX 145.500000 or TX 145.500000 MHz is outside the radio's band, 155.000 to "
                    "163.575 MHz"},
        InvalidCase{"tx_offset_out_of_band", "2,RPT,156.800000,-,4.600000,,,,,,FM,,,,",
                    "RX 156.800000 or TX 152.200000 MHz is outside the radio's band"},
        InvalidCase{"tone", "2,T,156.800000,,0,Tone,100.0,88.5,023,NN,FM,25.00,,High,",
                    "Tone \"Tone\": the radio has no CTCSS or DTCS tones"},
        InvalidCase{"dtcs", "2,D,156.800000,,0,DTCS,88.5,88.5,023,NN,FM,25.00,,High,",
                    "Tone \"DTCS\""},
        InvalidCase{"am", "2,AIR,156.800000,,0,,88.5,88.5,023,NN,AM,25.00,,High,",
                    "Mode \"AM\": the radio works in FM only"},
        InvalidCase{"duplex_word", "2,X,156.800000,both,0,,,,,,FM,,,,", "Duplex \"both\""},
        InvalidCase{"no_frequency", "2,X,,,,,,,,,FM,,,,", "Frequency and Offset are MHz"},
        // Once read as a number of hertz far past any integer, and subtracted.
        InvalidCase{"huge_offset", "2,X,156.800000,-,94444444444444444444444444.,,,,,,FM,,,,",
                    "Frequency and Offset are MHz"},
        InvalidCase{"location", "x,X,156.8,,,,,,,,FM,,,,",
                    "Location \"x\" is not a channel number 0 to 999"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ChirpCsvImportTest, MoreRowsThanEXPHoldsAreInvalidRows) {
    std::string csv = "Location,Frequency\n";
    for (int k = 1; k <= 41; ++k) {
        csv += std::to_string(k) + ",156.8\n";
    }
    HImageBytes image = DefaultImage(HProductType::KH350S);
    HImportOutcome outcome;
    EXPECT_FALSE(HCsvImport::Import(csv, image, false, outcome));
    ASSERT_EQ(outcome.problems.size(), 1U) << AllLines(outcome.problems);
    EXPECT_EQ(outcome.problems[0], "line 42: EXP holds 40 channels");
}

// Low means a Low or L cell, or a wattage up to 1.0 with "." or ","; empty, High, Mid, 1.5W and
// 5.0W are not low.
TEST(ChirpCsvImportTest, PowerRule) {
    const struct {
        const char* cell;
        bool low;
    } cases[] = {{"Low", true},   {"low2", true}, {"L", true},     {"1W", true},
                 {"0.5W", true},  {"1.0W", true}, {"1,0W", true},  {"", false},
                 {"High", false}, {"Mid", false}, {"5.0W", false}, {"1.5W", false}};
    for (const auto& c : cases) {
        EXPECT_EQ(HChirpCsv::IsLowPower(c.cell), c.low) << c.cell;
    }
}

class ChirpCsvRoundTripTest : public testing::TestWithParam<HProductType> {};

TEST_P(ChirpCsvRoundTripTest, ExportThenImportGivesBackTheEXPChannels) {
    HImageBytes original = DefaultImage(GetParam());
    HImportOutcome outcome;
    ASSERT_TRUE(HCsvImport::Import(kMarine, original, false, outcome))
        << AllLines(outcome.problems);
    // Export reads a model built from the imported image, not the CSV text.
    const std::string csv = HChirpCsv::Export(*std::make_unique<HImageModel>(original));
    EXPECT_THAT(csv, StartsWith("Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,"
                                "DtcsCode,DtcsPolarity,RxDtcsCode,CrossMode,Mode,TStep,Skip,Power,"
                                "Comment,URCALL,RPT1CALL,RPT2CALL,DVCODE\r\n"));
    // Exported rows carry the longer header's extra cells, and Normal power is written as High.
    EXPECT_THAT(csv, HasSubstr("\r\n2,PORT 20,161.600000,-,4.600000,,88.5,88.5,023,NN,023,"
                               "Tone->Tone,FM,25.00,,High,,,,,\r\n"));
    EXPECT_THAT(csv, HasSubstr("\r\n4,LISTEN,156.525000,off,0.000000,"));

    // Into an image whose EXP channels differ, so that every value must come back.
    HImageBytes image = DefaultImage(GetParam());
    // The exported text goes into a new default image, so only values carried by the CSV can make
    // the channels match.
    ASSERT_TRUE(HCsvImport::Import(csv, image, false, outcome)) << AllLines(outcome.problems);
    // All 40 EXP channels are compared, the unused ones included.
    for (int i = 0; i < 40; ++i) {
        const std::string key = "exp." + std::to_string(i);
        EXPECT_EQ(ShowValue(image, key), ShowValue(original, key));
    }
}

INSTANTIATE_TEST_SUITE_P(BothTypes, ChirpCsvRoundTripTest,
                         testing::Values(HProductType::KH250S, HProductType::KH350S));

// A header with Location and Frequency reads as CHIRP, also lower case and with ";" as separator;
// Location without Frequency, or Group and Index, reads as the channel layout.
TEST(CsvImportTest, TheHeaderChoosesTheFormat) {
    EXPECT_EQ(HCsvImport::FormatOf(kMarine), HCsvImport::Format::Chirp);
    EXPECT_EQ(HCsvImport::FormatOf("location;frequency\n"), HCsvImport::Format::Chirp);
    EXPECT_EQ(HCsvImport::FormatOf("Group,Index,Name\n"), HCsvImport::Format::Channels);
    EXPECT_EQ(HCsvImport::FormatOf("Location,Name\n"), HCsvImport::Format::Channels);
}

} // namespace
