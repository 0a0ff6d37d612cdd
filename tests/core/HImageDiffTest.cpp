/*
 * Tests HImageDiff, which compares two images as text lines, as HSettingChange records and as
 * indices of fixed-size blocks, and HVerifyReport, which turns a failed read-back into a message.
 * Each case starts from DefaultImage and changes it through HSettingWriter::Apply, a channel
 * layout or raw byte flips, so it knows which settings and blocks should be reported. Lines come
 * out in key order, each as "key: old -> new".
 */
#include "exchange/HImageDiff.h"

#include "ExchangeFixture.h"
#include "exchange/HSettingWriter.h"
#include "exchange/HVerifyReport.h"
#include "params/HChannelLayout.h"

#include <functional>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace {

TEST(ImageDiffTest, SameImagesHaveNoDifferences) {
    const HImageBytes image = DefaultImage(HProductType::KH350S);
    EXPECT_TRUE(HImageDiff::Lines(image, image).empty());
    EXPECT_TRUE(HImageDiff::Blocks(image, image, 128).empty());
}

TEST(ImageDiffTest, OneLinePerChangedSettingInKeyOrder) {
    const HImageBytes before = DefaultImage(HProductType::KH350S);
    HImageBytes after = before;
    std::vector<std::string> problems;
    // They are applied as same.2 then dsc.mmsi, yet the lines come out sorted by key with dsc.mmsi
    // first.
    ASSERT_TRUE(HSettingWriter::Apply({"same.2=123456", "dsc.mmsi=366123456"}, after, problems));
    const std::vector<std::string> expected = {"dsc.mmsi: 000000000 -> 366123456",
                                               "same.2: 000000 -> 123456"};
    EXPECT_EQ(HImageDiff::Lines(before, after), expected);
}

TEST(ImageDiffTest, ProductTypesDifferInTypeAndTheSettingsThatFollow) {
    const std::vector<std::string> lines =
        HImageDiff::Lines(DefaultImage(HProductType::KH250S), DefaultImage(HProductType::KH350S));
    ASSERT_FALSE(lines.empty());
    // Only the first line is pinned; the lines after it depend on how the two products' default
    // settings differ.
    EXPECT_EQ(lines[0], "product.type: KH250S -> KH350S");
}

struct ChangeCase {
    const char* name;
    std::function<void(HImageBytes&)> edit;
    // The expected changes in order, each with its key, group, channel index, shown channel
    // number, setting name and old and new text; radio-wide settings have an empty group, and
    // group-wide ones have channel -1 and no number.
    std::vector<HSettingChange> expected;

    friend void PrintTo(const ChangeCase& c, std::ostream* os) { *os << c.name; }
};

class ImageDiffChangeTest : public testing::TestWithParam<ChangeCase> {};

// A fatal ASSERT here returns only from this helper, so a refused assignment fails the test but
// does not stop the caller.
void Assign(HImageBytes& image, const std::vector<std::string>& assignments) {
    std::vector<std::string> problems;
    ASSERT_TRUE(HSettingWriter::Apply(assignments, image, problems));
}

// Writes the name and then stores its length, so name and length field agree and the diff sees a
// single name change.
void SetName(HImageBytes& image, int group, int i, const std::string& name) {
    HChannelLayout::ForGroup(group)->WriteName(image, i, name);
    HChannelLayout::ForGroup(group)->Fill(
        image, i, HChannelLayout::ForGroup(group)->index.nameLength, static_cast<int>(name.size()));
}

