/*
 * Tests the edit rules HChannelRules applies to one channel of a decoded built-in image: which
 * fields a group, channel and product type let change, how the setters apply or refuse a value,
 * the message for each refusal, and the notes for stored values that no editor offers. Each test
 * builds a new HImageModel for a product type and picks its USA, EXP or WX table. Where needed it
 * first writes raw rows with SetValue, and only then constructs HChannelRules over one channel, so
 * the rules see those rows. Setter cases then read the table back, to show what a call applied and
 * that a refusal left the channel unchanged.
 */
#include "params/HChannelRules.h"

#include "params/HDefaultImages.h"
#include "params/HImageModel.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>

namespace {

using Field = HChannelRules::Field;
using Refusal = HChannelRules::Refusal;

// The built-in image of a product type, decoded.
std::unique_ptr<HImageModel> Model(int productType) {
    // Each call constructs a new model, so no test sees another test's edits. The result of Find
    // is dereferenced as it is, so every product type used here must have a built-in image.
    return std::make_unique<HImageModel>(*HDefaultImages::Find(productType));
}

// Any group id other than kGroupUSA and kGroupEXP falls to the weather table, kGroupWX included.
HChannelParams& Table(HImageModel& model, int groupId) {
    switch (groupId) {
    case kGroupUSA:
        return model.usa;
    case kGroupEXP:
        return model.exp;
    default:
        return model.wx;
    }
}

// One row of the Check table: the channel to look at (product, group, index), the used value
// written before the rules are made, the field asked about and the refusal Check must return.
struct CheckCase {
    const char* name;
    int productType;
    int groupId;
    int index;
    bool used;
    Field field;
    Refusal expected;

    // Lets gtest print the case name instead of a dump of the struct's bytes.
    friend void PrintTo(const CheckCase& c, std::ostream* os) { *os << c.name; }
};

class ChannelRulesCheckTest : public testing::TestWithParam<CheckCase> {};

TEST_P(ChannelRulesCheckTest, SaysWhetherAFieldMayChange) {
    const CheckCase& c = GetParam();
    const auto model = Model(c.productType);
    HChannelParams& table = Table(*model, c.groupId);
    // Every case writes the used row, also the true ones, so the outcome never depends on whether
    // the default image has that channel enabled; the false cases reach the NotUsed refusal this
    // way.
    table.SetValue(c.index, table.Layout().index.used, c.used ? 1 : 0);
    // The product type is passed on its own; the KH250S cases show it alone decides NoScrambler,
    // in both USA and EXP.
    const HChannelRules rules(*table.GetChannel(c.index), c.productType);
    EXPECT_EQ(rules.Check(c.field), c.expected);
    // CanEdit must agree with Check: true exactly when the refusal is None.
    EXPECT_EQ(rules.CanEdit(c.field), c.expected == Refusal::None);
}

// Index 20 holds channel 16 and index 55 channel 70 of the marine plan.
INSTANTIATE_TEST_SUITE_P(
    PageRules, ChannelRulesCheckTest,
    testing::Values(
        CheckCase{"standard_number", KH350S, kGroupUSA, 9, true, Field::Number,
                  Refusal::FixedInGroup},
        CheckCase{"standard_rx", KH350S, kGroupUSA, 9, true, Field::RxFrequency,
                  Refusal::FixedInGroup},
        CheckCase{"exp_number", KH350S, kGroupEXP, 0, true, Field::Number, Refusal::None},
        CheckCase{"exp_tx", KH350S, kGroupEXP, 0, true, Field::TxFrequency, Refusal::None},
        CheckCase{"power_of_70", KH350S, kGroupUSA, 55, true, Field::Power,
                  Refusal::FixedOnChannel},
        CheckCase{"duplex_of_70", KH350S, kGroupUSA, 55, true, Field::Duplex,
                  Refusal::NotPermitted},
        CheckCase{"scramble_of_70", KH350S, kGroupUSA, 55, true, Field::Scramble,
                  Refusal::FixedOnChannel},
        CheckCase{"scramble_of_16", KH350S, kGroupUSA, 20, true, Field::Scramble,
                  Refusal::FixedOnChannel},
        CheckCase{"power_of_16", KH350S, kGroupUSA, 20, true, Field::Power, Refusal::None},
        CheckCase{"exp_scramble_at_20", KH350S, kGroupEXP, 20, true, Field::Scramble,
                  Refusal::None},
        CheckCase{"scramble_kh250s", KH250S, kGroupUSA, 9, true, Field::Scramble,
                  Refusal::NoScrambler},
        CheckCase{"scramble_kh250s_exp", KH250S, kGroupEXP, 0, true, Field::Scramble,
                  Refusal::NoScrambler},
        CheckCase{"duplex_permitted", KH350S, kGroupUSA, 9, true, Field::Duplex, Refusal::None},
        CheckCase{"duplex_not_permitted", KH350S, kGroupUSA, 1, true, Field::Duplex,
                  Refusal::NotPermitted},
        CheckCase{"weather_name", KH350S, kGroupWX, 0, true, Field::Name, Refusal::NotInGroup},
        CheckCase{"weather_power", KH350S, kGroupWX, 0, true, Field::Power,
                  Refusal::FixedOnChannel},
        CheckCase{"weather_scan", KH350S, kGroupWX, 0, true, Field::Scan, Refusal::None},
        CheckCase{"disabled_name", KH350S, kGroupEXP, 3, false, Field::Name, Refusal::NotUsed},
        CheckCase{"disabled_scan", KH350S, kGroupUSA, 9, false, Field::Scan, Refusal::NotUsed},
        CheckCase{"disabled_enable", KH350S, kGroupUSA, 9, false, Field::Enable, Refusal::None}),
    [](const auto& info) { return std::string(info.param.name); });

// One setter case: the call to make, the refusal it must return, and a check run on the table
// afterwards. A check that always returns true means only the returned refusal is tested.
struct SetCase {
    const char* name;
    int groupId;
    int index;
    // Gets the rules and the channel's transmit frequency.
    std::function<Refusal(HChannelRules&, int)> set;
    Refusal expected;
    // Whether the channel is as expected afterwards.
    std::function<bool(const HChannelParams&, int)> after;

