/*
 * Tests how channel tables load from and store into the raw image bytes: the 13-byte USA name
 * records, which table writes the current-channel byte at 0x0008, and which bits the weather table
 * may change. Each test fills an image with FilledImage or RandomImage, loads one or more tables
 * from it, edits them through SetValue or SetText, stores them back and reads single bytes at the
 * fixed offsets below. Store writes into the image it is given, so a test can alter a byte between
 * two Store calls and see whether a table overwrites it. Tables also remember state between Store
 * calls, as the current-channel tests show.
 */
#include "ImagePattern.h"
#include "params/HCANADAChannelParams.h"
#include "params/HEXPChannelParams.h"
#include "params/HINTLChannelParams.h"
#include "params/HUSAChannelParams.h"
#include "params/HWXChannelParams.h"

#include <gtest/gtest.h>
#include <memory>
#include <random>

// Memory-map offsets are written out here on purpose: the tests check the
// descriptor tables against the radio's layout, not against themselves.
namespace {

constexpr int kCurrentChannel = 0x0008;
constexpr int kCurrentGroupByte = 0x0031;
constexpr int kUSANames = 0x01C0;
constexpr int kWXRecords = 0x2480;
constexpr int kWXScan = 0x0087;

// Record of channel c starts at kUSANames + 13 * c: byte 0 holds the length, bytes 1 to 12 the
// characters. Channel 80 starts at 0x01C0 + 1040 = 0x05D0.
std::uint8_t NameByte(const HImageBytes& image, int channel, int k) {
    return image[static_cast<std::size_t>(kUSANames + 13 * channel + k)];
}

TEST(ChannelNameTest, NamesFillTheirRecordAndNoMore) {
    struct Case {
        const char* name;
        int length;
        const char* readBack;
    };
    const Case cases[] = {
        {"ABCDEFGHIJKL", 12, "ABCDEFGHIJKL"},     // exactly fills the record
        {"SAFETY", 6, "SAFETY"},                  // padded with spaces
        {"ABCDEFGHIJKLMNOP", 12, "ABCDEFGHIJKL"}, // cut, the next record untouched
        {"", 0, ""},
        {"A#B", 3, "A B"},                    // unknown characters become spaces
        {"[]_ %<>*+-/9", 12, "[]_ %<>*+-/9"}, // the whole symbol set
        {"abf", 3, ">*0"},                    // lower case lands past the letters
    };
    // The last USA record, so that an overrun would land in the next area.
    constexpr int kLast = 80;
    // Each case starts from an all-0xFF image, so any byte Store writes stands out.
    for (const Case& c : cases) {
        HImageBytes image = FilledImage(0xFF);
        HUSAChannelParams usa;
        usa.Load(image);
        usa.SetText(kLast, HChannelData::kNameText, c.name);
        usa.Store(image);
        EXPECT_EQ(NameByte(image, kLast, 0), c.length) << c.name;
        // Pads from the input's length to 12 must be 39, the code Load reads back as a space; for
        // the 16-character input the loop runs zero times.
        for (int k = static_cast<int>(std::string(c.name).size()); k < 12; ++k) {
            EXPECT_EQ(NameByte(image, kLast, 1 + k), 39) << c.name << " pad " << k;
        }
        // Record 81 begins right after record 80, and its first byte still being 0xFF shows
        // nothing was written past the 13 bytes.
        EXPECT_EQ(NameByte(image, kLast + 1, 0), 0xFF) << c.name;
        // The nameLength value row must agree with the length byte just written.
        EXPECT_EQ(usa.GetValue(kLast, usa.Layout().index.nameLength), c.length) << c.name;
        // A second table loaded from the stored bytes checks the decoding as well, such as "abf"
        // coming back as ">*0".
        HUSAChannelParams again;
        again.Load(image);
        EXPECT_EQ(again.GetNameText(kLast), c.readBack) << c.name;
    }
}

TEST(ChannelNameTest, LoadDropsTrailingSpacesAndKeepsTheLengthByte) {
    HImageBytes image = FilledImage(0xFF);
    // Length byte 9 but only three characters before the 39 pads; Load trims the trailing pads to
    // "A B" and still keeps 9 as nameLength.
    const std::uint8_t record[13] = {9, 0x0A, 39, 0x0B, 39, 39, 39, 39, 39, 39, 39, 39, 39};
    std::copy(std::begin(record), std::end(record), image.begin() + kUSANames + 13 * 2);
    HUSAChannelParams usa;
    usa.Load(image);
    EXPECT_EQ(usa.GetNameText(2), "A B");
    EXPECT_EQ(usa.GetValue(2, usa.Layout().index.nameLength), 9);
    EXPECT_EQ(usa.GetNameText(0), "000000000000"); // codes above 46 read as "0"
}

// Which table writes the current channel into byte 0008, and which one.
TEST(CurrentChannelTest, OnlyTheCurrentGroupsTableWritesIt) {
    struct Case {
        int currentGroup;
        bool channel20Used;
        int expected; // what the current group's table writes
    };
    const Case cases[] = {
        {0, true, 20}, {0, false, 5}, {1, true, 20}, {1, false, 5}, {2, true, 20}, {2, false, 5},
    };
    for (const Case& c : cases) {
        // New tables for each case, so none carries a current channel remembered from an earlier
        // case.
        std::unique_ptr<HChannelParams> tables[] = {std::make_unique<HUSAChannelParams>(),
                                                    std::make_unique<HINTLChannelParams>(),
                                                    std::make_unique<HCANADAChannelParams>()};
        for (int group = 0; group < 3; ++group) {
            HImageBytes image = FilledImage(0xFF);
            // The low two bits of the group byte choose the current group: 0xFC | 1 selects INTL,
            // the table at index 1.
            image[kCurrentGroupByte] = static_cast<std::uint8_t>(0xFC | c.currentGroup);
            // 0x77 marks the byte, so a table that leaves it alone is told apart from one that
            // writes it.
            image[kCurrentChannel] = 0x77;
            HChannelParams& table = *tables[group];
            table.Load(image);
            // Channels 0 to 4 are disabled in every case; the cases expect 20 when channel 20 is
            // used and 5 when it is not.
            for (int i = 0; i < 5; ++i) {
                table.SetValue(i, table.Layout().index.used, 0);
            }
            table.SetValue(20, table.Layout().index.used, c.channel20Used ? 1 : 0);
            table.Store(image);
            // A table whose group is not current must leave 0x77 in place.
            const int expected = group == c.currentGroup ? c.expected : 0x77;
            EXPECT_EQ(image[kCurrentChannel], expected) << "current " << c.currentGroup << " table "
                                                        << group << " ch20 " << c.channel20Used;
            // Every table reports the group from the byte, whichever group it holds.
            EXPECT_EQ(table.GetCurrentGroup(), c.currentGroup);
        }
    }
}

TEST(CurrentChannelTest, ATableKeepsItsCurrentChannelAfterTheGroupChanges) {
    HImageBytes image = FilledImage(0xFF);
    image[kCurrentGroupByte] = 0xFC; // USA
    HUSAChannelParams usa;
    usa.Load(image);
    // Store with USA current gives the table 20 as its current channel on an all-0xFF image.
    usa.Store(image);
    EXPECT_EQ(usa.GetCurrentChannel(), 20);
    image[kCurrentGroupByte] = 0xFD; // INTL now
    image[kCurrentChannel] = 3;
    // INTL is current now, yet this table, which has a current channel from the earlier Store,
    // still writes its 20 over the 3.
    usa.Store(image);
    EXPECT_EQ(image[kCurrentChannel], 20);

    // Loaded while INTL is current, this table never gets a current channel of its own.
    HUSAChannelParams fresh;
    fresh.Load(image);
    image[kCurrentChannel] = 3;
    fresh.Store(image); // never had a current channel: leaves the byte alone
    EXPECT_EQ(image[kCurrentChannel], 3);
    EXPECT_EQ(fresh.GetCurrentChannel(), HChannelParams::kNoCurrentChannel);
}

// Even with USA current and both tables stored, byte 0x0008 keeps the 0x42 written before.
TEST(CurrentChannelTest, EXPAndWXNeverWriteIt) {
    HImageBytes image = FilledImage(0xFF);
    image[kCurrentGroupByte] = 0xFC;
    image[kCurrentChannel] = 0x42;
    HEXPChannelParams exp;
    HWXChannelParams wx;
    exp.Load(image);
    wx.Load(image);
    exp.Store(image);
    wx.Store(image);
    EXPECT_EQ(image[kCurrentChannel], 0x42);
}

TEST(WeatherChannelTest, StoreWritesOnlyTheUsedAndScanBits) {
    for (unsigned seed : {1U, 2U, 3U}) {
        // Random images with three seeds, so the masks below are checked against varied
        // surrounding bytes.
        const HImageBytes before = RandomImage(seed);
        HImageBytes image = before;
        HWXChannelParams wx;
        wx.Load(image);
        // Channel 0's TX and RX are kept before the loop overwrites every row.
        const int tx = wx.GetValue(0, wx.Layout().index.txFrequency);
        const int rx = wx.GetValue(0, wx.Layout().index.rxFrequency);
        // Every value row of every channel gets 0 or 1, and name and number get text, so any row
        // Store wrote outside the allowed bits would change a byte checked below.
        for (int i = 0; i < wx.GetChannelCount(); ++i) {
            for (int row = 0; row < wx.Layout().ValueCount(); ++row) {
                wx.SetValue(i, row, (i + row) % 2);
            }
            wx.SetText(i, HChannelData::kNameText, "NAME");
            wx.SetText(i, HChannelData::kNumberText, "123");
        }
        wx.Store(image);
        for (int b = 0; b < kImageSize; ++b) {
            std::uint8_t allowed = 0;
            // Allowed bits: bit 4 of the first byte of each 8-byte weather record (80 bytes hold
            // 10 records), all of kWXScan and the low two bits of the byte after; every other byte
            // must equal the original.
            if (b >= kWXRecords && b < kWXRecords + 80 && (b - kWXRecords) % 8 == 0) {
                allowed = 0x10;
            } else if (b == kWXScan) {
                allowed = 0xFF;
            } else if (b == kWXScan + 1) {
                allowed = 0x03;
            }
            EXPECT_EQ(image[static_cast<std::size_t>(b)] & ~allowed,
                      before[static_cast<std::size_t>(b)] & ~allowed)
                << "seed " << seed << " byte " << b;
        }
        for (int i = 0; i < wx.GetChannelCount(); ++i) {
            // The used flag sits in bit 4 of the record's first byte.
            const int used = (image[static_cast<std::size_t>(kWXRecords + 8 * i)] >> 4) & 1;
            EXPECT_EQ(used, i % 2) << i;
            // Scan bits run from kWXScan, bit i % 8 of byte i / 8; channel 9 is bit 1 of kWXScan +
            // 1.
            const int scanBit = (image[static_cast<std::size_t>(kWXScan + i / 8)] >> (i % 8)) & 1;
            EXPECT_EQ(scanBit, (i + 7) % 2 == 0 ? 1 : 0) << i; // inverted
        }
        // Values that are never written keep what the image holds.
        wx.SetValue(0, wx.Layout().index.txFrequency, tx);
        wx.SetValue(0, wx.Layout().index.rxFrequency, rx);
        // After TX and RX are put back, a second Store must still leave RX as the image holds it.
        wx.Store(image);
        EXPECT_EQ(wx.GetValue(0, wx.Layout().index.rxFrequency), rx) << seed;
    }
}

TEST(WeatherChannelTest, ClearAllScanClearsEveryScanValue) {
    HImageBytes image = FilledImage(0xFF); // all used ...
    // Zero bytes mean SCAN here, because the scan bits are stored inverted.
    for (int b = 0x0082; b <= 0x0088; ++b) {
        image[static_cast<std::size_t>(b)] = 0x00; // ... and every EXP and WX channel on SCAN
    }
    HWXChannelParams wx;
    HEXPChannelParams exp;
    wx.Load(image);
    exp.Load(image);
    // Confirms the last WX channel and the last EXP channel loaded as scanned before anything is
    // cleared.
    ASSERT_EQ(wx.GetValue(9, wx.Layout().index.scan), 1);
    ASSERT_EQ(exp.GetValue(39, exp.Layout().index.scan), 1);
    wx.ClearAllScan();
    exp.ClearAllScan();
    for (int i = 0; i < wx.GetChannelCount(); ++i) {
        EXPECT_EQ(wx.GetScanText(i), "SKIP") << i;
    }
    for (int i = 0; i < exp.GetChannelCount(); ++i) {
        EXPECT_EQ(exp.GetScanText(i), "SKIP") << i;
    }
    wx.Store(image);
    // After clearing, all ten WX scan bits are 1, the inverted SKIP.
    EXPECT_EQ(image[kWXScan], 0xFF);
    EXPECT_EQ(image[kWXScan + 1] & 0x03, 0x03);
}

} // namespace
