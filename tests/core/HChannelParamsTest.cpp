/*
 * Checks the channel tables of the five groups against a memory map written out by hand. Each test
 * builds an image that is all 0xFF or follows a pattern, loads it into a table, edits values
 * through the row index from Layout(), stores the table, and reads the bytes back through the
 * local helpers. A GroupMap gives each group's base for its 8-byte records and the bit of record
 * byte 0 that marks a channel used. It also gives the bases of the group's duplex, scan, scramble
 * and name areas, with -1 where the group has none. The tests cover text getters for every code,
 * harmless defaults for out-of-range indices, and Load and Store for the inverted bits, the
 * masking and the rule that one channel stays used.
 */
#include "params/HCANADAChannelParams.h"
#include "params/HChannelLayout.h"
#include "params/HEXPChannelParams.h"
#include "params/HINTLChannelParams.h"
#include "params/HUSAChannelParams.h"
#include "params/HWXChannelParams.h"

#include <array>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>

// Offsets below are the radio's memory map, written out independently of the
// descriptor tables so that a wrong table row shows up as a failure.
namespace {

// Record bases: USA, INTL and CANADA share one block of records and differ only in their used bit,
// while EXP and WX each have a block of their own.
constexpr int kSharedRecords = 0x2080;
constexpr int kEXPRecords = 0x2308;
constexpr int kWXRecords = 0x2480;
constexpr int kCurrentChannel = 0x0008;
constexpr int kCurrentGroupByte = 0x0031;

// Expected locations for one group; areas are byte offsets into the image, and bit areas hold one
// bit per channel, eight channels to a byte.
struct GroupMap {
    const char* name;
    // Builds a fresh table for the group, so each case works on an object of its own.
    std::function<std::unique_ptr<HChannelParams>()> make;
    int records;
    // Bit of record byte 0 that is 1 while the channel is used.
    int usedBit;
    int duplexArea; // -1: none
    int scanArea;
    int scrambleArea; // -1: none
    int nameArea;     // -1: none
};

const GroupMap kUSA{"USA",          [] { return std::make_unique<HUSAChannelParams>(); },
                    kSharedRecords, 2,
                    0x0101,         0x0061,
                    0x0127,         0x01C0};
const GroupMap kINTL{"INTL",         [] { return std::make_unique<HINTLChannelParams>(); },
                     kSharedRecords, 1,
                     0x010C,         0x006C,
                     0x0164,         0x07E5};
const GroupMap kCANADA{"CANADA",       [] { return std::make_unique<HCANADAChannelParams>(); },
                       kSharedRecords, 0,
                       0x0117,         0x0077,
                       0x018D,         0x0C02};
const GroupMap kEXP{"EXP",       [] { return std::make_unique<HEXPChannelParams>(); },
                    kEXPRecords, 5,
                    0x0122,      0x0082,
                    0x0150,      0x05DD};
// WX has no duplex, scramble or name area, so it appears only in the tests that use records and
// used bits.
const GroupMap kWX{
    "WX", [] { return std::make_unique<HWXChannelParams>(); }, kWXRecords, 4, -1, 0x0087, -1, -1};

// Byte of channel i's 8-byte record: for USA channel 7, byte 2 is at 0x2080 + 56 + 2 = 0x20BA.
int RecordByte(const HImageBytes& image, const GroupMap& g, int i, int byte) {
    return image[static_cast<std::size_t>(g.records + 8 * i + byte)];
}

// Reads two record bytes big-endian: bytes 0x12 then 0x34 give 0x1234.
int RecordWord(const HImageBytes& image, const GroupMap& g, int i, int byte) {
    return (RecordByte(image, g, i, byte) << 8) | RecordByte(image, g, i, byte + 1);
}

// The 15-bit frequency field of a record word.
int Frequency(const HImageBytes& image, const GroupMap& g, int i, int byte) {
    // Frequencies count in 6250 Hz steps, so 156.800 MHz is stored as 25088; fifteen bits reach
    // 32767 steps.
    return RecordWord(image, g, i, byte) & 0x7FFF;
}

// Bit areas run least significant bit first: channel 9 is bit 1 of the byte at area + 1.
int Bit(const HImageBytes& image, int area, int i) {
    return (image[static_cast<std::size_t>(area + i / 8)] >> (i % 8)) & 1;
}

// Sets or clears one channel's bit in place and leaves the byte's other seven bits as they were.
void SetBit(HImageBytes& image, int area, int i, int value) {
    auto& byte = image[static_cast<std::size_t>(area + i / 8)];
    byte = static_cast<std::uint8_t>(value != 0 ? byte | (1 << (i % 8)) : byte & ~(1 << (i % 8)));
}

// An image where every channel of every group is used and nothing else is set.
HImageBytes AllUsedImage() {
    HImageBytes image{};
    // With every byte 0xFF, each used bit, permitted bit and top bit starts as 1, so a test sees
    // only what Store changes.
    image.fill(0xFF);
    return image;
}

const HChannelRowIndex& Rows(const HChannelParams& table) {
    return table.Layout().index;
}

// Power codes 0 to 3 map to their texts and any other code to an empty text. Scramble code c shows
// as c - 1, with 0 shown as off, so code 4 shows "3".
TEST(ChannelTextsTest, ValueTextsOfEveryCode) {
    struct Case {
        int scramble;
        const char* scrambleText;
    };
    HUSAChannelParams usa;
    const auto& x = Rows(usa);
    const char* powerTexts[] = {"Normal", "Low", "Power Up", "TX INH"};
    for (int code = 0; code < 4; ++code) {
        usa.SetValue(0, x.firstPower, code);
        EXPECT_EQ(usa.GetPowerText(0), powerTexts[code]);
    }
    usa.SetValue(0, x.firstPower, 4);
    EXPECT_EQ(usa.GetPowerText(0), "");
    for (const Case& c : {Case{0, "off"}, Case{1, "0"}, Case{2, "1"}, Case{4, "3"}}) {
        usa.SetValue(0, x.scramble, c.scramble);
        EXPECT_EQ(usa.GetScrambleText(0), c.scrambleText) << c.scramble;
    }
    usa.SetValue(0, x.duplex, 0);
    EXPECT_EQ(usa.GetDuplexText(0), "Simplex");
    usa.SetValue(0, x.duplex, 1);
    EXPECT_EQ(usa.GetDuplexText(0), "Duplex");
    usa.SetValue(0, x.scan, 0);
    EXPECT_EQ(usa.GetScanText(0), "SKIP");
    usa.SetValue(0, x.scan, 1);
    EXPECT_EQ(usa.GetScanText(0), "SCAN");
    // The index text is the plain decimal index, without padding.
    EXPECT_EQ(usa.GetIndexText(57), "57");
}

// EXP keeps three power codes per channel and only the first decides the text: setting the last to
// 3 still shows Power Up, while setting the first to 1 shows Low.
TEST(ChannelTextsTest, EXPShowsTheFirstOfItsThreePowerCodes) {
    HEXPChannelParams exp;
    for (int k = 0; k < Rows(exp).powerCount; ++k) {
        exp.SetValue(3, Rows(exp).firstPower + k, 2);
    }
    EXPECT_EQ(exp.GetPowerText(3), "Power Up");
    exp.SetValue(3, Rows(exp).firstPower + 2, 3); // the last code does not show
    EXPECT_EQ(exp.GetPowerText(3), "Power Up");
    exp.SetValue(3, Rows(exp).firstPower, 1);
    EXPECT_EQ(exp.GetPowerText(3), "Low");
}

TEST(ChannelTextsTest, PrintLinesLayOutTheTexts) {
    HUSAChannelParams usa;
    const auto& x = Rows(usa);
    usa.SetText(20, HChannelData::kNumberText, "16");
    usa.SetText(20, HChannelData::kNameText, "DISTRESS");
    usa.SetValue(20, x.txFrequency, 156'800'000);
    usa.SetValue(20, x.rxFrequency, 161'400'000);
    usa.SetValue(20, x.firstPower, 1);
    usa.SetValue(20, x.scramble, 3);
    usa.SetValue(20, x.duplex, 1);
    usa.SetValue(20, x.scan, 1);
    // Columns run number, name, RX, TX, power, scramble, duplex, scan, each padded to a fixed
    // width; scramble code 3 prints as "2".
    EXPECT_EQ(usa.GetPrintLine(20),
              "16  DISTRESS     161.400 156.800  Low       2      Duplex  SCAN ");

    // A weather channel prints only its label and its scan text.
    HWXChannelParams wx;
    wx.SetValue(9, Rows(wx).txFrequency, 163'275'000);
    EXPECT_EQ(wx.GetPrintLine(9), "WX10[163.275MHz]  SKIP");
}

// A label is WX plus index + 1 in two digits, then the TX frequency in MHz with three decimals;
// indices 10 and -1 fall outside the table and give an empty label.
TEST(ChannelTextsTest, WeatherLabelsNumberTheChannelsFromOne) {
    HWXChannelParams wx;
    wx.SetValue(0, Rows(wx).txFrequency, 162'550'000);
    wx.SetValue(9, Rows(wx).txFrequency, 163'275'000);
    EXPECT_EQ(wx.GetLabelText(0), "WX01[162.550MHz]");
    EXPECT_EQ(wx.GetLabelText(9), "WX10[163.275MHz]");
    EXPECT_EQ(wx.GetLabelText(10), "");
    EXPECT_EQ(wx.GetLabelText(-1), "");
}

// Index 81 is past USA's last channel, so every getter gives -1, an empty text, false or null, and
// every setter does nothing.
TEST(ChannelTextsTest, IndicesAndRowsOutOfRangeAreHarmless) {
    HUSAChannelParams usa;
    for (int i : {-1, 81, 1000}) {
        EXPECT_EQ(usa.GetValue(i, 0), -1);
        usa.SetValue(i, 0, 1);
        usa.SetText(i, HChannelData::kNameText, "X");
        EXPECT_EQ(usa.GetText(i, HChannelData::kNameText), "");
        EXPECT_EQ(usa.GetPrintLine(i), "");
        EXPECT_EQ(usa.GetRxFreqText(i), "");
        EXPECT_FALSE(usa.IsUsed(i));
        EXPECT_EQ(usa.GetChannel(i), nullptr);
    }
    EXPECT_EQ(usa.GetValue(0, Rows(usa).name), -1); // the text row has no value
    EXPECT_EQ(usa.GetValue(0, -1), -1);
    // Row 99 is past the layout's rows, so the write is dropped and the read gives -1.
    usa.SetValue(0, 99, 5);
    EXPECT_EQ(usa.GetValue(0, 99), -1);
    // A table that was never loaded counts no used channel, and the dropped writes did not change
    // that.
    EXPECT_EQ(usa.CountUsed(), 0);
}

// All 81 USA channels are used here. At 81 per page they fit on one page, while 80 or 64 per page
// need two (81 / 80 rounds up to 2), and 0 per page gives 0 pages rather than dividing by zero.
TEST(ChannelTextsTest, PageCountRoundsUp) {
    HUSAChannelParams usa;
    HImageBytes image = AllUsedImage();
    usa.Load(image);
    EXPECT_EQ(usa.GetPageCount(64), 2);
    EXPECT_EQ(usa.GetPageCount(81), 1);
    EXPECT_EQ(usa.GetPageCount(80), 2);
    EXPECT_EQ(usa.GetPageCount(0), 0);
}

// The report prints what the channel page shows: a simplex channel of the
// shared groups receives on its transmit frequency, whatever RX field it stores.
TEST(ChannelTextsTest, PrintLinesShowTheFrequencyTheChannelReceivesOn) {
    struct Case {
        const GroupMap* group;
        int duplex;
        const char* rx;
    };
    // Shared groups derive the RX column from TX: Simplex shows TX itself (156.050) and Duplex
    // shows TX + 4.6 MHz (160.650). EXP prints its stored 157.000 either way.
    const Case cases[] = {
        {&kUSA, 0, "156.050"},  {&kUSA, 1, "160.650"},    {&kINTL, 0, "156.050"},
        {&kINTL, 1, "160.650"}, {&kCANADA, 0, "156.050"}, {&kCANADA, 1, "160.650"},
        {&kEXP, 0, "157.000"},  {&kEXP, 1, "157.000"},
    };
    for (const Case& c : cases) {
        auto table = c.group->make();
        const auto& x = Rows(*table);
        table->SetValue(1, x.txFrequency, 156'050'000);
        table->SetValue(1, x.rxFrequency, 157'000'000);
        table->SetValue(1, x.duplexPermitted, 1);
        table->SetValue(1, x.duplex, c.duplex);
        // Characters 17 to 23 of the line are the RX column, as in the DISTRESS line above.
        EXPECT_EQ(table->GetPrintLine(1).substr(17, 7), c.rx)
            << c.group->name << " duplex " << c.duplex;
    }
}

TEST(ChannelNumberTest, NumberTextsAndTheStoredField) {
    struct Case {
        const char* text;
        int stored;
        const char* readBack;
    };
    // The number field is 12 bits with one hex digit per character from the left and F filling
    // unused digits. So "16" stores 0x16F, "" stores 0xFFF and a space stores F. A longer text
    // keeps three digits ("1234" becomes 0x123), and the other texts shown store a value that
    // reads back with leading zeros.
    const Case cases[] = {
        {"16", 0x16F, "16"},   {"5", 0x5FF, "5"},     {"", 0xFFF, ""},        {"1G", 0x001, "001"},
        {"01A", 0x01A, "01A"}, {"88A", 0x88A, "88A"}, {"1234", 0x123, "123"}, {"G", 0x000, "000"},
        {" 1", 0xF1F, " 1"},   {"0x1", 0x000, "000"},
    };
    for (const Case& c : cases) {
        HUSAChannelParams usa;
        HImageBytes image = AllUsedImage();
        usa.Load(image);
        usa.SetText(7, HChannelData::kNumberText, c.text);
        usa.Store(image);
        // The top nibble of the number word is left alone and stays F from the 0xFF image.
        EXPECT_EQ(RecordWord(image, kUSA, 7, 2), 0xF000 | c.stored) << c.text;
        EXPECT_EQ(usa.GetValue(7, Rows(usa).number), c.stored) << c.text;
        HUSAChannelParams again;
        // A second table loads the stored bytes, so the text it reads back comes from the image
        // alone.
        again.Load(image);
        EXPECT_EQ(again.GetNumberText(7), c.readBack) << c.text;
    }
}

TEST(ChannelFrequencyTest, SharedGroupsStoreRxAboveTxAndEXPKeepsItsOwn) {
    for (const GroupMap* g : {&kUSA, &kINTL, &kCANADA, &kEXP}) {
        auto table = g->make();
        HImageBytes image = AllUsedImage();
        table->Load(image);
        const auto& x = Rows(*table);
        table->SetValue(2, x.txFrequency, 156'800'000);
        table->SetValue(2, x.rxFrequency, 157'000'000);
        table->SetValue(2, x.duplex, 0);
        table->Store(image);
        // A Simplex channel of a shared group stores RX as TX + 4.6 MHz: 156.800 gives 161.400,
        // which is 25824 steps, and the 157.000 set before is dropped. EXP stores what it was
        // given.
        const int expectedRx = g == &kEXP ? 157'000'000 : 161'400'000;
        // TX is the word at record bytes 4 and 5, RX the word at bytes 6 and 7.
        EXPECT_EQ(Frequency(image, *g, 2, 4), 156'800'000 / 6250) << g->name;
        EXPECT_EQ(Frequency(image, *g, 2, 6), expectedRx / 6250) << g->name;
        auto again = g->make();
        again->Load(image);
        EXPECT_EQ(again->GetRxFreqText(2), g == &kEXP ? "157.000" : "161.400") << g->name;
        EXPECT_EQ(again->GetTxFreqText(2), "156.800") << g->name;
    }
}

TEST(ChannelFrequencyTest, FrequenciesAreStoredInWholeSteps) {
    HEXPChannelParams exp;
    HImageBytes image = AllUsedImage();
    exp.Load(image);
    // 156.8124 MHz is 25089 whole steps plus 6150 Hz, so Store keeps 25089 steps, which is
    // 156.806250 MHz.
    exp.SetValue(0, Rows(exp).txFrequency, 156'812'400);
    exp.Store(image);
    EXPECT_EQ(Frequency(image, kEXP, 0, 4), 156'806'250 / 6250);
    // The top bit of the frequency word is not part of the field.
    EXPECT_EQ(RecordByte(image, kEXP, 0, 4) & 0x80, 0x80);
}

TEST(ChannelFlagsTest, DuplexIsStoredOnlyWherePermitted) {
    struct Case {
        int duplex;
        int permitted;
        int storedBit; // inverted: 0 = Duplex
    };
    for (const GroupMap* g : {&kUSA, &kINTL, &kCANADA, &kEXP}) {
        // The stored bit is 0, meaning Duplex, only when duplex and permitted are both 1; the
        // permitted flag itself goes as given to bit 0 of record byte 1.
        for (const Case& c : {Case{1, 1, 0}, Case{1, 0, 1}, Case{0, 1, 1}, Case{0, 0, 1}}) {
            auto table = g->make();
            HImageBytes image = AllUsedImage();
            table->Load(image);
            table->SetValue(9, Rows(*table).duplex, c.duplex);
            table->SetValue(9, Rows(*table).duplexPermitted, c.permitted);
            table->Store(image);
            EXPECT_EQ(Bit(image, g->duplexArea, 9), c.storedBit)
                << g->name << " duplex " << c.duplex << " permitted " << c.permitted;
            EXPECT_EQ(RecordByte(image, *g, 9, 1) & 1, c.permitted) << g->name;
        }
    }
}

TEST(ChannelFlagsTest, LoadAndsDuplexWithPermittedAndScanWithUsed) {
    for (const GroupMap* g : {&kUSA, &kINTL, &kCANADA, &kEXP}) {
        HImageBytes image = AllUsedImage();
        SetBit(image, g->duplexArea, 4, 0);                              // Duplex ...
        image[static_cast<std::size_t>(g->records + 8 * 4 + 1)] &= 0xFE; // ... not permitted
        SetBit(image, g->duplexArea, 5, 0);                              // permitted Duplex
        SetBit(image, g->scanArea, 6, 0);                                // SCAN ...
        image[static_cast<std::size_t>(g->records + 8 * 6)] &=
            static_cast<std::uint8_t>(~(1 << g->usedBit)); // ... of an unused channel
        SetBit(image, g->scanArea, 7, 0);
        auto table = g->make();
        table->Load(image);
        const auto& x = Rows(*table);
        // Load keeps duplex only where the record permits it and scan only where the channel is
        // used, so channels 4 and 6 read 0 though their bits say Duplex and SCAN. Scan bits are
        // inverted too, so channel 7's 0 bit loads as 1.
        EXPECT_EQ(table->GetValue(4, x.duplex), 0) << g->name;
        EXPECT_EQ(table->GetValue(5, x.duplex), 1) << g->name;
        EXPECT_EQ(table->GetValue(6, x.scan), 0) << g->name;
        EXPECT_EQ(table->GetValue(7, x.scan), 1) << g->name;
        EXPECT_FALSE(table->IsUsed(6)) << g->name;
    }
}

TEST(ChannelFlagsTest, ScrambleNibblesAlternateLowAndHigh) {
    for (const GroupMap* g : {&kUSA, &kINTL, &kCANADA, &kEXP}) {
        auto table = g->make();
        HImageBytes image = AllUsedImage();
        table->Load(image);
        // A loaded nibble of 0xF reads back as code 15 and is not clamped.
        EXPECT_EQ(table->GetValue(0, Rows(*table).scramble), 0xF) << g->name;
        table->SetValue(2, Rows(*table).scramble, 1);
        table->SetValue(3, Rows(*table).scramble, 4);
        table->Store(image);
        // Scramble codes take one nibble per channel, two channels to a byte, with the even
        // channel low: channels 2 and 3, set to 1 and 4, share byte area + 1 as 0x41, while
        // channels 0 and 1 keep 0xFF.
        EXPECT_EQ(image[static_cast<std::size_t>(g->scrambleArea + 1)], 0x41) << g->name;
        EXPECT_EQ(image[static_cast<std::size_t>(g->scrambleArea)], 0xFF) << g->name;
    }
}

// Every record's used bit is cleared, yet Load marks channel 0 used and Store writes that back,
// while channel 1 stays unused.
TEST(ChannelUsedTest, ATableWithNoUsedChannelLoadsAndStoresChannelZeroUsed) {
    for (const GroupMap* g : {&kUSA, &kINTL, &kCANADA, &kEXP, &kWX}) {
        HImageBytes image = AllUsedImage();
        auto table = g->make();
        for (int i = 0; i < table->GetChannelCount(); ++i) {
            image[static_cast<std::size_t>(g->records + 8 * i)] &=
                static_cast<std::uint8_t>(~(1 << g->usedBit));
        }
        table->Load(image);
        EXPECT_EQ(table->CountUsed(), 1) << g->name;
        EXPECT_TRUE(table->IsUsed(0)) << g->name;
        table->Store(image);
        EXPECT_EQ((RecordByte(image, *g, 0, 0) >> g->usedBit) & 1, 1) << g->name;
        EXPECT_EQ((RecordByte(image, *g, 1, 0) >> g->usedBit) & 1, 0) << g->name;
    }
}

// Clearing every used value through the table ends the same way: Store writes channel 0 as used,
// and afterwards the table reports it used as well.
TEST(ChannelUsedTest, ClearingEveryChannelStillStoresOneUsed) {
    for (const GroupMap* g : {&kUSA, &kINTL, &kCANADA, &kEXP, &kWX}) {
        HImageBytes image = AllUsedImage();
        image[kCurrentGroupByte] = 0xFC; // USA is the current group
        auto table = g->make();
        table->Load(image);
        for (int i = 0; i < table->GetChannelCount(); ++i) {
            table->SetValue(i, Rows(*table).used, 0);
        }
        table->Store(image);
        EXPECT_TRUE(table->IsUsed(0)) << g->name;
        EXPECT_EQ(table->CountUsed(), 1) << g->name;
        EXPECT_EQ((RecordByte(image, *g, 0, 0) >> g->usedBit) & 1, 1) << g->name;
    }
}

TEST(ChannelUsedTest, EXPMembershipBitsFollowTheUsedBit) {
    HEXPChannelParams exp;
    HImageBytes image = AllUsedImage();
    exp.Load(image);
    exp.SetValue(1, Rows(exp).used, 0);
    exp.SetValue(2, Rows(exp).firstMember, 0); // used, but a stray membership value
    exp.Store(image);
    // EXP's unused channel 1 stores 0xD8: 0xFF without the used bit 0x20 is 0xDF, and the three
    // low bits are cleared with it. Used channel 2 stores 0xFF even though its first membership
    // value was set to 0.
    EXPECT_EQ(RecordByte(image, kEXP, 1, 0), 0xD8);
    EXPECT_EQ(RecordByte(image, kEXP, 2, 0), 0xFF);
}

// Loads and stores move whole rows; a row read at once must be what reading
// each channel gives, and nothing may land past the table or in the name.
TEST(ChannelRowTest, WholeRowsAgreeWithSingleValuesAndStayInTheTable) {
    // Each check runs on the USA, EXP and WX layouts.
    for (const HChannelLayout* layout :
         {&HChannelLayout::USA(), &HChannelLayout::EXP(), &HChannelLayout::WX()}) {
        HImageBytes image{};
        for (std::size_t k = 0; k < image.size(); ++k) {
            // The pattern k * 7 + (k >> 5) makes neighbouring bytes differ, so a read or write at
            // the wrong byte or bit changes the result.
            image[k] = static_cast<std::uint8_t>(k * 7 + (k >> 5));
        }
        // Two entries past the largest table let the test read channels beyond the end of every
        // layout and compare them with Read.
        std::array<int, HChannelLayout::kMostChannels + 2> row{};
        for (int r = 0; r < layout->rowCount; ++r) {
            layout->ReadRow(image, r, row);
            for (int channel = 0; channel < static_cast<int>(row.size()); ++channel) {
                EXPECT_EQ(row[static_cast<std::size_t>(channel)], layout->Read(image, channel, r))
                    << layout->name << " row " << r << " channel " << channel;
            }
            // Writing back what was read changes nothing, the entries past the
            // table included.
            const HImageBytes before = image;
            // Filling with 1 and then reading only channelCount entries leaves 1 in the entries
            // past the table, which WriteRow must ignore for the image to stay as it was.
            row.fill(1);
            layout->ReadRow(
                image, r,
                std::span<int>(row).first(static_cast<std::size_t>(layout->channelCount)));
            layout->WriteRow(image, r, row);
            EXPECT_EQ(image, before) << layout->name << " row " << r;
        }
        // The name row holds no number: it reads -1 and writes nothing.
        const HImageBytes before = image;
        std::array<int, HChannelLayout::kMostChannels> zeros{};
        layout->WriteRow(image, layout->index.name, zeros);
        EXPECT_EQ(image, before) << layout->name;
    }
}

} // namespace