    friend void PrintTo(const SetCase& c, std::ostream* os) { *os << c.name; }
};

// Reads the raw stored value of the transmit row, in the units the setters take, so 156812400 on
// the EXP channel reads back as 156800000 once cut to the grid.
int Tx(const HChannelParams& t, int i) {
    return t.GetValue(i, t.Layout().index.txFrequency);
}

// A channel read from a radio may hold different codes in its power rows; a
// choice reaches every one of them, also when it equals the first.
TEST(ChannelRulesPower, AChoiceReachesEveryCodeOfAMixedChannel) {
    const auto model = Model(KH350S);
    HChannelParams& table = model->exp;
    const HChannelRowIndex& rows = table.Layout().index;
    // With a single power row there is no mixed channel to build, so the test stops here rather
    // than pass trivially.
    ASSERT_GT(rows.powerCount, 1);
    for (int k = 0; k < rows.powerCount; ++k) {
        // Row 0 gets code 0 and every later row code 2, so the choice 0 already equals the first
        // row; a setter that compared only with the first row and returned early would leave the
        // others at 2.
        table.SetValue(0, rows.firstPower + k, k == 0 ? 0 : 2);
    }
    // Built after the rows are mixed, so the rules start from the mixed channel.
    HChannelRules rules(*table.GetChannel(0), KH350S);
    EXPECT_EQ(rules.SetPower(0), Refusal::None);
    for (int k = 0; k < rows.powerCount; ++k) {
        EXPECT_EQ(table.GetValue(0, rows.firstPower + k), 0) << "power row " << k;
    }
}

class ChannelRulesSetTest : public testing::TestWithParam<SetCase> {};

TEST_P(ChannelRulesSetTest, AppliesOrRefusesAndChangesNothing) {
    const SetCase& c = GetParam();
    const auto model = Model(KH350S);
    HChannelParams& table = Table(*model, c.groupId);
    // Every setter case runs on KH350S; only the group and index vary.
    HChannelRules rules(*table.GetChannel(c.index), KH350S);
    // Tx is read before the call, so a case such as standard_rx_with_duplex_offset can give RX as
    // the current TX plus 4.6 MHz.
    EXPECT_EQ(c.set(rules, Tx(table, c.index)), c.expected);
    // The check receives the table and index, not the rules, so it sees what actually reached the
    // table.
    EXPECT_TRUE(c.after(table, c.index));
}

INSTANTIATE_TEST_SUITE_P(
    PageRules, ChannelRulesSetTest,
    testing::Values(
        SetCase{"frequency_cut_to_grid", kGroupEXP, 0,
                [](HChannelRules& r, int) { return r.SetFrequency(Field::TxFrequency, 156812400); },
                Refusal::None,
                [](const HChannelParams& t, int i) { return Tx(t, i) == 156800000; }},
        SetCase{"frequency_above_band", kGroupEXP, 0,
                [](HChannelRules& r, int) { return r.SetFrequency(Field::TxFrequency, 170e6); },
                Refusal::Frequency,
                [](const HChannelParams& t, int i) { return Tx(t, i) == 156000000; }},
        SetCase{
            "standard_rx_with_duplex_offset", kGroupUSA, 9,
            [](HChannelRules& r, int tx) { return r.SetFrequency(Field::RxFrequency, tx + 4.6e6); },
            Refusal::None, [](const HChannelParams&, int) { return true; }},
        SetCase{"standard_rx_elsewhere", kGroupUSA, 9,
                [](HChannelRules& r, int) { return r.SetFrequency(Field::RxFrequency, 157e6); },
                Refusal::FollowsTransmit, [](const HChannelParams&, int) { return true; }},
        // A value the channel fixes may still be given as it is.
        SetCase{"fixed_power_unchanged", kGroupUSA, 55,
                [](HChannelRules& r, int) { return r.SetPower(3); }, Refusal::None,
                [](const HChannelParams& t, int i) { return t.GetPowerText(i) == "TX INH"; }},
        SetCase{"fixed_power_changed", kGroupUSA, 55,
                [](HChannelRules& r, int) { return r.SetPower(1); }, Refusal::FixedOnChannel,
                [](const HChannelParams& t, int i) { return t.GetPowerText(i) == "TX INH"; }},
        SetCase{"exp_power_to_all_codes", kGroupEXP, 0,
                [](HChannelRules& r, int) { return r.SetPower(2); }, Refusal::None,
                [](const HChannelParams& t, int i) {
                    const HChannelRowIndex& rows = t.Layout().index;
                    // Only the first and the last power row are compared; the mixed-channel test
                    // above walks every row.
                    return t.GetValue(i, rows.firstPower) == 2 &&
                           t.GetValue(i, rows.firstPower + rows.powerCount - 1) == 2;
                }},
        SetCase{"name_upper_without_trailing_blanks", kGroupUSA, 9,
                [](HChannelRules& r, int) { return r.SetName("pier 4  "); }, Refusal::None,
                [](const HChannelParams& t, int i) { return t.GetNameText(i) == "PIER 4"; }},
        SetCase{"name_character", kGroupUSA, 9,
                [](HChannelRules& r, int) { return r.SetName("PIER!"); }, Refusal::NameText,
                [](const HChannelParams& t, int i) { return t.GetNameText(i) != "PIER!"; }},
        SetCase{"number_too_long", kGroupEXP, 0,
                [](HChannelRules& r, int) { return r.SetNumber("1234"); }, Refusal::NumberText,
                [](const HChannelParams& t, int i) { return t.GetNumberText(i) == "001"; }},
        SetCase{"scan_of_disabled_channel", kGroupEXP, 3,
                [](HChannelRules& r, int) { return r.SetScan(true); }, Refusal::NotUsed,
                [](const HChannelParams& t, int i) { return t.GetScanText(i) == "SKIP"; }},
        SetCase{"disabling_clears_scan", kGroupUSA, 9,
                [](HChannelRules& r, int) {
                    // Scan is switched on first so that disabling has something to clear; only
                    // SetUsed's refusal is returned and compared.
                    r.SetScan(true);
                    return r.SetUsed(false);
                },
                Refusal::None,
                [](const HChannelParams& t, int i) {
                    // After disabling, the channel reads as unused and its scan as SKIP.
                    return !t.IsUsed(i) && t.GetScanText(i) == "SKIP";
                }},
        // EXP starts with channel 0 as its only enabled one.
        SetCase{"last_enabled_channel", kGroupEXP, 0,
                [](HChannelRules& r, int) {
                    // Same two calls as the case above, but here SetUsed(false) is refused with
                    // LastUsed.
                    r.SetScan(true);
                    return r.SetUsed(false);
                },
                Refusal::LastUsed,
                [](const HChannelParams& t, int i) {
                    // The scan switched on before the refusal stays SCAN: the refused SetUsed
                    // changes neither used nor scan.
                    return t.IsUsed(i) && t.GetScanText(i) == "SCAN";
                }}),
    [](const auto& info) { return std::string(info.param.name); });

// Text takes the field as well as the refusal, and the NotInGroup message for Scramble names the
// scramble code; None gives an empty string.
TEST(ChannelRulesTextTest, EachRefusalNamesItsRule) {
    EXPECT_EQ(HChannelRules::Text(Refusal::None, Field::Name), "");
    EXPECT_EQ(HChannelRules::Text(Refusal::NameText, Field::Name),
              "at most 12 characters: letters, digits, space and % * + - / < > [ ] _");
    EXPECT_EQ(HChannelRules::Text(Refusal::NotInGroup, Field::Scramble),
              "weather channels have no scramble code");
    EXPECT_EQ(HChannelRules::Text(Refusal::Frequency, Field::TxFrequency),
              "a frequency in MHz with \".\" as the decimal point, 155.000 to 163.575");
}

// Values an image read from a radio may hold, which no editor offers; the
// edges of what the editors offer get no note.
struct RangeCase {
    // Names the case in failure messages, since this test loops instead of being parameterised.
    const char* name;
    int groupId;
    Field field;
    // Raw value written straight into the row, past any setter, as if read from a radio.
    int value;
    // The note RangeNote must return; an empty string means no note.
    const char* note;
};

TEST(ChannelRulesRangeTest, NotesValuesNoEditorOffers) {
    const RangeCase cases[] = {
        {"tx_below_band", kGroupEXP, Field::TxFrequency, 3'256'000,
         "3.256 MHz is outside the band, 155.000 to 163.575 MHz"},
        {"tx_at_band_bottom", kGroupEXP, Field::TxFrequency, 155'000'000, ""},
        {"rx_above_band", kGroupEXP, Field::RxFrequency, 163'600'000,
         "163.600 MHz is outside the band, 155.000 to 163.575 MHz"},
        {"rx_at_band_top", kGroupEXP, Field::RxFrequency, 163'575'000, ""},
        {"standard_rx_follows_tx", kGroupUSA, Field::TxFrequency, 3'256'000,
         "3.256 MHz is outside the band, 155.000 to 163.575 MHz"},
        {"scramble_13", kGroupUSA, Field::Scramble, 13,
         "scramble value 13 is none of OFF and the codes 0 to 3"},
        {"scramble_code_3", kGroupUSA, Field::Scramble, 4, ""},
        {"power_7", kGroupEXP, Field::Power, 7,
         "power code 7 is none of Normal, Low, Power Up and TX INH"},
        {"power_tx_inh", kGroupEXP, Field::Power, 3, ""},
        {"weather_has_no_scramble", kGroupWX, Field::Scramble, 13, ""},
    };
    for (const RangeCase& c : cases) {
        // A new model for each case, so a value written by one case never reaches the next.
        const auto model = Model(KH350S);
        HChannelParams& table = Table(*model, c.groupId);
        const HChannelRowIndex& rows = table.Layout().index;
        // Power writes only the first power row; every field not named here, Scramble in these
        // cases, writes the scramble row.
        const int row = c.field == Field::TxFrequency   ? rows.txFrequency
                        : c.field == Field::RxFrequency ? rows.rxFrequency
                        : c.field == Field::Power       ? rows.firstPower
                                                        : rows.scramble;
        // Always channel 1 of the chosen group, and before the rules are constructed.
        table.SetValue(1, row, c.value);
        const HChannelRules rules(*table.GetChannel(1), KH350S);
        EXPECT_EQ(rules.RangeNote(c.field), c.note) << c.name;
        // In standard_rx_follows_tx only TX is set to 3.256 MHz, yet RX must get a note too,
        // because the RX shown for a standard channel follows TX.
        if (c.groupId == kGroupUSA && c.field == Field::TxFrequency) {
            // The standard RX shown follows TX, whatever the RX row holds.
            EXPECT_NE(rules.RangeNote(Field::RxFrequency), "") << c.name;
        }
    }
}

} // namespace
