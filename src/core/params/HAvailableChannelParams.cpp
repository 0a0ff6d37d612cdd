/*
 * Holds the channel-group settings as rows of one HRowValues, plus a twelve-entry candidate list
 * for each of USA, INTL and CANADA with a parallel list of display texts. References in those
 * lists and in the priority rows are checked against the channel tables given at construction;
 * CheckEntry and CheckPriorityChannels replace any reference that no longer names a used channel.
 * Load decodes, then checks. StoreLists checks and writes the stored entries, and Store derives
 * the current group and priority-watch flag before writing the rows.
 */
#include "params/HAvailableChannelParams.h"

#include "image/HFieldAccessor.h"
#include "image/HProductInfo.h"
#include "image/HRecordAccessor.h"
#include "log/HLogPrint.h"
#include "params/HCANADAChannelParams.h"
#include "params/HCurrentGroupField.h"
#include "params/HEXPChannelParams.h"
#include "params/HINTLChannelParams.h"
#include "params/HUSAChannelParams.h"

#include <cstdint>

namespace {

constexpr int kInverted = 1;

// Byte 0034 holds the group enables, stored inverted (0 = enabled); byte 0035
// the Status Icons (bits 7..4) and TX TOTs (bits 3..0) of USA, INTL, CANADA, EXP.
constexpr HFieldDesc kRows[HAvailableChannelParams::kRowCount] = {
    NumberRow(0x0034, 6, 1, 1, kInverted), // 0 USA enable
    NumberRow(0x0034, 5, 1, 1, kInverted), // 1 INTL enable
    NumberRow(0x0034, 4, 1, 1, kInverted), // 2 CANADA enable
    NumberRow(0x0034, 3, 1, 1, kInverted), // 3 EXP enable
    NumberRow(0x0034, 7, 1, 1, kInverted), // 4 WX enable
    NumberRow(0x0018, 3, 1, 1),            // 5 weather-group flag
    NumberRow(0x0035, 3, 1, 1),            // 6 USA TX TOT
    NumberRow(0x0035, 2, 1, 1),            // 7 INTL TX TOT
    NumberRow(0x0035, 1, 1, 1),            // 8 CANADA TX TOT
    NumberRow(0x0035, 0, 1, 1),            // 9 EXP TX TOT
    NumberRow(0x0014, 0, 8, 20),           // 10 USA priority channel
    NumberRow(0x0015, 0, 8, 20),           // 11 INTL priority channel
    NumberRow(0x0016, 0, 8, 20),           // 12 CANADA priority channel
    NumberRow(0x0035, 7, 1, 1),            // 13 USA Status Icon
    NumberRow(0x0035, 6, 1, 1),            // 14 INTL Status Icon
    NumberRow(0x0035, 5, 1, 1),            // 15 CANADA Status Icon
    NumberRow(0x0035, 4, 1, 1),            // 16 EXP Status Icon
    kCurrentGroupRow,                      // 17 current group
    NumberRow(0x0031, 4, 1, 0),            // 18 priority-watch flag
    NumberRow(0x0019, 7, 1, 0),            // 19 group-state flag A
    NumberRow(0x0019, 6, 1, 0),            // 20 group-state flag B
    NumberRow(0x0019, 3, 1, 0),            // 21 group-state flag C
    kProductTypeRow,                       // 22 product type
};

// Ten big-endian 16-bit references per group, stepped by a record accessor.
constexpr HFieldDesc kListRows[HAvailableChannelParams::kMainGroupCount] = {
    NumberRow(0x0089, 0, 16, HAvailableChannelParams::kEmptyEntry), // USA
    NumberRow(0x009D, 0, 16, HAvailableChannelParams::kEmptyEntry), // INTL
    NumberRow(0x00B1, 0, 16, HAvailableChannelParams::kEmptyEntry), // CANADA
};

// Channels 09 and 16 of the shared table head every candidate list.
constexpr int kFixedCandidates[HAvailableChannelParams::kFixedEntries] = {13, 20};

// Indexed by main group 0..2, the same order as m_tables, m_lists and m_texts.
constexpr int kEnableRows[] = {HAvailableChannelParams::kUSAEnable,
                               HAvailableChannelParams::kINTLEnable,
                               HAvailableChannelParams::kCANADAEnable};
constexpr int kPriorityRows[] = {HAvailableChannelParams::kUSAPriority,
                                 HAvailableChannelParams::kINTLPriority,
                                 HAvailableChannelParams::kCANADAPriority};

bool IsMainGroup(int group) {
    return group >= 0 && group < HAvailableChannelParams::kMainGroupCount;
}

// Every caller passes a loop index or a group already bounded by IsMainGroup.
std::size_t Slot(int n) {
    return static_cast<std::size_t>(n);
}

} // namespace

