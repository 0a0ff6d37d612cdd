/*
 * Checks copying and pasting channel rows as tab-separated text through HChannelRowsText, on the
 * USA and EXP tables of a default KH350S image. The paste cases run through one parameterized
 * test. Each case gives a group, target indices and text, then either an ordered list of refusal
 * fragments or a predicate over the table afterwards. A paste with any refusal must apply nothing,
 * so the model encodes back to the original bytes. Two more tests copy rows and paste them back,
 * onto the same channels or onto others, and compare each column's text.
 */
#include "exchange/HChannelRowsText.h"

#include "ExchangeFixture.h"
#include "exchange/HChannelColumn.h"

#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <memory>
#include <numeric>
#include <ostream>

namespace {

using testing::HasSubstr;

// The nine column names in the order Copy writes them, tab separated and ending in a newline; a
// paste without a header needs all nine.
constexpr const char* kHeader = "Channel No.\tChannel Name\tRX Freq\tTX Freq\tTX Power\tScramble "
                                "Code\tDuplex On/Off\tScan Memory\tCH Enable\n";

// Group kGroupEXP selects model.exp; any other id selects model.usa.
HChannelParams& Table(HImageModel& model, int groupId) {
    return groupId == kGroupEXP ? static_cast<HChannelParams&>(model.exp) : model.usa;
}

// Reads a value by naming a row field of HChannelRowIndex, so the case predicates need not look up
// the layout themselves.
int Value(const HChannelParams& t, int i, int HChannelRowIndex::*row) {
    return t.GetValue(i, t.Layout().index.*row);
}

struct PasteCase {
    const char* name;
    int groupId;
    std::vector<int> targets;
    std::string text;
    // Parts of the refusals, in order; none when the rows are taken.
    std::vector<std::string> refused;
    // Run only when refused is empty.
    std::function<bool(const HChannelParams&)> after;

