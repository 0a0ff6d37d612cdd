/*
 * Checks the built-in default memory images for both product types byte by byte against an
 * independently written channel plan and fixed settings. ParsePlan turns the text table
 * kChannelPlan into PlanRow values. Byte, Word, Bit and Nibble read big-endian words, packed bit
 * areas and packed nibble areas straight from an image, so the checks never go through the
 * descriptor tables. The parameterized tests run once per product image, and one of them also
 * compares the channel-parameter classes' decoded text with the same plan. The last test checks
 * that the two images differ in a single byte, and that Find rejects unknown types and returns the
 * same pointer each time.
 */
#include "params/HDefaultImages.h"

#include "params/HCANADAChannelParams.h"
#include "params/HEXPChannelParams.h"
#include "params/HINTLChannelParams.h"
#include "params/HUSAChannelParams.h"
#include "params/HWXChannelParams.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

// The built-in images are checked byte by byte against the radio's memory map,
// decoded here independently of the descriptor tables.
namespace {

// index, number, TX MHz, used / power / duplex per group (USA INTL CANADA), duplex permitted.
constexpr const char* kChannelPlan = R"(
0    01   156.050 011 000 1 011
1    01A  156.050 100 000 0 000
2    02   156.100 011 000 1 011
3    03   156.150 011 000 1 011
4    03A  156.150 100 000 0 000
5    04   156.200 010 000 1 010
6    04A  156.200 001 000 0 000
7    05   156.250 010 000 1 010
8    05A  156.250 101 000 0 000
9    06   156.300 111 000 1 000
10   07   156.350 010 000 1 010
11   07A  156.350 101 000 0 000
12   08   156.400 111 000 1 000
13   09   156.450 111 000 1 000
14   10   156.500 111 000 1 000
15   11   156.550 111 000 1 000
16   12   156.600 111 000 1 000
17   13   156.650 111 202 1 000
18   14   156.700 111 000 1 000
19   15   156.750 111 311 1 000
20   16   156.800 111 000 1 000
21   17   156.850 111 111 1 000
22   18   156.900 010 000 1 010
23   18A  156.900 101 000 0 000
24   19   156.950 010 000 1 010
25   19A  156.950 101 000 0 000
26   20   157.000 111 001 1 111
27   20A  157.000 100 000 0 000
28   21   157.050 010 000 1 010
29   21A  157.050 101 000 0 000
30   22   157.100 010 000 1 010
31   22A  157.100 101 000 0 000
32   23   157.150 011 000 1 011
33   23A  157.150 100 000 0 000
34   24   157.200 111 000 1 111
35   25   157.250 111 000 1 111
36   26   157.300 111 000 1 111
37   27   157.350 111 000 1 111
38   28   157.400 111 000 1 111
39   60   156.025 011 000 1 011
40   61   156.075 010 000 1 010
41   61A  156.075 101 000 0 000
42   62   156.125 010 000 1 010
43   62A  156.125 001 000 0 000
44   63   156.175 010 000 1 010
45   63A  156.175 100 000 0 000
46   64   156.225 011 000 1 011
47   64A  156.225 101 000 0 000
48   65   156.275 010 000 1 010
49   65A  156.275 101 000 0 000
50   66   156.325 010 000 1 010
51   66A  156.325 101 001 0 000
52   67   156.375 111 200 1 000
53   68   156.425 111 000 1 000
54   69   156.475 111 000 1 000
55   70   156.525 111 333 1 000
56   71   156.575 111 000 1 000
57   72   156.625 111 000 1 000
58   73   156.675 111 000 1 000
59   74   156.725 111 000 1 000
60   75   156.775 100 100 1 000
61   76   156.825 100 100 1 000
62   77   156.875 111 101 1 000
63   78   156.925 010 000 1 010
64   78A  156.925 101 000 0 000
65   79   156.975 010 000 1 010
66   79A  156.975 101 000 0 000
67   80   157.025 010 000 1 010
68   80A  157.025 101 000 0 000
69   81   157.075 010 000 1 010
70   81A  157.075 101 000 0 000
71   82   157.125 010 000 1 010
72   82A  157.125 101 000 0 000
73   83   157.175 011 000 1 011
74   83A  157.175 101 000 0 000
75   84   157.225 111 000 1 111
76   85   157.275 111 000 1 111
77   86   157.325 111 000 1 111
78   87   157.375 111 000 1 111
79   88   157.425 111 000 1 111
80   88A  157.425 100 000 0 000
)";

