#include "exchange/HImageDiff.h"

#include "ExchangeFixture.h"
#include "exchange/HSettingWriter.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace {

TEST(ImageDiffTest, SameImagesHaveNoDifferences) {
    const HImageBytes image = DefaultImage(KH350S);
    EXPECT_TRUE(HImageDiff::Lines(image, image).empty());
    EXPECT_TRUE(HImageDiff::Blocks(image, image, 128).empty());
}

TEST(ImageDiffTest, OneLinePerChangedSettingInKeyOrder) {
    const HImageBytes before = DefaultImage(KH350S);
    HImageBytes after = before;
    std::vector<std::string> problems;
    ASSERT_TRUE(HSettingWriter::Apply({"same.2=123456", "dsc.mmsi=366123456"}, after, problems));
    const std::vector<std::string> expected = {"dsc.mmsi: 000000000 -> 366123456",
                                               "same.2: 000000 -> 123456"};
    EXPECT_EQ(HImageDiff::Lines(before, after), expected);
}

TEST(ImageDiffTest, ProductTypesDifferInTypeAndTheSettingsThatFollow) {
    const std::vector<std::string> lines =
        HImageDiff::Lines(DefaultImage(KH250S), DefaultImage(KH350S));
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0], "product.type: KH250S -> KH350S");
}

struct BlockCase {
    const char* name;
    std::vector<int> changedBytes;
    std::vector<int> blocks;

    friend void PrintTo(const BlockCase& c, std::ostream* os) { *os << c.name; }
};

class ImageDiffBlockTest : public testing::TestWithParam<BlockCase> {};

TEST_P(ImageDiffBlockTest, NamesTheBlocksThatHoldChangedBytes) {
    const HImageBytes a = DefaultImage(KH250S);
    HImageBytes b = a;
    for (const int at : GetParam().changedBytes) {
        b[static_cast<std::size_t>(at)] ^= 0x01;
    }
    EXPECT_EQ(HImageDiff::Blocks(a, b, 128), GetParam().blocks);
}

INSTANTIATE_TEST_SUITE_P(Edges, ImageDiffBlockTest,
                         testing::Values(BlockCase{"first_byte", {0}, {0}},
                                         BlockCase{"block_edges", {127, 128}, {0, 1}},
                                         BlockCase{"last_byte", {kImageSize - 1}, {103}},
                                         BlockCase{"two_in_one_block", {200, 201}, {1}}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
