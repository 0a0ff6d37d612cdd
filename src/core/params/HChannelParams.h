#pragma once

#include "image/HMemoryImage.h"
#include "params/HChannelData.h"
#include "params/HChannelLayout.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

// A channel table: the decoded, editable channels of one channel group.
//
// Construct (descriptor defaults), Load from an image, edit through
// GetValue/SetValue and GetText/SetText (or the channel objects), Store into
// the same or another image. Value rows are the rows of the table's layout
// (HChannelLayout::index names them). Channel indices outside
// 0..GetChannelCount()-1 read -1 or empty texts and ignore writes.
//
// USA, INTL and CANADA share one array of channel records; each table writes
// its own copy of the common fields (number, frequencies, duplex permitted) at
// every Store, so of the three the last one stored decides them.
class HChannelParams {
  public:
    static constexpr int kDuplexOffsetHz = 4'600'000;
    // Channel 16 and channel 70 of the marine plan in a standard group: their
    // scramble code, and on 70 also power and duplex, are not the user's to change.
    static constexpr int kFixedScrambleIndex = 20;
    static constexpr int kFixedChannelIndex = 55;
    // Scramble values: 0 off, then codes 0 to 3.
    static constexpr int kScrambleValueCount = 5;
    static constexpr int kPowerCodeCount = 4;
    // The power codes, in the order of their texts.
    static constexpr int kPowerNormal = 0;
    static constexpr int kPowerLow = 1;
    static constexpr int kPowerTxInhibit = 3;
    static constexpr int kNoCurrentChannel = 255;
    static constexpr int kNoCurrentGroup = 4;
    // The channel the radio prefers to start on (channel 16 of the marine plan).
    static constexpr int kPreferredCurrentChannel = 20;

    virtual ~HChannelParams();

    HChannelParams(const HChannelParams&) = delete;
    HChannelParams& operator=(const HChannelParams&) = delete;

    // Every channel and the header to descriptor defaults; number texts empty.
    virtual void InitDefaults();
    virtual void Load(const HImageBytes& image);
    virtual void Store(HImageBytes& image);
    virtual int CountUsed() const;
    virtual int GetChannelCount() const;
    virtual bool IsUsed(int i) const;
    virtual std::string GetNumberText(int i) const;
    virtual std::string GetNameText(int i) const;
    virtual std::string GetRxFreqText(int i) const;
    virtual std::string GetTxFreqText(int i) const;
    // The frequency the channel receives on, as its page shows it: a channel
    // of USA, INTL or CANADA on its transmit frequency, 4.6 MHz above it when
    // duplex is set; an EXP channel on the one stored for it. -1 out of range.
    int GetReceiveFrequency(int i) const;
    // "Normal", "Low", "Power Up" or "TX INH"; empty for a code outside 0..3.
    virtual std::string GetPowerText(int i) const;
    // The text of a power code 0..3 (empty for others) and of a scramble
    // value ("off" for 0, else the code, value - 1).
    static std::string PowerText(int code);
    static std::string ScrambleText(int value);
    virtual std::string GetScrambleText(int i) const;
    virtual std::string GetDuplexText(int i) const;
    virtual std::string GetScanText(int i) const;
    virtual std::string GetIndexText(int i) const;
    // One line of the printed report.
    virtual std::string GetPrintLine(int i) const;

    int GetValue(int i, int row) const;
    void SetValue(int i, int row, int value);
    // which: HChannelData::kNameText or HChannelData::kNumberText.
    std::string GetText(int i, int which) const;
    void SetText(int i, int which, std::string_view text);
    int GetChannelIndex(int i) const;
    // Report pages of rowsPerPage used channels each, rounded up; 0 for rowsPerPage < 1.
    int GetPageCount(int rowsPerPage) const;

    int GetGroupId() const { return m_layout.groupId; }
    const HChannelLayout& Layout() const { return m_layout; }
    // The channel object, or nullptr for an index out of range.
    HChannelData* GetChannel(int i);
    const HChannelData* GetChannel(int i) const;

    // Current group as read at the last Store (kNoCurrentGroup before), and the
    // current channel this table writes into the image (kNoCurrentChannel: none).
    int GetCurrentGroup() const { return m_currentGroup; }
    int GetCurrentChannel() const { return m_currentChannel; }

    // Number text <-> 12-bit number field: three hexadecimal digits, F for a blank.
    static std::string NumberToText(int number);
    static int TextToNumber(std::string_view text);

  protected:
    explicit HChannelParams(const HChannelLayout& layout);

    // Scan value 0 for every channel; the EXP and WX tables offer it.
    void ClearScanOfAllChannels();

  private:
    void EnsureOneUsed();
    void ApplyCurrentChannelRule(const HImageBytes& image);
    // Row `row` of every channel; with onlyWith >= 0 the value holds only
    // where that row is set as well (duplex needs duplex permitted, scan used).
    void LoadRow(const HImageBytes& image, int row, int onlyWith, std::span<int> values);
    void PrepareToStore(HChannelData& channel) const;
    bool Used(const HChannelData& channel) const {
        return channel.GetValue(m_layout.index.used) == 1;
    }
    // Asked for every value read or written: the size, not the virtual count.
    bool IsValid(int i) const { return i >= 0 && static_cast<std::size_t>(i) < m_channels.size(); }

    const HChannelLayout& m_layout;
    std::vector<HChannelData> m_channels;
    int m_currentGroup = kNoCurrentGroup;
    int m_currentChannel = kNoCurrentChannel;
};