// InitDefaults already reads number texts of the fixed candidates from the USA, INTL and CANADA
// tables, so those tables must be fully constructed before this object.
HAvailableChannelParams::HAvailableChannelParams(const HUSAChannelParams& usa,
                                                 const HINTLChannelParams& intl,
                                                 const HCANADAChannelParams& canada,
                                                 const HEXPChannelParams& exp)
    : m_tables{&usa, &intl, &canada}, m_exp(&exp), m_values(kRows) {
    InitDefaults();
}

std::span<const HFieldDesc> HAvailableChannelParams::Rows() {
    return kRows;
}

std::span<const HFieldDesc> HAvailableChannelParams::ListRows() {
    return kListRows;
}

// ResetLists leaves each list as {13, 20}, and resize pads it to twelve with kEmptyEntry. The
// fixed entries take their texts directly, without CheckEntry, so they show a number even when
// those channels are unused.
void HAvailableChannelParams::InitDefaults() {
    m_values.InitDefaults();
    ResetLists();
    for (int group = 0; group < kMainGroupCount; ++group) {
        m_lists[Slot(group)].resize(kListSize, kEmptyEntry);
        m_texts[Slot(group)].assign(kListSize, kNothingText);
        for (int entry = 0; entry < kFixedEntries; ++entry) {
            m_texts[Slot(group)][Slot(entry)] = ReferenceText(group, kFixedCandidates[entry]);
        }
    }
}

void HAvailableChannelParams::ResetLists() {
    for (int group = 0; group < kMainGroupCount; ++group) {
        m_lists[Slot(group)].assign(std::begin(kFixedCandidates), std::end(kFixedCandidates));
        m_texts[Slot(group)].clear();
    }
}

void HAvailableChannelParams::Load(const HImageBytes& image) {
    // The accessors only read here.
    auto* bytes = const_cast<std::uint8_t*>(image.data());
    const HFieldAccessor rows(kRows, kRowCount, bytes);
    m_values.Load(rows, 0, kRowCount);

    // Only the three main groups count here; an image with just EXP or WX enabled still gets USA
    // enabled.
    if (GetValue(kUSAEnable) == 0 && GetValue(kINTLEnable) == 0 && GetValue(kCANADAEnable) == 0) {
        SetValue(kUSAEnable, 1);
        PL46_LOG(2, "%s", "全てのグループがDisableのため、USAをEnableに設定します");
    }
    // Each list is rebuilt as the two fixed candidates followed by records 0..9 from the image,
    // twelve entries in all.
    ResetLists();
    // Record k lies 2k bytes past each group's row. Example: USA entry 3 is read from
    // 0x0089+6=0x008F.
    HRecordAccessor entries(kListRows, kMainGroupCount, bytes, 0, kListEntryBytes);
    for (int k = 0; k < kStoredEntries; ++k) {
        entries.SelectRecord(k);
        for (int group = 0; group < kMainGroupCount; ++group) {
            m_lists[Slot(group)].push_back(entries.ReadValue(group));
        }
    }
    for (int group = 0; group < kMainGroupCount; ++group) {
        // Texts start as "nothing" and CheckReferences fills them in. Unlike InitDefaults, this
        // also checks fixed entries 13 and 20, which become empty if those channels are unused.
        m_texts[Slot(group)].assign(kListSize, kNothingText);
    }
    CheckReferences();
}

void HAvailableChannelParams::CheckReferences() {
    CheckPriorityChannels();
    for (int group = 0; group < kMainGroupCount; ++group) {
        for (int entry = 0; entry < kListSize; ++entry) {
            CheckEntry(group, entry);
        }
    }
}

// Only entries 2..11 are written; the fixed two are never stored. Each entry is checked right
// before it is written, so a channel switched off since the last check goes out as kEmptyEntry.
void HAvailableChannelParams::StoreLists(HImageBytes& image) {
    HRecordAccessor entries(kListRows, kMainGroupCount, image.data(), 0, kListEntryBytes);
    for (int group = 0; group < kMainGroupCount; ++group) {
        for (int k = 0; k < kStoredEntries; ++k) {
            CheckEntry(group, kFixedEntries + k);
            entries.SelectRecord(k);
            entries.WriteValue(group, m_lists[Slot(group)][Slot(kFixedEntries + k)]);
        }
    }
}

void HAvailableChannelParams::Store(HImageBytes& image) {
    // The current group is the first enabled one of USA, INTL, CANADA. Example: USA disabled and
    // INTL enabled gives 1; all three disabled gives kNoCurrentGroup (3).
    int current = kNoCurrentGroup;
    for (int group = 0; group < kMainGroupCount; ++group) {
        if (GetValue(kEnableRows[group]) != 0) {
            current = group;
            break;
        }
    }
    SetValue(kCurrentGroup, current);
    // Check first, so that a priority channel that has just become invalid
    // also clears the priority watch.
    CheckPriorityChannels();
    // IsMainGroup is tested first because kPriorityRows has three entries and current may be 3.
    if (IsMainGroup(current) && GetValue(kPriorityRows[current]) == kNoPriority) {
        SetValue(kPriorityWatch, 0);
    }
    HFieldAccessor rows(kRows, kRowCount, image.data());
    m_values.Store(rows, 0, kRowCount);
}