TEST_P(ImageDiffChangeTest, NamesTheGroupChannelAndField) {
    const HImageBytes before = DefaultImage(HProductType::KH350S);
    HImageBytes after = before;
    GetParam().edit(after);
    const std::vector<HSettingChange> changes = HImageDiff::Changes(before, after);
    // On a count mismatch the full line list is printed to show what differed.
    ASSERT_EQ(changes.size(), GetParam().expected.size())
        << testing::PrintToString(HImageDiff::Lines(before, after));
    for (std::size_t k = 0; k < changes.size(); ++k) {
        const HSettingChange& got = changes[k];
        const HSettingChange& want = GetParam().expected[k];
        EXPECT_EQ(got.Line(), want.Line());
        EXPECT_EQ(got.group, want.group) << got.key;
        EXPECT_EQ(got.channel, want.channel) << got.key;
        EXPECT_EQ(got.channelNumber, want.channelNumber) << got.key;
        EXPECT_EQ(got.setting, want.setting) << got.key;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ImageDiffChangeTest,
    testing::Values(
        // A new name of another length is one change: the stored length follows it.
        ChangeCase{"channel_name",
                   [](HImageBytes& image) { SetName(image, kGroupUSA, 9, "HARBOUR"); },
                   {{"usa.9.name", "usa", 9, "06", "name", "\"SAFETY\"", "\"HARBOUR\""}}},
        // A stored length that disagrees with its name is a change of its own.
        ChangeCase{"name_length_alone",
                   [](HImageBytes& image) {
                       const HChannelLayout& layout = *HChannelLayout::ForGroup(kGroupUSA);
                       // Only the stored length changes, from the six letters of "SAFETY" to 3;
                       // the name bytes stay as they were.
                       layout.Fill(image, 9, layout.index.nameLength, 3);
                   },
                   {{"usa.9.name-length", "usa", 9, "06", "name-length", "6", "3"}}},
        ChangeCase{"two_fields_of_an_exp_channel",
                   [](HImageBytes& image) {
                       SetName(image, kGroupEXP, 0, "BRIDGE");
                       const HChannelLayout& layout = *HChannelLayout::ForGroup(kGroupEXP);
                       // One minus the stored value flips a 0/1 field, here turning SKIP into
                       // SCAN.
                       layout.Fill(image, 0, layout.index.scan,
                                   1 - layout.Read(image, 0, layout.index.scan));
                   },
                   {{"exp.0.name", "exp", 0, "001", "name", "\"\"", "\"BRIDGE\""},
                    {"exp.0.scan", "exp", 0, "001", "scan", "SKIP", "SCAN"}}},
        ChangeCase{"settings_of_a_group_and_of_the_radio",
                   [](HImageBytes& image) {
                       Assign(image, {"group.canada.tx-tot=0", "dsc.mmsi=366123456"});
                   },
                   {{"group.canada.tx-tot", "canada", -1, "", "tx-tot", "1", "0"},
                    {"dsc.mmsi", "", -1, "", "dsc.mmsi", "000000000", "366123456"}}}),
    [](const auto& info) { return std::string(info.param.name); });

// The bytes to flip and the block indices, in order, that Blocks must return at block size 128.
struct BlockCase {
    const char* name;
    std::vector<int> changedBytes;
    std::vector<int> blocks;

    friend void PrintTo(const BlockCase& c, std::ostream* os) { *os << c.name; }
};

class ImageDiffBlockTest : public testing::TestWithParam<BlockCase> {};

TEST_P(ImageDiffBlockTest, NamesTheBlocksThatHoldChangedBytes) {
    const HImageBytes a = DefaultImage(HProductType::KH250S);
    HImageBytes b = a;
    for (const int at : GetParam().changedBytes) {
        // Flipping the low bit makes sure each listed byte differs whatever it held.
        b[static_cast<std::size_t>(at)] ^= 0x01;
    }
    EXPECT_EQ(HImageDiff::Blocks(a, b, 128), GetParam().blocks);
}

// Bytes 127 and 128 sit on either side of the first block edge, 200 and 201 share block 1, which
// is listed once, and the last byte falls in block 103, the last of the image's 128-byte blocks.
INSTANTIATE_TEST_SUITE_P(Edges, ImageDiffBlockTest,
                         testing::Values(BlockCase{"first_byte", {0}, {0}},
                                         BlockCase{"block_edges", {127, 128}, {0, 1}},
                                         BlockCase{"last_byte", {kImageSize - 1}, {103}},
                                         BlockCase{"two_in_one_block", {200, 201}, {1}}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace

struct VerifyCase {
    const char* name;
    std::vector<std::string> assignments; // settings changed on the way back
    std::vector<int> flippedBytes;        // and bytes no setting names
    int blockSize;
    std::string expected; // the report up to the settings
    std::vector<std::string> settingLines;

    friend void PrintTo(const VerifyCase& c, std::ostream* os) { *os << c.name; }
};

class VerifyReportTest : public testing::TestWithParam<VerifyCase> {};

TEST_P(VerifyReportTest, NamesTheBlocksAndTheSettingsThatCameBackDifferent) {
    const VerifyCase& c = GetParam();
    // A KH350S, whose DSC and SAME settings the writer changes.
    const HImageBytes written = DefaultImage(HProductType::KH350S);
    HImageBytes readBack = written;
    std::vector<std::string> problems;
    ASSERT_TRUE(HSettingWriter::Apply(c.assignments, readBack, problems));
    for (const int at : c.flippedBytes) {
        // XOR with 0x40 changes each listed byte whatever it held.
        readBack[static_cast<std::size_t>(at)] ^= 0x40;
    }
    // Byte 40*128+5 = 5125 is byte 5 of block 40 and belongs to no setting, so that case names the
    // block but no setting; with block size 0 no block can be named, yet a changed image must
    // still fail.
    const std::string report = HVerifyReport::Failure(written, readBack, c.blockSize);
    // An empty expected report stands for an image read back unchanged, which must give no report
    // at all.
    if (c.expected.empty()) {
        EXPECT_EQ(report, "");
        return;
    }
    EXPECT_EQ(report.substr(0, c.expected.size()), c.expected) << report;
    for (const std::string& line : c.settingLines) {
        // Each changed setting is expected as a line of its own, indented by two spaces.
        EXPECT_NE(report.find("\n  " + line + "\n"), std::string::npos) << report;
    }
    // Every failure report ends with the same advice.
    EXPECT_TRUE(report.ends_with("check the cable and the radio.")) << report;
}

// Block 40 holds no setting; the MMSI and the SAME codes lie in other blocks.
INSTANTIATE_TEST_SUITE_P(
    Cases, VerifyReportTest,
    testing::Values(VerifyCase{"same_image", {}, {}, 128, "", {}},
                    VerifyCase{
                        "unnamed_byte",
                        {},
                        {40 * 128 + 5},
                        128,
                        "Verify failed: the radio differs from what was written in block 40.\n"
                        "No setting reads differently",
                        {}},
                    VerifyCase{"settings",
                               {"dsc.mmsi=366123456", "same.6=654321"},
                               {},
                               128,
                               "Verify failed: the radio differs from what was written in blocks ",
                               {"dsc.mmsi: 000000000 -> 366123456", "same.6: 000000 -> 654321"}},
                    // A block size no transfer uses must not pass a changed radio.
                    VerifyCase{"no_block_size",
                               {},
                               {7},
                               0,
                               "Verify failed: the radio differs from what was written",
                               {}}),
    [](const auto& info) { return std::string(info.param.name); });
