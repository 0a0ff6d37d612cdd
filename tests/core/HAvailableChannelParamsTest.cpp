/*
 * Checks HAvailableChannelParams, the group settings and per-group priority candidate lists,
 * against a default device image and the four channel tables it is built over. The fixture loads
 * and stores every table against one shared byte image. Tests then read raw bytes at offsets fixed
 * in this file, so they check both the decoded values and the exact bits written. Groups load and
 * store after the channel tables, because priority and candidate references are checked against
 * whether the referenced channel is used. Most tests edit a byte, load, change a value, store and
 * inspect the image.
 */
#include "params/HAvailableChannelParams.h"

#include "log/HLogPrint.h"
#include "params/HCANADAChannelParams.h"
#include "params/HDefaultImages.h"
#include "params/HEXPChannelParams.h"
#include "params/HINTLChannelParams.h"
#include "params/HUSAChannelParams.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

// Offsets of the group settings in the radio's memory map, written out
// independently of the descriptor rows.
namespace {

constexpr int kPriority[] = {0x0014, 0x0015, 0x0016};
// Bits 6, 5 and 4 mark USA, INTL and CANADA as disabled, as the table in
// AtLeastOneMainGroupStaysEnabled shows. Bit 3 belongs to EXP.
constexpr int kEnables = 0x0034;
// Bits 0-1 hold the current group, with 3 meaning none, and bit 4 holds the priority watch.
constexpr int kGroupByte = 0x0031;
constexpr int kStateFlags = 0x0019;
// Each list holds 10 two-byte entries, so the three lists lie 20 bytes apart: 0x89, 0x9D, 0xB1.
constexpr int kLists[] = {0x0089, 0x009D, 0x00B1};
constexpr int kProductTypeByte = 0x0007;

using Params = HAvailableChannelParams;

class AvailableGroupsTest : public ::testing::Test {
  protected:
    // A copy of the default KH250S image; tests edit this copy freely and some reset it per case.
    HImageBytes image = *HDefaultImages::Find(HProductType::KH250S);
    HUSAChannelParams usa;
    HINTLChannelParams intl;
    HCANADAChannelParams canada;
    HEXPChannelParams exp;
    // Built over references to the four tables, which its checks consult.
    Params groups{usa, intl, canada, exp};
    HChannelParams* tables[3] = {&usa, &intl, &canada};

    // Groups load last, so their checks of priority and list references see the channel tables
    // just loaded.
    void LoadAll() {
        usa.Load(image);
        intl.Load(image);
        canada.Load(image);
        exp.Load(image);
        groups.Load(image);
    }

    // In the order the document encodes.
    void StoreAll() {
        usa.Store(image);
        intl.Store(image);
        canada.Store(image);
        exp.Store(image);
        // Candidate lists are written by their own call, ahead of the other group bytes.
        groups.StoreLists(image);
        groups.Store(image);
    }

    // Writes a reference big-endian into slot k of a group's list. For group 1, slot 0 and
    // reference 30, it puts 0x00 at 0x9D and 0x1E at 0x9E.
    void SetListEntry(int group, int k, int reference) {
        const auto at = static_cast<std::size_t>(kLists[group] + 2 * k);
        image[at] = static_cast<std::uint8_t>(reference >> 8);
        image[at + 1] = static_cast<std::uint8_t>(reference);
    }