// One parsed line of kChannelPlan. used, power and duplex hold one digit per group (USA, INTL,
// CANADA), which Digit reads with group 0, 1 or 2. The single digit between power and duplex is
// duplexPermitted, matching the read order in ParsePlan.
struct PlanRow {
    int index;
    std::string number;
    double txMHz;
    std::string used;
    std::string power;
    int duplexPermitted;
    std::string duplex;
};

// Reads whitespace-separated fields with operator>> until an extraction fails, so the raw string's
// leading newline is skipped and a short or malformed line ends the plan early. The size check of
// 81 in the first test catches that; row is reused, and push_back stores a copy each time.
std::vector<PlanRow> ParsePlan() {
    std::vector<PlanRow> rows;
    std::istringstream in(kChannelPlan);
    PlanRow row;
    while (in >> row.index >> row.number >> row.txMHz >> row.used >> row.power >>
           row.duplexPermitted >> row.duplex) {
        rows.push_back(row);
    }
    return rows;
}

// The 81 shared channel records are 8 bytes each, indexed by plan row; row 20 (channel 16) starts
// at 0x2080 + 160 = 0x2120.
constexpr int kSharedRecords = 0x2080;
// 40 EXP records and 10 WX records follow, with the same 8-byte record shape.
constexpr int kEXPRecords = 0x2308;
constexpr int kWXRecords = 0x2480;
// One packed bit area per group, one bit per plan row, ordered like the group digits in PlanRow.
constexpr int kSharedDuplex[] = {0x0101, 0x010C, 0x0117};
constexpr int kSharedScan[] = {0x0061, 0x006C, 0x0077};
// Per-group name tables of 81 records, each 13 bytes: a length byte followed by 12 character
// codes.
constexpr int kSharedNames[] = {0x01C0, 0x07E5, 0x0C02};
// {start offset, nibble count} pairs of nibble areas that must read zero throughout.
constexpr int kScrambleAreas[][2] = {{0x0127, 81}, {0x0150, 40}, {0x0164, 81}, {0x018D, 81}};
// Frequency words count 6.25 kHz steps: 156.050 MHz is 156,050,000 / 6250 = 24968 = 0x6188.
constexpr int kStepHz = 6250;

int Byte(const HImageBytes& image, int offset) {
    return image[static_cast<std::size_t>(offset)];
}

// Big-endian: bytes 0x61 and 0x88 give 0x6188.
int Word(const HImageBytes& image, int offset) {
    return (Byte(image, offset) << 8) | Byte(image, offset + 1);
}

// Bits are packed least significant first: i = 20 reads byte area + 2, bit 4.
int Bit(const HImageBytes& image, int area, int i) {
    return (Byte(image, area + i / 8) >> (i % 8)) & 1;
}

// Even indices take the low nibble and odd ones the high nibble: i = 3 reads the upper half of
// byte area + 1.
int Nibble(const HImageBytes& image, int area, int i) {
    return (Byte(image, area + i / 2) >> (i % 2 == 0 ? 0 : 4)) & 0xF;
}

int Digit(const std::string& perGroup, int group) {
    return perGroup[static_cast<std::size_t>(group)] - '0';
}

// Rounds to whole kHz before scaling, so an inexact 156.05 still gives exactly 156,050,000 instead
// of one hertz less.
int Hz(double mhz) {
    return static_cast<int>(mhz * 1000 + 0.5) * 1000;
}

// Number text to the stored field: three hex digits, F for each missing one.
int StoredNumber(std::string text) {
    // Examples: "01" becomes "01F" = 0x01F, "01A" stays 0x01A, and "001" is 0x001.
    text.resize(3, 'F');
    return std::stoi(text, nullptr, 16);
}

bool IsChannelCharacter(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') ||
           std::string("[]_ %<>*+-/").find(c) != std::string::npos;
}

class DefaultImageTest : public ::testing::TestWithParam<HProductType> {
  protected:
    // Find's result is dereferenced while the fixture is being built, so both instantiated product
    // types must have an image; the last test checks that they do.
    const HImageBytes& image = *HDefaultImages::Find(GetParam());
};

INSTANTIATE_TEST_SUITE_P(BothProducts, DefaultImageTest,
                         ::testing::Values(HProductType::KH250S, HProductType::KH350S));

