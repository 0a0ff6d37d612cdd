#pragma once

#include "image/HFieldDesc.h"
#include "image/HMemoryImage.h"
#include "params/HRowValues.h"
#include "params/ListFormat.h"
#include "params/ListItem.h"
#include "radio/HRadioModel.h"

#include <array>
#include <span>
#include <string>
#include <vector>

class HChannelParams;
class HUSAChannelParams;
class HINTLChannelParams;
class HCANADAChannelParams;
class HEXPChannelParams;

// Settings of whole channel groups: which groups the radio offers, TX TOT and
// Status Icon per group, the priority channel of USA, INTL and CANADA with its
// candidate lists, the current group and the product type.
//
// Priority channels and candidate entries are channel references: an index
// 0..80 into the group's own table, or 81 + i for EXP channel i. They are
// checked against the four channel tables given at construction (owned by the
// caller, who must keep them alive and decode or encode them before this
// object): a reference to an unused or nonexistent channel silently becomes
// kNoPriority or kEmptyEntry.
//
// Encoding is StoreLists, then Store; decoding is Load.
class HAvailableChannelParams {
  public:
    enum Row : int {
        kUSAEnable = 0, // enables: 0 disabled, 1 enabled
        kINTLEnable = 1,
        kCANADAEnable = 2,
        kEXPEnable = 3,
        kWXEnable = 4,
        kWeatherGroupFlag = 5,
        kUSATxTot = 6, // TX TOT: 0 OFF, 1 ON
        kINTLTxTot = 7,
        kCANADATxTot = 8,
        kEXPTxTot = 9,
        kUSAPriority = 10, // channel reference, kNoPriority for none
        kINTLPriority = 11,
        kCANADAPriority = 12,
        kUSAStatusIcon = 13, // Status Icon: 0 OFF, 1 ON
        kINTLStatusIcon = 14,
        kCANADAStatusIcon = 15,
        kEXPStatusIcon = 16,
        kCurrentGroup = 17, // 0 USA, 1 INTL, 2 CANADA, kNoCurrentGroup
        kPriorityWatch = 18,
        kGroupStateA = 19,
        kGroupStateB = 20,
        kGroupStateC = 21,
        kProductType = 22, // read-only
        kRowCount = 23
    };

    // USA, INTL and CANADA: the groups with a priority channel and a candidate list.
    static constexpr int kMainGroupCount = 3;
    static constexpr int kNoCurrentGroup = 3;
    static constexpr int kNoPriority = 255;
    static constexpr int kEmptyEntry = 0xFFFF;
    static constexpr int kFirstEXPReference = 81;
    // A candidate list: channels 09 and 16 (indices 13 and 20), then the ten stored entries.
    static constexpr int kListSize = 12;
    static constexpr int kFixedEntries = 2;
    static constexpr int kStoredEntries = kListSize - kFixedEntries;
    static constexpr int kListEntryBytes = 2;
    static constexpr const char* kNothingText = "nothing";

    HAvailableChannelParams(const HUSAChannelParams& usa, const HINTLChannelParams& intl,
                            const HCANADAChannelParams& canada, const HEXPChannelParams& exp);

    // Rows to their defaults; each candidate list to 13, 20 and ten empty entries.
    void InitDefaults();
    // Decodes the rows and lists; keeps at least one of USA, INTL, CANADA enabled.
    void Load(const HImageBytes& image);
    // Priority channels and candidate entries that no longer name a used
    // channel become kNoPriority and kEmptyEntry, as on Load; a page calls it
    // when it is shown, since channels may have been switched off meanwhile.
    void CheckReferences();
    // Checks the stored candidate entries and writes them.
    void StoreLists(HImageBytes& image);
    // Sets the current group and priority-watch flag, checks the priority
    // channels, writes every row (the product type stays as the image has it).
    void Store(HImageBytes& image);

    // Rows outside 0..22 read -1 and ignore writes.
    int GetValue(int row) const { return m_values.Get(row); }
    void SetValue(int row, int value) { m_values.Set(row, value); }
    HProductType GetProductType() const {
        return static_cast<HProductType>(GetValue(kProductType));
    }
    // Group-state flags A, B and C to 0 (a group enable or a channel changed).
    void ClearGroupStateFlags();

    // The group page's lists in this order: TX TOT of USA, INTL, CANADA, EXP;
    // priority channel of USA, INTL, CANADA; Status Icon of USA, INTL, CANADA, EXP.
    std::vector<ListFormat> GetChoiceLists() const;
    // "OFF" (0) and "ON" (1), the items of the TX TOT and Status Icon lists.
    static const std::vector<ListItem>& GetListItems();

    // Candidate list and its display texts of group 0..2; empty for other groups.
    const std::vector<int>& GetCandidateList(int group) const;
    const std::vector<std::string>& GetCandidateTexts(int group) const;

    // The descriptor rows, and the first stored candidate entry of each main
    // group (entry k of a group lies kListEntryBytes * k further on).
    static std::span<const HFieldDesc> Rows();
    // The row of a group's enable by its HGroupId; -1 for any other id.
    static int EnableRow(int groupId);
    static std::span<const HFieldDesc> ListRows();

    // True when a reference of main group 0..2 names a used channel of the
    // group's own table or of EXP.
    bool IsValidReference(int group, int reference) const;

  private:
    std::string ReferenceText(int group, int reference) const;
    void CheckPriorityChannels();
    void CheckEntry(int group, int entry);
    void ResetLists();

    std::array<const HChannelParams*, kMainGroupCount> m_tables;
    const HChannelParams* m_exp;
    HRowValues m_values;
    std::array<std::vector<int>, kMainGroupCount> m_lists;
    std::array<std::vector<std::string>, kMainGroupCount> m_texts;
};