    // Reads back the big-endian value that SetListEntry writes.
    int ListEntry(int group, int k) const {
        const auto at = static_cast<std::size_t>(kLists[group] + 2 * k);
        return (image[at] << 8) | image[at + 1];
    }
};

// Every candidate list starts with the two fixed entries 13 and 20, shown as 09 and 16, followed
// by ten empty slots shown as "nothing". A group index outside 0-2 gives empty vectors.
TEST_F(AvailableGroupsTest, DefaultImageDecodes) {
    LoadAll();
    const int expected[Params::kRowCount] = {1,  1, 1, 0, 1, 1, 1, 1, 1, 1, 20, 20,
                                             20, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0};
    for (int row = 0; row < Params::kRowCount; ++row) {
        EXPECT_EQ(groups.GetValue(row), expected[row]) << "row " << row;
    }
    for (int group = 0; group < 3; ++group) {
        std::vector<int> list(12, Params::kEmptyEntry);
        list[0] = 13;
        list[1] = 20;
        std::vector<std::string> texts(12, "nothing");
        texts[0] = "09";
        texts[1] = "16";
        EXPECT_EQ(groups.GetCandidateList(group), list) << group;
        EXPECT_EQ(groups.GetCandidateTexts(group), texts) << group;
    }
    EXPECT_TRUE(groups.GetCandidateList(3).empty());
    EXPECT_TRUE(groups.GetCandidateTexts(-1).empty());
}

// If Load finds USA, INTL and CANADA all disabled, it enables USA again; the EXP bit plays no part
// in that check. Store then writes the first enabled main group as current: 0x40 (USA off) gives
// group 1, and 0x60 gives group 2.
TEST_F(AvailableGroupsTest, AtLeastOneMainGroupStaysEnabled) {
    struct Case {
        int disabledBits; // of byte 0034, set = disabled
        int usa, intl, canada;
        int currentGroup; // written into 0031 bits 0-1 at Store
    };
    const Case cases[] = {
        {0x00, 1, 1, 1, 0}, {0x40, 0, 1, 1, 1},
        {0x60, 0, 0, 1, 2}, {0x70, 1, 0, 0, 0}, // all three off: USA comes back
        {0x78, 1, 0, 0, 0},                     // EXP does not count
        {0x20, 1, 0, 1, 0},
    };
    for (const Case& c : cases) {
        image = *HDefaultImages::Find(HProductType::KH250S);
        // The 0x8F mask clears bits 4 to 6 and keeps the rest of the default byte before the
        // case's bits are set.
        image[kEnables] = static_cast<std::uint8_t>((image[kEnables] & 0x8F) | c.disabledBits);
        LoadAll();
        EXPECT_EQ(groups.GetValue(Params::kUSAEnable), c.usa) << c.disabledBits;
        EXPECT_EQ(groups.GetValue(Params::kINTLEnable), c.intl) << c.disabledBits;
        EXPECT_EQ(groups.GetValue(Params::kCANADAEnable), c.canada) << c.disabledBits;
        StoreAll();
        EXPECT_EQ((image[kEnables] >> 6) & 1, 1 - c.usa) << c.disabledBits;
        EXPECT_EQ(image[kGroupByte] & 3, c.currentGroup) << c.disabledBits;
    }
}

// Turning USA back on is reported once, at log level 2, and only when all three main groups were
// off; the default image logs nothing.
TEST_F(AvailableGroupsTest, ReenablingUSAIsLogged) {
    std::vector<std::string> logged;
    LogSetObserver([&logged](int level, int, const char*, int, const std::string& text) {
        logged.push_back(std::to_string(level) + " " + text);
    });
    LoadAll();
    EXPECT_TRUE(logged.empty());
    image[kEnables] |= 0x70;
    LoadAll();
    // The observer is removed before the checks, since its lambda refers to the local vector.
    LogSetObserver(nullptr);
    const std::vector<std::string> expected = {
        "2 全てのグループがDisableのため、USAをEnableに設定します"};
    EXPECT_EQ(logged, expected);
}

// All main groups are switched off through SetValue and then stored. No group can be chosen, so
// the row reads kNoCurrentGroup and bits 0-1 of the group byte are written as 3.
TEST_F(AvailableGroupsTest, StoreWithEveryMainGroupOffWritesNoCurrentGroup) {
    LoadAll();
    for (int row : {Params::kUSAEnable, Params::kINTLEnable, Params::kCANADAEnable}) {
        groups.SetValue(row, 0);
    }
    groups.Store(image);
    EXPECT_EQ(groups.GetValue(Params::kCurrentGroup), Params::kNoCurrentGroup);
    EXPECT_EQ(image[kGroupByte] & 3, 3);
}

// Priority references: channel 0 (number 01) is not a USA channel; EXP
// references count from 81 whether or not EXP is enabled.
TEST_F(AvailableGroupsTest, PriorityReferencesToUnusedChannelsBecomeNone) {
    struct Case {
        int reference;
        int expected[3]; // USA, INTL, CANADA
    };
    // Traces: reference 0 is dropped for USA only, and 1 for INTL and CANADA only. 81 (EXP channel
    // 0) stays in all three groups. 90 (an unused EXP channel) is dropped, as is anything from 121
    // up, which lies past the 40 EXP channels counted from 81. Dropped references read as 255.
    const Case cases[] = {
        {20, {20, 20, 20}},     {0, {255, 0, 0}},       {1, {1, 255, 255}},
        {81, {81, 81, 81}},     {90, {255, 255, 255}},  {121, {255, 255, 255}},
        {200, {255, 255, 255}}, {255, {255, 255, 255}}, {80, {80, 255, 255}},
    };
    for (const Case& c : cases) {
        image = *HDefaultImages::Find(HProductType::KH250S);
        for (int group = 0; group < 3; ++group) {
            image[static_cast<std::size_t>(kPriority[group])] =
                static_cast<std::uint8_t>(c.reference);
        }
        LoadAll();
        for (int group = 0; group < 3; ++group) {
            EXPECT_EQ(groups.GetValue(Params::kUSAPriority + group), c.expected[group])
                << "reference " << c.reference << " group " << group;
        }
    }
}

// A priority on EXP channel 9 survives load and store while that channel is used, even with EXP
// disabled. Once the channel is unused, the next StoreAll clears the priority and writes 255, and
// a reload keeps it cleared.
TEST_F(AvailableGroupsTest, EXPPriorityFollowsTheEXPChannel) {
    image[kPriority[0]] = 90; // EXP channel 9; EXP itself stays disabled
    exp.Load(image);
    exp.SetValue(9, exp.Layout().index.used, 1);
    exp.Store(image);
    LoadAll();
    EXPECT_EQ(groups.GetValue(Params::kUSAPriority), 90);
    StoreAll();
    EXPECT_EQ(image[kPriority[0]], 90);

    exp.SetValue(9, exp.Layout().index.used, 0);
    StoreAll();
    EXPECT_EQ(groups.GetValue(Params::kUSAPriority), Params::kNoPriority);
    EXPECT_EQ(image[kPriority[0]], 255);
    LoadAll();
    EXPECT_EQ(groups.GetValue(Params::kUSAPriority), Params::kNoPriority);
}

// Bit 4 is set in every case, yet Store keeps it only when the current group has a priority whose
// channel is used; the current group is USA if enabled, otherwise INTL. With USA off, an INTL
// priority of 255 or an unused channel 20 clears it.
TEST_F(AvailableGroupsTest, PriorityWatchFollowsTheCurrentGroupsPriority) {
    struct Case {
        int usaEnabled;
        int intlPriority;
        bool intlChannel20Used;
        int watch; // bit 4 of 0031 after Store
    };
    const Case cases[] = {
        {0, 255, true, 0},
        {0, 20, true, 1},
        {0, 20, false, 0}, // the priority channel is dropped, so is the watch
        {1, 255, true, 1}, // USA is current and has its priority channel
    };
    for (const Case& c : cases) {
        image = *HDefaultImages::Find(HProductType::KH250S);
        image[kGroupByte] |= 0x10;
        LoadAll();
        groups.SetValue(Params::kUSAEnable, c.usaEnabled);
        groups.SetValue(Params::kINTLPriority, c.intlPriority);
        intl.SetValue(20, intl.Layout().index.used, c.intlChannel20Used ? 1 : 0);
        StoreAll();
        EXPECT_EQ(image[kGroupByte] & 3, c.usaEnabled != 0 ? 0 : 1);
        EXPECT_EQ((image[kGroupByte] >> 4) & 1, c.watch)
            << c.usaEnabled << " " << c.intlPriority << " " << c.intlChannel20Used;
    }
}

TEST_F(AvailableGroupsTest, CandidateEntriesAreCheckedAndOnlyTheStoredOnesWritten) {
    // USA: 01 is not a USA channel, 01A is; EXP channel 0 is used, 1 is not.
    const int stored[10] = {20, 0, 1, 81, 82, Params::kEmptyEntry, 500, 121, 80, 13};
    for (int k = 0; k < 10; ++k) {
        SetListEntry(0, k, stored[k]);
    }
    LoadAll();
    const std::vector<int> list = {13,     20,     20,     0xFFFF, 1,  81,
                                   0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 80, 13};
    const std::vector<std::string> texts = {"09",      "16",      "16",      "nothing",
                                            "01A",     "001",     "nothing", "nothing",
                                            "nothing", "nothing", "88A",     "09"};
    EXPECT_EQ(groups.GetCandidateList(0), list);
    EXPECT_EQ(groups.GetCandidateTexts(0), texts);

    StoreAll();
    for (int k = 0; k < 10; ++k) {
        // Slots 2 to 11 of the checked list are exactly what goes back to the image, so rejected
        // entries are written as empty.
        EXPECT_EQ(ListEntry(0, k), list[static_cast<std::size_t>(k + 2)]) << k;
    }
    // INTL and CANADA lists stay empty: the fixed entries 13 and 20 are never stored.
    for (int group = 1; group < 3; ++group) {
        for (int k = 0; k < 10; ++k) {
            EXPECT_EQ(ListEntry(group, k), Params::kEmptyEntry) << group << " " << k;
        }
    }
}

// Marking INTL channel 30 unused after load is enough for StoreAll to empty the slot that refers
// to it, both in the image and in the in-memory list and texts.
TEST_F(AvailableGroupsTest, StoreListsDropsEntriesWhoseChannelWasJustUnused) {
    SetListEntry(1, 0, 30); // INTL channel 22
    LoadAll();
    ASSERT_EQ(groups.GetCandidateTexts(1)[2], "22");
    intl.SetValue(30, intl.Layout().index.used, 0);
    StoreAll();
    EXPECT_EQ(ListEntry(1, 0), Params::kEmptyEntry);
    EXPECT_EQ(groups.GetCandidateList(1)[2], Params::kEmptyEntry);
    EXPECT_EQ(groups.GetCandidateTexts(1)[2], "nothing");
}

// Fixed entries are checked per group: USA's unused channel 13 blanks USA's first slot, while
// INTL's first slot still shows 13.
TEST_F(AvailableGroupsTest, FixedEntriesShowNothingWhenTheirChannelIsUnused) {
    usa.Load(image);
    usa.SetValue(13, usa.Layout().index.used, 0);
    usa.Store(image);
    LoadAll();
    EXPECT_EQ(groups.GetCandidateList(0)[0], Params::kEmptyEntry);
    EXPECT_EQ(groups.GetCandidateTexts(0)[0], "nothing");
    EXPECT_EQ(groups.GetCandidateList(1)[0], 13);
}

// Store leaves the product type byte as each image had it, 0xFF in the KH350S image and 0x7F in
// the KH250S one, whatever SetValue was given.
TEST_F(AvailableGroupsTest, ProductTypeIsReadOnly) {
    image = *HDefaultImages::Find(HProductType::KH350S);
    LoadAll();
    EXPECT_EQ(groups.GetProductType(), HProductType::KH350S);
    groups.SetValue(Params::kProductType, 0);
    groups.Store(image);
    EXPECT_EQ(image[kProductTypeByte], 0xFF);
    image = *HDefaultImages::Find(HProductType::KH250S);
    groups.SetValue(Params::kProductType, 1);
    groups.Store(image);
    EXPECT_EQ(image[kProductTypeByte], 0x7F);
}

// Clearing the flags turns 0xFF into 0x37, so exactly bits 3, 6 and 7 are cleared, while the
// weather group flag still reads 1.
TEST_F(AvailableGroupsTest, ClearGroupStateFlagsClearsOnlyThem) {
    image[kStateFlags] = 0xFF;
    LoadAll();
    for (int row : {Params::kGroupStateA, Params::kGroupStateB, Params::kGroupStateC}) {
        EXPECT_EQ(groups.GetValue(row), 1);
    }
    groups.ClearGroupStateFlags();
    groups.Store(image);
    EXPECT_EQ(image[kStateFlags], 0x37);
    EXPECT_EQ(groups.GetValue(Params::kWeatherGroupFlag), 1);
}

// Rows -1, kRowCount and 100 all lie outside the table: SetValue ignores them and GetValue returns
// -1.
TEST_F(AvailableGroupsTest, RowsOutsideTheTableAreIgnored) {
    for (int row : {-1, static_cast<int>(Params::kRowCount), 100}) {
        groups.SetValue(row, 7);
        EXPECT_EQ(groups.GetValue(row), -1);
    }
}

// There are eleven choice lists. The three priority lists, at positions 4 to 6, take their values
// and names from the group's candidate list, lead with OFF as 255 and exclude 0xFFFF. Putting 81
// in CANADA's slot 3 adds EXP channel 001 to that list.
TEST_F(AvailableGroupsTest, ChoiceLists) {
    SetListEntry(2, 3, 81);
    LoadAll();
    const std::vector<ListFormat> lists = groups.GetChoiceLists();
    ASSERT_EQ(lists.size(), 11U);
    const int kinds[] = {0, 0, 0, 0, 2, 2, 2, 0, 0, 0, 0};
    for (std::size_t k = 0; k < lists.size(); ++k) {
        EXPECT_EQ(lists[k].listKind, kinds[k]) << k;
        if (lists[k].listKind == ListFormat::kNamedItems) {
            const std::vector<ListItem> entries = lists[k].Entries(Params::GetListItems());
            ASSERT_EQ(entries.size(), 2U) << k;
            EXPECT_EQ(entries[0], (ListItem{"OFF", 0, true}));
            EXPECT_EQ(entries[1], (ListItem{"ON", 1, true}));
            EXPECT_TRUE(lists[k].firstText.empty());
        }
    }
    for (int group = 0; group < 3; ++group) {
        const ListFormat& priority = lists[static_cast<std::size_t>(4 + group)];
        EXPECT_EQ(priority.count, 11);
        EXPECT_EQ(priority.firstText, "OFF");
        EXPECT_EQ(priority.firstValue, 255);
        EXPECT_EQ(priority.excluded, 0xFFFF);
        EXPECT_TRUE(priority.unit.empty());
        EXPECT_EQ(priority.values, groups.GetCandidateList(group));
        EXPECT_EQ(priority.names, groups.GetCandidateTexts(group));
    }
    // What the CANADA priority list shows: OFF, 09, 16 and EXP channel 001.
    const std::vector<ListItem> shown = lists[6].Entries();
    // The nine empty slots equal the excluded value and are left out, so four entries remain.
    const std::vector<ListItem> expected = {
        {"OFF", 255, true}, {"09  ", 13, true}, {"16  ", 20, true}, {"001  ", 81, true}};
    EXPECT_EQ(shown, expected);
}

// InitDefaults overrides what was loaded. EXP is enabled although the byte marks everything
// disabled, CANADA's priority is 20, and USA's stored entry is dropped, leaving only the two fixed
// entries.
TEST_F(AvailableGroupsTest, InitDefaultsResetsRowsAndLists) {
    SetListEntry(0, 0, 20);
    image[kEnables] = 0xFF;
    LoadAll();
    groups.InitDefaults();
    EXPECT_EQ(groups.GetValue(Params::kEXPEnable), 1);
    EXPECT_EQ(groups.GetValue(Params::kCANADAPriority), 20);
    const std::vector<int> list = {13,     20,     0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF,
                                   0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF};
    EXPECT_EQ(groups.GetCandidateList(0), list);
}

} // namespace