TEST_P(DefaultImageTest, SharedRecordsHoldTheChannelPlan) {
    const std::vector<PlanRow> plan = ParsePlan();
    ASSERT_EQ(plan.size(), 81U);
    for (const PlanRow& row : plan) {
        // Record of plan row index; the frequency words sit at +4 (TX) and +6 (RX).
        const int r = kSharedRecords + 8 * row.index;
        const int byte0 = Byte(image, r);
        const int byte1 = Byte(image, r + 1);
        SCOPED_TRACE("channel " + row.number);
        EXPECT_EQ(Word(image, r + 2) & 0xFFF, StoredNumber(row.number));
        EXPECT_EQ((Word(image, r + 4) & 0x7FFF) * kStepHz, Hz(row.txMHz));
        // RX is TX plus 4.6 MHz: row 80 (88A, 157.425) gives 162.025, which the text check in the
        // next test also expects.
        EXPECT_EQ((Word(image, r + 6) & 0x7FFF) * kStepHz, Hz(row.txMHz) + 4'600'000);
        EXPECT_EQ(byte1 & 1, row.duplexPermitted);
        for (int g = 0; g < 3; ++g) {
            // Used flags sit in byte0 bits 2, 1 and 0 for groups 0, 1 and 2.
            EXPECT_EQ((byte0 >> (2 - g)) & 1, Digit(row.used, g)) << "group " << g;
            // Power uses 2-bit fields at bits 7-6, 5-4 and 3-2 of byte1; channel 15 with "311" has
            // USA 3, INTL 1, CANADA 1.
            EXPECT_EQ((byte1 >> (6 - 2 * g)) & 3, Digit(row.power, g)) << "group " << g;
            // A channel without the permission bit decodes as simplex whatever its area bit says,
            // because of the AND with byte1 bit 0.
            const int decodedDuplex = (1 - Bit(image, kSharedDuplex[g], row.index)) & (byte1 & 1);
            EXPECT_EQ(decodedDuplex, Digit(row.duplex, g)) << "group " << g;
            // Stored as decoded: a duplex bit is clear only where duplex is on.
            EXPECT_EQ(Bit(image, kSharedDuplex[g], row.index), 1 - Digit(row.duplex, g));
        }
        // Bits that no group names.
        EXPECT_EQ(byte0 & 0xC8, 0xC8);
        EXPECT_EQ(byte1 & 0x02, 0x02);
        EXPECT_EQ(Byte(image, r + 2) & 0xF0, 0xF0);
        // The high bit of both frequency words is clear, so the 0x7FFF masks above drop nothing.
        EXPECT_EQ(Byte(image, r + 4) & 0x80, 0);
        EXPECT_EQ(Byte(image, r + 6) & 0x80, 0);
    }
}

TEST_P(DefaultImageTest, ChannelTablesDecodeThePlan) {
    HUSAChannelParams usa;
    HINTLChannelParams intl;
    HCANADAChannelParams canada;
    // The table order must match the group digit order of the plan columns.
    HChannelParams* tables[] = {&usa, &intl, &canada};
    for (HChannelParams* table : tables) {
        table->Load(image);
    }
    // Indexed by the 2-bit power code 0..3 read from the plan.
    const char* powerTexts[] = {"Normal", "Low", "Power Up", "TX INH"};
    for (const PlanRow& row : ParsePlan()) {
        for (int g = 0; g < 3; ++g) {
            const HChannelParams& t = *tables[g];
            const int i = row.index;
            SCOPED_TRACE("channel " + row.number + " group " + std::to_string(g));
            EXPECT_EQ(t.GetNumberText(i), row.number);
            EXPECT_EQ(t.IsUsed(i), Digit(row.used, g) == 1);
            EXPECT_EQ(t.GetPowerText(i), powerTexts[Digit(row.power, g)]);
            EXPECT_EQ(t.GetDuplexText(i), Digit(row.duplex, g) == 1 ? "Duplex" : "Simplex");
            // Every channel shows SKIP and scramble off, matching the all-ones scan bits and zero
            // nibbles checked in FlagAreasListsAndCurrentChannel.
            EXPECT_EQ(t.GetScanText(i), "SKIP");
            EXPECT_EQ(t.GetScrambleText(i), "off");
            // GetValue with the layout's txFrequency index returns whole hertz, not MHz text.
            EXPECT_EQ(t.GetValue(i, t.Layout().index.txFrequency), Hz(row.txMHz));
        }
    }
    EXPECT_EQ(usa.GetNumberText(0), "01");
    EXPECT_EQ(usa.GetTxFreqText(39), "156.025");
    EXPECT_EQ(usa.GetRxFreqText(80), "162.025");
    // Channel 15 and channel 70 as the regions' plans have them.
    EXPECT_EQ(usa.GetPowerText(19), "TX INH");
    EXPECT_EQ(intl.GetPowerText(19), "Low");
    EXPECT_EQ(canada.GetPowerText(55), "TX INH");
}

