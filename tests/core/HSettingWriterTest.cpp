/*
 * Tests HSettingWriter::Apply, which takes KEY=VALUE lines, checks each one against its key's rule
 * and the product type, and writes them into the image only if every one is accepted. Refusals are
 * collected as messages that name the key. Accepted cases are read back through ShowValue, and
 * refused cases must leave the image unchanged. A last test checks HSettingTable: a key is
 * settable exactly when it has a rule.
 */
#include "exchange/HSettingWriter.h"

#include "ExchangeFixture.h"
#include "exchange/HSettingTable.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace {

using testing::HasSubstr;

// Each problem goes on its own line, so a failing assertion prints all of them.
std::string Join(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += line + "\n";
    }
    return text;
}

struct SetCase {
    const char* name;
    std::vector<std::string> assignments;
    std::string key;
    std::string value; // the key's show value afterwards

    // Lets gtest show a case by its name instead of dumping its fields.
    friend void PrintTo(const SetCase& c, std::ostream* os) { *os << c.name; }
};

class SettingWriterTest : public testing::TestWithParam<SetCase> {};

// Assignments apply left to right, so a later value for the same key wins. Checks such as "one
// main group stays on" also see earlier assignments in the same call, which is why two groups off
// is accepted here while three is refused below.
TEST_P(SettingWriterTest, SetsTheKeyAsItsPageWould) {
    const SetCase& c = GetParam();
    // Every accepted case starts from a default KH350S image, since a KH250S file refuses the DSC
    // and SAME keys.
    HImageBytes image = DefaultImage(HProductType::KH350S);
    std::vector<std::string> problems;
    ASSERT_TRUE(HSettingWriter::Apply(c.assignments, image, problems)) << Join(problems);
    // Some settings are read back through a "-text" key, whose shown value is the quoted text,
    // e.g. scan-resume 3 reads "\"3 secs\"" and priority 255 reads "\"OFF\"".
    EXPECT_EQ(ShowValue(image, c.key), c.value);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, SettingWriterTest,
    testing::Values(
        SetCase{"mmsi", {"dsc.mmsi=366123456"}, "dsc.mmsi", "366123456"},
        SetCase{"atis_code", {"atis.code=9123456789"}, "atis.code", "9123456789"},
        SetCase{"same_code", {"same.6=024031"}, "same.6", "024031"},
        SetCase{"atis_usable", {"atis.canada=1"}, "atis.canada", "1"},
        SetCase{"scan_resume", {"common.scan-resume=3"}, "common.scan-resume-text", "\"3 secs\""},
        SetCase{
            "weather_alert", {"common.weather-alert=0"}, "common.weather-alert-text", "\"OFF\""},
        SetCase{"tx_tot", {"group.intl.tx-tot=0"}, "group.intl.tx-tot", "0"},
        SetCase{"status_icon", {"group.exp.status-icon=0"}, "group.exp.status-icon", "0"},
        SetCase{"priority_channel", {"group.usa.priority=13"}, "group.usa.priority-text", "\"09\""},
        SetCase{
            "priority_on_exp", {"group.intl.priority=81"}, "group.intl.priority-text", "\"001\""},
        SetCase{"priority_none",
                {"group.canada.priority=255"},
                "group.canada.priority-text",
                "\"OFF\""},
        SetCase{"group_off", {"group.canada.enable=0"}, "group.canada.enable", "0"},
        SetCase{"exp_on", {"group.exp.enable=1"}, "group.exp.enable", "1"},
        // Switching weather off drops the weather group, as the group page stores it.
        SetCase{"wx_off_drops_weather_group", {"group.wx.enable=0"}, "flag.weather-group", "0"},
        SetCase{"entry_count_cleared", {"dsc.entry-count=0"}, "dsc.entry-count", "0"},
        // Left to right: a later assignment of the same key wins.
        SetCase{"last_wins", {"same.1=111111", "same.1=222222"}, "same.1", "222222"},
        // Two main groups off in one go, as long as one stays on.
        SetCase{"two_groups_off",
                {"group.usa.enable=0", "group.intl.enable=0"},
                "group.canada.enable",
                "1"}),
    [](const auto& info) { return std::string(info.param.name); });

struct RefusedCase {
    const char* name;
    std::vector<std::string> assignments;
    std::vector<std::string> messages;
    // Defaults to KH350S; only the KH250S cases set it.
    HProductType productType = HProductType::KH350S;

    friend void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.name; }
};

class SettingWriterRefusedTest : public testing::TestWithParam<RefusedCase> {};