// Group ids and row order differ (group 3 is WX, row 3 is EXP's enable), so this switch does the
// mapping.
int HAvailableChannelParams::EnableRow(int groupId) {
    switch (groupId) {
    case kGroupUSA:
        return kUSAEnable;
    case kGroupINTL:
        return kINTLEnable;
    case kGroupCANADA:
        return kCANADAEnable;
    case kGroupWX:
        return kWXEnable;
    case kGroupEXP:
        return kEXPEnable;
    default:
        return -1;
    }
}

void HAvailableChannelParams::ClearGroupStateFlags() {
    SetValue(kGroupStateA, 0);
    SetValue(kGroupStateB, 0);
    SetValue(kGroupStateC, 0);
}

// Example: for USA, reference 20 is checked in the USA table, and reference 85 as EXP channel 4.
bool HAvailableChannelParams::IsValidReference(int group, int reference) const {
    if (!IsMainGroup(group) || reference < 0) {
        return false;
    }
    // IsUsed is false past the end of a table, so references beyond EXP
    // channel 39 are invalid too.
    if (reference < kFirstEXPReference) {
        return m_tables[Slot(group)]->IsUsed(reference);
    }
    return m_exp->IsUsed(reference - kFirstEXPReference);
}

// Expects a main group 0..2 and a non-negative reference; references from 81 up are read from EXP.
std::string HAvailableChannelParams::ReferenceText(int group, int reference) const {
    if (reference < kFirstEXPReference) {
        return m_tables[Slot(group)]->GetNumberText(reference);
    }
    return m_exp->GetNumberText(reference - kFirstEXPReference);
}

void HAvailableChannelParams::CheckPriorityChannels() {
    for (int group = 0; group < kMainGroupCount; ++group) {
        const int reference = GetValue(kPriorityRows[group]);
        // Candidate lists are not consulted: a priority channel only has to name a used channel.
        if (reference != kNoPriority && !IsValidReference(group, reference)) {
            SetValue(kPriorityRows[group], kNoPriority);
        }
    }
}

void HAvailableChannelParams::CheckEntry(int group, int entry) {
    int& reference = m_lists[Slot(group)][Slot(entry)];
    std::string& text = m_texts[Slot(group)][Slot(entry)];
    // The empty marker is tested before any lookup, and a failed check resets the reference and
    // its text together, so the two lists stay aligned.
    if (reference != kEmptyEntry && IsValidReference(group, reference)) {
        text = ReferenceText(group, reference);
    } else {
        reference = kEmptyEntry;
        text = kNothingText;
    }
}

const std::vector<ListItem>& HAvailableChannelParams::GetListItems() {
    static const std::vector<ListItem> items = {{"OFF", 0, true}, {"ON", 1, true}};
    return items;
}

// Eleven lists in all. The priority lists copy the candidate values and texts as they stand at the
// call, so they are only current after Load or CheckReferences; kEmptyEntry is passed as the
// excluded value.
std::vector<ListFormat> HAvailableChannelParams::GetChoiceLists() const {
    ListFormat onOff;
    onOff.listKind = ListFormat::kNamedItems;
    onOff.count = static_cast<int>(GetListItems().size());

    std::vector<ListFormat> lists(4, onOff); // TX TOT of USA, INTL, CANADA, EXP
    for (int group = 0; group < kMainGroupCount; ++group) {
        ListFormat priority;
        priority.listKind = ListFormat::kValueList;
        priority.count = kListSize - 1;
        priority.firstText = "OFF";
        priority.firstValue = kNoPriority;
        priority.values = m_lists[Slot(group)];
        priority.names = m_texts[Slot(group)];
        priority.excluded = kEmptyEntry;
        lists.push_back(std::move(priority));
    }
    lists.insert(lists.end(), 4, onOff); // Status Icon of USA, INTL, CANADA, EXP
    return lists;
}

// Other groups get a shared empty vector, so the returned reference is always valid; a main
// group's list lives as long as this object.
const std::vector<int>& HAvailableChannelParams::GetCandidateList(int group) const {
    static const std::vector<int> none;
    return IsMainGroup(group) ? m_lists[Slot(group)] : none;
}

const std::vector<std::string>& HAvailableChannelParams::GetCandidateTexts(int group) const {
    static const std::vector<std::string> none;
    return IsMainGroup(group) ? m_texts[Slot(group)] : none;
}