TEST_P(DefaultImageTest, NamesFitTheRecordAndTheCharacterSet) {
    int named = 0;
    for (int g = 0; g < 3; ++g) {
        for (int i = 0; i < 81; ++i) {
            const int record = kSharedNames[g] + 13 * i;
            const int length = Byte(image, record);
            // ASSERT stops this test at the first over-long record, since the loop below would
            // otherwise read past its 12 name bytes.
            ASSERT_LE(length, 12) << g << " " << i;
            for (int k = 0; k < 12; ++k) {
                const int code = Byte(image, record + 1 + k);
                EXPECT_LE(code, 46) << g << " " << i;
                if (k >= length) {
                    // Positions past the length must hold pad code 39.
                    EXPECT_EQ(code, 39) << "pad " << g << " " << i;
                }
            }
            if (length > 0) {
                // Characters start at record + 1, so the last name character is at record + length
                // and must not be the pad.
                EXPECT_NE(Byte(image, record + length), 39) << "trailing space " << g << " " << i;
                ++named;
            }
        }
    }
    // More than 121 of the 243 name records (3 * 81 / 2 in integer division) carry a name.
    EXPECT_GT(named, 3 * 81 / 2);
    HUSAChannelParams usa;
    usa.Load(image);
    for (int i = 0; i < 81; ++i) {
        for (char c : usa.GetNameText(i)) {
            EXPECT_TRUE(IsChannelCharacter(c)) << i;
        }
    }
    EXPECT_FALSE(usa.GetNameText(20).empty()); // channel 16
}

TEST_P(DefaultImageTest, FlagAreasListsAndCurrentChannel) {
    for (int g = 0; g < 3; ++g) {
        for (int i = 0; i < 81; ++i) {
            // Every scan bit is set for every group and channel, which decodes as SKIP.
            EXPECT_EQ(Bit(image, kSharedScan[g], i), 1) << "SKIP " << g << " " << i;
        }
    }
    for (const auto& area : kScrambleAreas) {
        for (int i = 0; i < area[1]; ++i) {
            EXPECT_EQ(Nibble(image, area[0], i), 0) << area[0] << " " << i;
        }
    }
    for (int offset = 0x0089; offset <= 0x00C4; ++offset) {
        EXPECT_EQ(Byte(image, offset), 0xFF) << offset;
    }
    // 20 is the plan row of channel 16.
    EXPECT_EQ(Byte(image, 0x0008), 20);
}

TEST_P(DefaultImageTest, EXPRecords) {
    for (int i = 0; i < 40; ++i) {
        const int r = kEXPRecords + 8 * i;
        SCOPED_TRACE("EXP " + std::to_string(i));
        // Only the first EXP record differs in byte0, consistent with CountUsed() returning 1.
        EXPECT_EQ(Byte(image, r), i == 0 ? 0xEF : 0xC8);
        EXPECT_EQ(Byte(image, r + 1), 0x03);
        char number[4];
        // "%03d" needs four bytes including the terminator, e.g. i = 39 gives "040", stored as
        // 0x040.
        std::snprintf(number, sizeof number, "%03d", i + 1); // 001 .. 040
        EXPECT_EQ(Word(image, r + 2) & 0xFFF, StoredNumber(number));
        // TX and RX are both 156 MHz, so EXP records carry no duplex offset.
        EXPECT_EQ((Word(image, r + 4) & 0x7FFF) * kStepHz, 156'000'000);
        EXPECT_EQ((Word(image, r + 6) & 0x7FFF) * kStepHz, 156'000'000);
        EXPECT_EQ(Bit(image, 0x0082, i), 1);
        EXPECT_EQ(Bit(image, 0x0122, i), 1);
    }
    HEXPChannelParams exp;
    exp.Load(image);
    EXPECT_EQ(exp.GetNumberText(0), "001");
    EXPECT_EQ(exp.GetNumberText(39), "040");
    EXPECT_EQ(exp.CountUsed(), 1);
    EXPECT_EQ(exp.GetDuplexText(5), "Simplex");
}