    // Names the case in gtest failure output instead of dumping its fields.
    friend void PrintTo(const PasteCase& c, std::ostream* os) { *os << c.name; }
};

class ChannelRowsPasteTest : public testing::TestWithParam<PasteCase> {};

TEST_P(ChannelRowsPasteTest, TakesEveryColumnOrNothing) {
    const PasteCase& c = GetParam();
    const HImageBytes original = DefaultImage(HProductType::KH350S);
    // Each case gets its own model built from the same default bytes, so no case sees another's
    // edits.
    const auto model = std::make_unique<HImageModel>(original);
    HChannelParams& table = Table(*model, c.groupId);
    const HChannelRowsText::Result result =
        HChannelRowsText::Paste(table, HProductType::KH350S, c.targets, c.text);
    // ASSERT ends the case when the counts differ, before the loop can index past the shorter
    // list.
    ASSERT_EQ(result.refused.size(), c.refused.size()) << testing::PrintToString(result.refused);
    for (std::size_t k = 0; k < c.refused.size(); ++k) {
        EXPECT_THAT(result.refused[k], HasSubstr(c.refused[k]));
    }
    if (c.refused.empty()) {
        EXPECT_TRUE(c.after(table));
    } else {
        // Nothing is half-applied.
        EXPECT_EQ(result.applied, 0);
        EXPECT_TRUE(model->Encode() == original);
    }
}

// Predicate for the refused cases, where the after check is never run.
bool Untouched(const HChannelParams&) {
    return true;
}

// Refusals start with the row number counted from 1, then the target's number text: EXP index 1 is
// 002, and USA indices 9 and 55 are 06 and 70. All refusals are gathered before anything is
// applied, so the valid first row of one_invalid_frequency is dropped too. Disabling EXP index 0
// is refused because it is the only enabled EXP channel in the default image. List words are
// reported in the table's column order, not the order of the pasted columns.
INSTANTIATE_TEST_SUITE_P(
    ChannelRules, ChannelRowsPasteTest,
    testing::Values(
        // Enabled first, so that the other values of a disabled channel may change.
        PasteCase{"exp_row_with_frequencies",
                  kGroupEXP,
                  {3},
                  std::string(kHeader) +
                      "12A\tpilot\t160.6500\t156.0500\tLow\t2\tSimplex\tSCAN\tYes\n",
                  {},
                  [](const HChannelParams& t) {
                      // A pasted name is stored in upper case, so "pilot" reads "PILOT", and EXP
                      // takes the number and both frequencies as given.
                      return t.GetNumberText(3) == "12A" && t.GetNameText(3) == "PILOT" &&
                             Value(t, 3, &HChannelRowIndex::rxFrequency) == 160650000 &&
                             Value(t, 3, &HChannelRowIndex::txFrequency) == 156050000 &&
                             t.GetPowerText(3) == "Low" && t.GetScrambleText(3) == "2" &&
                             t.GetScanText(3) == "SCAN" && t.IsUsed(3);
                  }},
        PasteCase{"header_names_some_columns_in_any_order",
                  kGroupUSA,
                  {9},
                  "tx power\tChannel Name\nLow\tALPHA\n",
                  {},
                  [](const HChannelParams& t) {
                      // Header names match regardless of case and order, and columns the header
                      // leaves out keep their values.
                      return t.GetPowerText(9) == "Low" && t.GetNameText(9) == "ALPHA";
                  }},
        PasteCase{"standard_group_keeps_numbers_and_frequencies",
                  kGroupUSA,
                  {9},
                  std::string(kHeader) +
                      "12A\tPILOT\t160.6500\t156.0500\tLow\toff\tSimplex\tSKIP\tYes\n",
                  {},
                  [](const HChannelParams& t) {
                      // USA ignores the number and frequency cells rather than refusing them,
                      // while the name is still taken.
                      return t.GetNumberText(9) != "12A" && t.GetNameText(9) == "PILOT" &&
                             Value(t, 9, &HChannelRowIndex::txFrequency) != 156050000;
                  }},
        PasteCase{"empty_cells_keep_but_an_empty_name_clears",
                  kGroupUSA,
                  {20},
                  "Channel Name\tTX Power\tScan Memory\n\t\t\n",
                  {},
                  [](const HChannelParams& t) {
                      // Empty power and scan cells leave channel 20's values, so power stays
                      // Normal from the default image, but an empty name cell clears the name.
                      return t.GetNameText(20).empty() && t.GetPowerText(20) == "Normal";
                  }},
        PasteCase{"one_invalid_frequency",
                  kGroupEXP,
                  {0, 1},
                  "Channel Name\tTX Freq\tCH Enable\nFIRST\t156.0500\tYes\nSECOND\t170.0000\tYes\n",
                  {"Row 2 (channel 002): TX Freq \"170.0000\" is refused: a frequency in MHz with "
                   "\".\" as the decimal point, 155.000 to 163.575."},
                  Untouched},
        PasteCase{"every_refused_row_is_named",
                  kGroupUSA,
                  {9, 55},
                  "Channel Name\tTX Power\nA!\tLow\nB\tLow\n",
                  {"Row 1 (channel 06): Channel Name \"A!\" is refused: at most 12 characters",
                   "Row 2 (channel 70): TX Power \"Low\" is refused: fixed on this channel."},
                  Untouched},
        PasteCase{"disabled_channel",
                  kGroupEXP,
                  {3},
                  "Channel Name\nHARBOUR\n",
                  {"Row 1 (channel 004): Channel Name \"HARBOUR\" is refused: the channel is not "
                   "used; paste CH Enable Yes to change it."},
                  Untouched},
        PasteCase{"no_enabled_channel_left",
                  kGroupEXP,
                  {0},
                  "CH Enable\nNo\n",
                  {"The rows leave no channel of this group enabled: a group keeps at least one "
                   "enabled channel."},
                  Untouched},
        PasteCase{"words_of_the_lists",
                  kGroupUSA,
                  {9},
                  "TX Power\tDuplex On/Off\tScan Memory\tScramble Code\nHigh\tOn\tYes\t4\n",
                  {"TX Power \"High\" is refused: Normal, Low, Power Up or TX INH.",
                   "Scramble Code \"4\" is refused: off, 0, 1, 2 or 3.",
                   "Duplex On/Off \"On\" is refused: Simplex or Duplex.",
                   "Scan Memory \"Yes\" is refused: SKIP or SCAN."},
                  Untouched},
        PasteCase{"row_without_header_needs_every_column",
                  kGroupUSA,
                  {9},
                  "10\tNAME\n",
                  {"Row 1 (channel 06): has 2 columns; 9 are needed, separated by tabs."},
                  Untouched},
        PasteCase{
            "unknown_header_column",
            kGroupUSA,
            {9},
            "Channel Name\tColour\nA\tred\n",
            {"The header line names the column \"Colour\", which is not one of Channel No., "},
            Untouched},
        PasteCase{"more_rows_than_channels",
                  kGroupUSA,
                  {9},
                  "Channel Name\nA\nB\n",
                  {"Row 2: there is no channel left to paste it into."},
                  Untouched}),
    [](const auto& info) { return std::string(info.param.name); });

// Copying every channel and pasting the text back onto the same channels applies all of them
// without a refusal, and the image encodes byte for byte as before, for both groups.
TEST(ChannelRowsCopyTest, ACopiedGroupPastesBackUnchanged) {
    const HImageBytes original = DefaultImage(HProductType::KH350S);
    const auto model = std::make_unique<HImageModel>(original);
    for (HChannelParams* table :
         {static_cast<HChannelParams*>(&model->usa), static_cast<HChannelParams*>(&model->exp)}) {
        std::vector<int> all(static_cast<std::size_t>(table->GetChannelCount()));
        std::iota(all.begin(), all.end(), 0);
        const std::string text = HChannelRowsText::Copy(*table, all);
        EXPECT_TRUE(text.starts_with(kHeader));
        const HChannelRowsText::Result result =
            HChannelRowsText::Paste(*table, HProductType::KH350S, all, text);
        EXPECT_TRUE(result.refused.empty()) << testing::PrintToString(result.refused);
        EXPECT_EQ(result.applied, table->GetChannelCount());
    }
    EXPECT_TRUE(model->Encode() == original);
}

// A copied block with disabled channels among it pastes onto other rows of
// its group, whichever of them are enabled: each target then shows what its
// source showed (numbers and frequencies stay a standard group's own).
TEST(ChannelRowsCopyTest, ABlockWithDisabledChannelsPastesOntoOtherRows) {
    const auto model = std::make_unique<HImageModel>(DefaultImage(HProductType::KH350S));
    for (HChannelParams* table :
         {static_cast<HChannelParams*>(&model->usa), static_cast<HChannelParams*>(&model->exp)}) {
        const HChannelRowIndex& rows = table->Layout().index;
        const std::vector<int> from{0, 1, 2, 3, 4};
        const std::vector<int> to{10, 11, 12, 13, 14};
        for (std::size_t k = 0; k < from.size(); ++k) {
            const int i = from[k];
            // Disabled sources at 1 and 3, onto an enabled and a disabled target.
            table->SetValue(i, rows.used, k % 2 == 0 ? 1 : 0);
            table->SetValue(to[k], rows.used, k == 3 ? 0 : 1);
            table->SetText(i, HChannelData::kNameText, "SOURCE " + std::to_string(k));
            for (int p = 0; p < rows.powerCount; ++p) {
                // Power cycles through 0, 1, 2 and scramble through 0 to 4 over k, so neighbouring
                // targets show different texts.
                table->SetValue(i, rows.firstPower + p, static_cast<int>(k % 3));
            }
            table->SetValue(i, rows.scramble, static_cast<int>(k % 5));
            table->SetValue(i, rows.duplex, 0);
            table->SetValue(to[k], rows.duplex, 0);
            table->SetValue(i, rows.scan, k % 2 == 0 ? 1 : 0);
            // TX steps by 25 kHz from 156.000 MHz and RX from 160.600 MHz, which gives each source
            // distinct frequencies.
            table->SetValue(i, rows.txFrequency, 156'000'000 + static_cast<int>(k) * 25'000);
            table->SetValue(i, rows.rxFrequency, 160'600'000 + static_cast<int>(k) * 25'000);
        }
        const std::string text = HChannelRowsText::Copy(*table, from);
        const HChannelRowsText::Result result =
            HChannelRowsText::Paste(*table, HProductType::KH350S, to, text);
        EXPECT_TRUE(result.refused.empty()) << testing::PrintToString(result.refused);
        EXPECT_EQ(result.applied, 5);
        const bool standard = table->GetGroupId() != kGroupEXP;
        for (int column = HChannelColumn::kNumber; column < HChannelColumn::kCount; ++column) {
            // For a standard group, own is true on the number and frequency columns, and that
            // stops the inner loop before its first comparison.
            const bool own =
                standard && (column == HChannelColumn::kNumber ||
                             column == HChannelColumn::kTxMHz || column == HChannelColumn::kRxMHz);
            for (std::size_t k = 0; k < from.size() && !own; ++k) {
                // The test compares displayed texts, so any used flag, power, scramble or scan
                // that differs between target and source fails here.
                EXPECT_EQ(HChannelColumn::Text(column, *table, to[k]),
                          HChannelColumn::Text(column, *table, from[k]))
                    << HChannelColumn::Name(column) << " of row " << k << ", group "
                    << table->GetGroupId();
            }
        }
    }
}

} // namespace
