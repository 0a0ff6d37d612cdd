#pragma once

#include <array>

class HChannelData;
struct HChannelRowIndex;

// What the user may change on one channel and how a change is applied: the
// rules of the single-channel page, shared with the channel grid so that both
// allow and refuse the same edits.
class HChannelRules {
  public:
    // Channel 16 and channel 70 of the marine plan: their scramble code, and
    // on 70 also power and duplex, are not the user's to change.
    static constexpr int kFixedScrambleIndex = 20;
    static constexpr int kFixedChannelIndex = 55;

    // The power codes 0 to 3 by name, as lists and the clipboard show them.
    static constexpr std::array<const char*, 4> kPowerNames{"Normal", "Low", "Power Up", "TX INH"};

    enum class Field {
        Enable,
        Number,
        Name,
        TxFrequency,
        RxFrequency,
        Power,
        Scramble,
        Duplex,
        Scan
    };

    HChannelRules(HChannelData& channel, int productType);

    // Whether the field can be changed now, as the channel stands.
    bool CanEdit(Field field) const;
    // Standard groups have fixed numbers and frequencies; EXP is fully editable.
    bool IsStandard() const;

    // Enables or disables the channel. A group keeps at least one enabled
    // channel: false, and nothing changed, when this would leave none. A
    // disabled channel is not scanned.
    bool SetUsed(bool used);
    // The power code; EXP keeps three codes that the radio wants equal.
    void SetPower(int code);
    void SetScan(bool scan);
    // A standard channel keeps its receive frequency 4.6 MHz above transmit
    // and is shown receiving on transmit when simplex.
    void SetDuplex(bool duplex);

    int Value(int row) const;
    const HChannelRowIndex& Rows() const;

  private:
    HChannelData& m_channel;
    int m_productType;
};