// In last_main_group only the third assignment is named, since it alone would leave no main group
// enabled. In every_problem the valid same.1 is not reported, and number_with_blank shows that
// values are not trimmed.
TEST_P(SettingWriterRefusedTest, NamesTheKeyAndTheRuleAndWritesNothing) {
    const RefusedCase& c = GetParam();
    const HImageBytes original = DefaultImage(c.productType);
    HImageBytes image = original;
    std::vector<std::string> problems;
    // Apply returns false when any assignment is refused.
    EXPECT_FALSE(HSettingWriter::Apply(c.assignments, image, problems));
    // There is one message per refused assignment, in assignment order; accepted assignments add
    // none.
    ASSERT_EQ(problems.size(), c.messages.size()) << Join(problems);
    for (std::size_t k = 0; k < problems.size(); ++k) {
        EXPECT_THAT(problems[k], HasSubstr(c.messages[k]));
    }
    // Refusal is all or nothing: even valid assignments in the same call leave no trace in the
    // image.
    EXPECT_TRUE(image == original);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, SettingWriterRefusedTest,
    testing::Values(
        RefusedCase{"short_mmsi",
                    {"dsc.mmsi=36612345"},
                    {"dsc.mmsi: \"36612345\" is refused: the value must be exactly 9 digits 0-9"}},
        RefusedCase{"long_mmsi", {"dsc.mmsi=3661234567"}, {"exactly 9 digits"}},
        RefusedCase{"mmsi_letters", {"dsc.mmsi=36612345X"}, {"exactly 9 digits"}},
        RefusedCase{"short_atis", {"atis.code=912345678"}, {"atis.code: \"912345678\""}},
        RefusedCase{"same_with_dot", {"same.3=12.456"}, {"exactly 6 digits"}},
        RefusedCase{"flag_two",
                    {"atis.usa=2"},
                    {"atis.usa: \"2\" is refused: the value must "
                     "be 0 or 1"}},
        RefusedCase{"scan_resume_range", {"common.scan-resume=4"}, {"0 (OFF) to 3 seconds"}},
        RefusedCase{"number_with_blank", {"common.scan-resume= 1"}, {"0 (OFF) to 3 seconds"}},
        RefusedCase{"entry_count", {"dsc.entry-count=1"}, {"0 only"}},
        RefusedCase{"priority_unused_channel",
                    {"group.usa.priority=0"},
                    {"group.usa.priority: \"0\" is refused: the value must be 255 (none), a "
                     "used channel"}},
        RefusedCase{"priority_unused_exp", {"group.usa.priority=82"}, {"a used channel"}},
        RefusedCase{"last_main_group",
                    {"group.usa.enable=0", "group.intl.enable=0", "group.canada.enable=0"},
                    {"group.canada.enable: \"0\" is refused: the value must be 0 or 1, and one "
                     "of USA, INTL and CANADA stays enabled"}},
        RefusedCase{"unknown_key",
                    {"dsc.mmsis=366123456"},
                    {"dsc.mmsis: no such setting; 'pl46 show' lists the keys"}},
        RefusedCase{"read_only", {"product.type=KH250S"}, {"product.type: read-only"}},
        RefusedCase{"channel_line", {"usa.20=x"}, {"usa.20: read-only"}},
        RefusedCase{"not_an_assignment", {"dsc.mmsi"}, {"\"dsc.mmsi\" is not KEY=VALUE"}},
        // The KH250S pages take no DSC or SAME input; neither does its file.
        RefusedCase{"kh250s_mmsi",
                    {"dsc.mmsi=366123456"},
                    {"dsc.mmsi: the file is for a KH250S, which has no DSC; only a KH350S file "
                     "takes this setting"},
                    HProductType::KH250S},
        RefusedCase{"kh250s_entry_count",
                    {"dsc.entry-count=0"},
                    {"which has no DSC"},
                    HProductType::KH250S},
        RefusedCase{"kh250s_same",
                    {"atis.code=9123456789", "same.1=012345"},
                    {"same.1: the file is for a KH250S, which has no SAME weather alerts"},
                    HProductType::KH250S},
        // Every refused assignment is named; the good one is not written either.
        RefusedCase{"every_problem",
                    {"same.1=123456", "same.2=1", "atis.exp=x"},
                    {"same.2:", "atis.exp:"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Besides the rule check, Find must return nullptr for an unknown key, and atis.checksum must be
// listed but not settable.
TEST(SettingTableTest, SettableKeysHaveARuleAndReadOnlyKeysNone) {
    int settable = 0;
    for (const HSettingKey& key : HSettingTable::Keys()) {
        EXPECT_EQ(key.IsSettable(), !key.rule.empty()) << key.key;
        settable += key.IsSettable() ? 1 : 0;
    }
    EXPECT_NE(HSettingTable::Find("dsc.mmsi"), nullptr);
    EXPECT_TRUE(HSettingTable::Find("dsc.mmsi")->IsSettable());
    EXPECT_FALSE(HSettingTable::Find("atis.checksum")->IsSettable());
    EXPECT_EQ(HSettingTable::Find("nothing.here"), nullptr);
}

} // namespace