TEST_P(DefaultImageTest, WeatherRecords) {
    const int kHz[] = {162'550, 162'400, 162'475, 162'425, 162'450,
                       162'500, 162'525, 161'650, 161'775, 163'275};
    for (int i = 0; i < 10; ++i) {
        const int r = kWXRecords + 8 * i;
        SCOPED_TRACE("WX " + std::to_string(i + 1));
        EXPECT_EQ(Byte(image, r), 0xDF);
        EXPECT_EQ(Byte(image, r + 1), 0xFE);
        // Stored steps times 6250 must equal the listed kHz times 1000, e.g. 162,550,000 Hz for
        // WX01.
        EXPECT_EQ((Word(image, r + 4) & 0x7FFF) * kStepHz, kHz[i] * 1000);
        EXPECT_EQ((Word(image, r + 6) & 0x7FFF) * kStepHz, kHz[i] * 1000);
        EXPECT_EQ(Bit(image, 0x0087, i), 1);
    }
    HWXChannelParams wx;
    wx.Load(image);
    EXPECT_EQ(wx.GetPrintLine(0), "WX01[162.550MHz]  SKIP");
    EXPECT_EQ(wx.CountUsed(), 10);
}

TEST_P(DefaultImageTest, GroupAndRadioSettings) {
    const int enables = Byte(image, 0x0034);  // stored inverted: 0 = enabled
    EXPECT_EQ((enables >> 6) & 1, 0);         // USA
    EXPECT_EQ((enables >> 5) & 1, 0);         // INTL
    EXPECT_EQ((enables >> 4) & 1, 0);         // CANADA
    EXPECT_EQ((enables >> 3) & 1, 1);         // EXP is off
    EXPECT_EQ((enables >> 7) & 1, 0);         // WX
    EXPECT_EQ(Byte(image, 0x0035), 0xFF);     // TX TOT and Status Icon on everywhere
    EXPECT_EQ(Byte(image, 0x0036) & 0xF0, 0); // ATIS usable nowhere
    // These three bytes hold 20 in both images.
    for (int offset : {0x0014, 0x0015, 0x0016}) {
        EXPECT_EQ(Byte(image, offset), 20) << offset;
    }
    for (int offset = 0x0037; offset <= 0x005A; ++offset) {
        EXPECT_EQ(Byte(image, offset), '0') << offset;
    }
    for (int offset = 0x1140; offset <= 0x1145; ++offset) {
        EXPECT_EQ(Byte(image, offset), 0) << offset;
    }
    EXPECT_EQ(Byte(image, 0x0000), 0x01);
    EXPECT_EQ(Byte(image, 0x0001), 0x09);
    EXPECT_EQ(Word(image, 0x0004), 0x0003);
    unsigned sum = 0;
    for (int offset = 0x1100; offset <= 0x1135; ++offset) {
        sum += static_cast<unsigned>(Byte(image, offset));
    }
    // The word at 0x0002 is the low 16 bits of the byte sum over the 54 bytes 0x1100..0x1135.
    EXPECT_EQ(static_cast<unsigned>(Word(image, 0x0002)), sum & 0xFFFFU);
}

TEST(DefaultImagesTest, ProductTypesDifferOnlyInTheProductTypeBit) {
    const HImageBytes* first = HDefaultImages::Find(HProductType::KH250S);
    const HImageBytes* second = HDefaultImages::Find(HProductType::KH350S);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // Byte 0x0007 differs only in its top bit, 0x7F against 0xFF.
    EXPECT_EQ((*first)[0x0007], 0x7F);
    EXPECT_EQ((*second)[0x0007], 0xFF);
    for (std::size_t b = 0; b < first->size(); ++b) {
        if (b != 0x0007) {
            // ASSERT stops at the first differing byte instead of reporting every later one.
            ASSERT_EQ((*first)[b], (*second)[b]) << b;
        }
    }
    // Out-of-range values on either side of the two products yield nullptr.
    EXPECT_EQ(HDefaultImages::Find(static_cast<HProductType>(-1)), nullptr);
    EXPECT_EQ(HDefaultImages::Find(static_cast<HProductType>(2)), nullptr);
    EXPECT_EQ(HDefaultImages::Find(HProductType::KH250S), first); // built once
}

} // namespace
