/*
 * Tests the show command, which prints a data file as key-value lines that ShowListing parses back
 * for Value and Field lookups. A parameterised test creates a default file of each product type
 * with the new command. It then checks group, DSC, ATIS, SAME and common settings and per-channel
 * facts across the USA, INTL, CANADA, EXP and WX tables. Other tests check the order of key
 * sections and the row count of each table, and that group priorities are resolved against the
 * decoded channel tables. Unreadable files and bad arguments must give exit codes 1 and 2 with
 * their messages.
 */
#include "CliRun.h"
#include "FileTestUtil.h"
#include "ShowListing.h"
#include "TempDir.h"
#include "image/HFieldAccessor.h"
#include "params/HAvailableChannelParams.h"
#include "params/HChannelLayout.h"
#include "params/HDefaultImages.h"

#include <cstdio>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

using ::testing::HasSubstr;

namespace {

// The three groups that share the 81-row channel layout. The order here is the column order of
// Channel::power and Channel::used below.
const char* const kMainGroups[] = {"usa", "intl", "canada"};

// Writes the whole image under the given name in the temp folder and returns the full path for the
// command line.
std::string WriteImage(const TempDir& dir, const std::string& name, const HImageBytes& image) {
    const auto path = dir / name;
    WriteBytes(path, {image.begin(), image.end()});
    return path.string();
}

// Formats kilohertz as megahertz with three decimals, the way show prints frequencies; 156'050
// gives "156.050".
std::string Megahertz(int kHz) {
    char text[16];
    std::snprintf(text, sizeof text, "%.3f", kHz / 1000.0);
    return text;
}

class CliShowDefaults : public ::testing::TestWithParam<HProductType> {};

TEST_P(CliShowDefaults, ListsTheFactorySettings) {
    const HProductType productType = GetParam();
    TempDir dir;
    const std::string path = (dir / "default.L46").string();
    // The factory file is built through the CLI itself, so each run also exercises new for that
    // product type.
    ASSERT_EQ(CliRun({"new", "--type", productType == HProductType::KH250S ? "KH250S" : "KH350S",
                      "-o", path})
                  .code,
              0);
    const CliRun run({"show", path});
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(run.err, "");
    const ShowListing show(run.out);
    EXPECT_TRUE(show.wellFormed);

    EXPECT_EQ(show.Value("product.type"),
              productType == HProductType::KH250S ? "KH250S" : "KH350S");
    EXPECT_EQ(show.Value("product.number"), "0x0003");

    struct Setting {
        const char* key;
        const char* value;
    };
    const Setting settings[] = {
        {"group.usa.enable", "1"},
        {"group.intl.enable", "1"},
        {"group.canada.enable", "1"},
        {"group.exp.enable", "0"},
        {"group.wx.enable", "1"},
        {"group.usa.tx-tot", "1"},
        {"group.exp.tx-tot", "1"},
        {"group.canada.status-icon", "1"},
        {"group.exp.status-icon", "1"},
        {"group.current", "0"},
        {"group.current-channel", "20"},
        {"dsc.mmsi", "000000000"},
        {"dsc.entry-count", "0"},
        {"atis.usa", "0"},
        {"atis.intl", "0"},
        {"atis.canada", "0"},
        {"atis.exp", "0"},
        {"exp.used-count", "1"},
        {"wx.used-count", "10"},
        {"common.scan-resume", "1"},
        {"common.weather-alert-text", "\"ON\""},
    };
    // Streams the key with each failure, so a mismatch names the setting that differs.
    for (const Setting& s : settings) {
        EXPECT_EQ(show.Value(s.key), s.value) << s.key;
    }
    // SAME entries are keyed from 1 to 6, unlike channel rows, which are keyed from 0.
    for (int k = 1; k <= 6; ++k) {
        EXPECT_EQ(show.Value("same." + std::to_string(k)), "000000") << k;
    }
    // Each main group defaults to priority row 20, printed as channel "16". Its candidate list
    // begins with row 13 as "09" and row 20 as "16".
    for (const char* group : kMainGroups) {
        const std::string prefix = std::string("group.") + group;
        EXPECT_EQ(show.Value(prefix + ".priority"), "20") << group;
        EXPECT_EQ(show.Value(prefix + ".priority-text"), "\"16\"") << group;
        EXPECT_THAT(show.Value(prefix + ".candidates"),
                    ::testing::StartsWith("13=\"09\" 20=\"16\""));
    }

    // Channel plan facts, by table index, for USA, INTL and CANADA.
    struct Channel {
        // Table row as used in the key, not the printed channel number.
        int index;
        const char* number;
        int txKHz;
        // One entry per group, in kMainGroups order: USA, INTL, CANADA.
        const char* power[3];
        // Three characters, one per group in the same order, each '0' or '1'.
        const char* used;
    };
    const Channel channels[] = {
        {1, "01A", 156'050, {"Normal", "Normal", "Normal"}, "100"},
        {6, "04A", 156'200, {"Normal", "Normal", "Normal"}, "001"},
        {17, "13", 156'650, {"Power Up", "Normal", "Power Up"}, "111"},
        {19, "15", 156'750, {"TX INH", "Low", "Low"}, "111"},
        {20, "16", 156'800, {"Normal", "Normal", "Normal"}, "111"},
        {52, "67", 156'375, {"Power Up", "Normal", "Normal"}, "111"},
        {55, "70", 156'525, {"TX INH", "TX INH", "TX INH"}, "111"},
        {80, "88A", 157'425, {"Normal", "Normal", "Normal"}, "100"},
    };
    for (const Channel& c : channels) {
        for (int g = 0; g < 3; ++g) {
            const std::string key = std::string(kMainGroups[g]) + "." + std::to_string(c.index);
            EXPECT_EQ(show.Field(key, "number"), c.number) << key;
            EXPECT_EQ(show.Field(key, "tx"), Megahertz(c.txKHz)) << key;
            // Receive is 4600 kHz above transmit on every listed row. For row 17, 156.650
            // transmits and 161.250 receives.
            EXPECT_EQ(show.Field(key, "rx"), Megahertz(c.txKHz + 4600)) << key;
            EXPECT_EQ(show.Field(key, "power"), c.power[g]) << key;
            EXPECT_EQ(show.Field(key, "used"), std::string(1, c.used[g])) << key;
        }
    }
    // All 243 main-group rows default to scan skipped and scrambler off.
    for (const char* group : kMainGroups) {
        for (int i = 0; i < 81; ++i) {
            const std::string key = std::string(group) + "." + std::to_string(i);
            EXPECT_EQ(show.Field(key, "scan"), "SKIP") << key;
            EXPECT_EQ(show.Field(key, "scramble"), "off") << key;
        }
    }
    // EXP rows are numbered from "001" with three digits. Only the first is used, matching
    // exp.used-count 1, and all share a simplex 156.000 default.
    for (int i = 0; i < 40; ++i) {
        const std::string key = "exp." + std::to_string(i);
        char number[8];
        std::snprintf(number, sizeof number, "%03d", i + 1);
        EXPECT_EQ(show.Field(key, "number"), number) << key;
        EXPECT_EQ(show.Field(key, "used"), i == 0 ? "1" : "0") << key;
        EXPECT_EQ(show.Field(key, "tx"), "156.000") << key;
        EXPECT_EQ(show.Field(key, "duplex"), "Simplex") << key;
        EXPECT_EQ(show.Field(key, "scan"), "SKIP") << key;
    }
    // Each WX row transmits and receives on the same frequency, listed here in table order.
    const int weatherKHz[] = {162'550, 162'400, 162'475, 162'425, 162'450,
                              162'500, 162'525, 161'650, 161'775, 163'275};
    for (int i = 0; i < 10; ++i) {
        const std::string key = "wx." + std::to_string(i);
        EXPECT_EQ(show.Field(key, "used"), "1") << key;
        EXPECT_EQ(show.Field(key, "tx"), Megahertz(weatherKHz[i])) << key;
        EXPECT_EQ(show.Field(key, "rx"), Megahertz(weatherKHz[i])) << key;
        EXPECT_EQ(show.Field(key, "scan"), "SKIP") << key;
    }
}

INSTANTIATE_TEST_SUITE_P(BothProductTypes, CliShowDefaults,
                         ::testing::Values(HProductType::KH250S, HProductType::KH350S));

TEST(CliShow, KeysComeInTheDocumentedSectionOrder) {
    TempDir dir;
    const std::string path = WriteImage(dir, "a.L46", *HDefaultImages::Find(HProductType::KH350S));
    const CliRun run({"show", path});
    ASSERT_EQ(run.code, 0);
    const ShowListing show(run.out);
    ASSERT_TRUE(show.wellFormed);
    // The sections must come as contiguous runs in this order. A section that reappeared later
    // would add a second entry to seen and fail the comparison.
    const std::vector<std::string> order = {"product", "group", "flag", "common", "dsc", "atis",
                                            "same",    "usa",   "intl", "canada", "exp", "wx"};
    std::vector<std::string> seen;
    // Collapses consecutive keys of the same section, taken as the text before the first dot.
    for (const std::string& key : show.keys) {
        const std::string section = key.substr(0, key.find('.'));
        if (seen.empty() || seen.back() != section) {
            seen.push_back(section);
        }
    }
    EXPECT_EQ(seen, order);
    // One line per channel of every table.
    const std::pair<const char*, int> tables[] = {
        {"usa", 81}, {"intl", 81}, {"canada", 81}, {"exp", 40}, {"wx", 10}};
    // The key for count - 1 exists and the key for count does not, so each table's rows stop at
    // count - 1 when counted from 0.
    for (const auto& [table, count] : tables) {
        EXPECT_EQ(show.values.count(std::string(table) + "." + std::to_string(count - 1)), 1u);
        EXPECT_EQ(show.values.count(std::string(table) + "." + std::to_string(count)), 0u);
    }
}

// The group settings check their priority channels against the channel
// tables, so the tables must be decoded first: a priority on a used EXP
// channel keeps its reference and shows that channel's number.
TEST(CliShow, PriorityChannelsAreCheckedAgainstTheDecodedTables) {
    TempDir dir;
    const auto priorityRows = HAvailableChannelParams::Rows();
    const HChannelLayout& exp = HChannelLayout::EXP();

    HImageBytes image = *HDefaultImages::Find(HProductType::KH250S);
    // Writes raw priority values straight into the image through the field accessor, with no model
    // in between, so show alone must interpret them.
    HFieldAccessor groups(priorityRows.data(), static_cast<int>(priorityRows.size()), image.data());
    groups.WriteValue(HAvailableChannelParams::kUSAPriority, 85);    // EXP channel 4
    // 90 points at an EXP channel left unused, so show reports it as 255 and "OFF" instead of
    // keeping it.
    groups.WriteValue(HAvailableChannelParams::kINTLPriority, 90);   // EXP channel 9, unused
    groups.WriteValue(HAvailableChannelParams::kCANADAPriority, 19); // channel 15
    // Marking EXP channel 4 used is what lets USA's priority 85 keep its reference. It also raises
    // exp.used-count from 1 to 2.
    exp.Write(image, 4, exp.index.used, 1);

    const CliRun run({"show", WriteImage(dir, "p.L46", image)});
    ASSERT_EQ(run.code, 0) << run.err;
    const ShowListing show(run.out);
    // The USA priority keeps 85 but prints the EXP number "005", since the tables were decoded
    // before the group settings.
    EXPECT_EQ(show.Value("group.usa.priority"), "85");
    EXPECT_EQ(show.Value("group.usa.priority-text"), "\"005\"");
    EXPECT_EQ(show.Value("group.intl.priority"), "255");
    EXPECT_EQ(show.Value("group.intl.priority-text"), "\"OFF\"");
    EXPECT_EQ(show.Value("group.canada.priority"), "19");
    EXPECT_EQ(show.Value("group.canada.priority-text"), "\"15\"");
    EXPECT_EQ(show.Value("exp.used-count"), "2");
}

TEST(CliShow, RefusesFilesThatAreNotDataFiles) {
    TempDir dir;
    // Both one byte short and one byte over kImageSize are refused, so only the exact size passes.
    WriteBytes(dir / "short.L46", std::vector<std::uint8_t>(kImageSize - 1, 0));
    WriteBytes(dir / "long.L46", std::vector<std::uint8_t>(kImageSize + 1, 0));
    const std::string missing = (dir / "missing.L46").string();
    struct Case {
        std::string path;
        std::string message;
    };
    // The folder itself is also given as a file; only "Problem opening file" is required for it.
    const Case cases[] = {
        {(dir / "short.L46").string(), "The File's format is invalid or not Supported"},
        {(dir / "long.L46").string(), "The File's format is invalid or not Supported"},
        {missing, "Problem opening file\nFile Name = " + missing},
        {dir.Path().string(), "Problem opening file"},
    };
    for (const Case& c : cases) {
        const CliRun run({"show", c.path});
        EXPECT_EQ(run.code, 1) << c.path;
        EXPECT_THAT(run.err, HasSubstr(c.message)) << c.path;
        // A refused file prints nothing on standard output.
        EXPECT_EQ(run.out, "") << c.path;
    }
}

// Wrong argument counts and unknown options exit with 2 and print usage on the error stream only;
// --help prints it on standard output and exits 0.
TEST(CliShow, UsageErrors) {
    for (const auto& args : std::vector<std::vector<std::string>>{
             {"show"}, {"show", "a.L46", "b.L46"}, {"show", "--all"}}) {
        const CliRun run(args);
        EXPECT_EQ(run.code, 2);
        EXPECT_THAT(run.err, HasSubstr("Usage: pl46 show FILE"));
        EXPECT_EQ(run.out, "");
    }
    const CliRun help({"show", "--help"});
    EXPECT_EQ(help.code, 0);
    EXPECT_THAT(help.out, HasSubstr("Usage: pl46 show FILE"));
}

} // namespace
