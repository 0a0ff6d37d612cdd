#pragma once

#include <string>
#include <string_view>

class HChannelData;
class HChannelParams;
struct HChannelRowIndex;

// What the user may change on one channel and how a change is applied: the
// rules of the single-channel page, which the channel grid, pasted rows and
// imported CSV rows follow as well.
//
// Each Set... takes a value as the page would hold it. A value equal to the
// channel's own is always taken and changes nothing; a new one must be one the
// page would accept, else nothing changes and the broken rule is returned.
class HChannelRules {
  public:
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

    enum class Refusal {
        None,
        NumberText,
        NameText,
        Frequency,
        // Weather channels have no name, duplex or scramble code.
        NotInGroup,
        FixedInGroup,
        FixedOnChannel,
        NotPermitted,
        NoScrambler,
        NotUsed,
        // A standard channel receives on TX, or 4.6 MHz above it with duplex.
        FollowsTransmit,
        LastUsed
    };

    // The rule a refusal names, for example "fixed on this channel".
    static std::string Text(Refusal refusal, Field field);

    HChannelRules(HChannelData& channel, int productType);

    // Why the field cannot be changed now, as the channel stands; None when it can.
    Refusal Check(Field field) const;
    bool CanEdit(Field field) const { return Check(field) == Refusal::None; }
    // Whether the channel's group has the field at all.
    bool Has(Field field) const;
    // Standard groups have fixed numbers and frequencies; EXP is fully editable.
    bool IsStandard() const;

    // The value a list or frequency cell shows (EXP power by its first code).
    int Value(Field field) const;
    // What is wrong with a value that no editor offers, as an image read from
    // a radio may hold (a frequency outside the band, an unknown power or
    // scramble code); empty for a value the user could have chosen.
    std::string RangeNote(Field field) const;

    // Texts are taken in upper case and without trailing blanks.
    Refusal SetNumber(std::string_view text);
    Refusal SetName(std::string_view text);
    // Hertz as typed; a new frequency is cut down to the 25 kHz channel grid.
    Refusal SetFrequency(Field field, double hertz);
    // The power code; EXP keeps three codes that the radio wants equal.
    Refusal SetPower(int code);
    // 0 off, then codes 0 to 3.
    Refusal SetScramble(int value);
    Refusal SetDuplex(bool duplex);
    Refusal SetScan(bool scan);

    // Enables or disables the channel; a disabled channel is not scanned. A
    // group keeps at least one enabled channel: this single edit is refused
    // (LastUsed) when it would leave none.
    Refusal SetUsed(bool used);
    // The same as one edit of several, which UsedRule checks as a whole; a
    // channel already so is left as it is.
    void ApplyUsed(bool used);
    // LastUsed when no channel of the group is enabled.
    static Refusal UsedRule(const HChannelParams& group);

  private:
    const HChannelRowIndex& Rows() const;
    int Value(int row) const;
    bool IsUsed() const;
    bool IsWeather() const;
    int Row(Field field) const;
    Refusal SetText(Field field, std::string_view text);
    // A list or check value of one row.
    Refusal SetValue(Field field, int value);

    HChannelData& m_channel;
    int m_productType;
};
