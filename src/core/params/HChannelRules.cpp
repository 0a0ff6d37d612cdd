/*
 * Applies the single-channel page's rules to one HChannelData. The text, frequency and list
 * setters first test the value's form, then return None without writing when it equals what the
 * channel holds, and only then ask Check, writing when no rule forbids the field. Check looks at
 * the owning table's layout (whether the row exists), the group (EXP, standard or WX), the channel
 * index and the product type, and finally refuses every field but Enable on a disabled channel.
 * SetUsed writes first and then tests the whole group through UsedRule, restoring the rows when no
 * channel is left enabled.
 */
#include "params/HChannelRules.h"

#include "image/HMemoryImage.h"
#include "params/HChannelData.h"
#include "params/HChannelLayout.h"
#include "params/HChannelParams.h"
#include "params/HCharFilter.h"
#include "params/HEditFormats.h"
#include "params/HEditFormatter.h"
#include "text/HFormatText.h"
#include "text/HTrimText.h"

#include <cctype>
#include <cmath>

namespace {

using Field = HChannelRules::Field;
using Refusal = HChannelRules::Refusal;

// Frequencies travel as text rounded to 6.25 kHz steps or finer; a value
// this close to a channel's frequency names that frequency.
constexpr double kSameFrequencyHz = 50;

// Strict: a gap of exactly 50 Hz is not near, while 156800049 Hz still names 156.800000 MHz (gap
// 49).
bool Near(double a, double b) {
    return std::abs(a - b) < kSameFrequencyHz;
}

// Works byte by byte through std::toupper; the cast to unsigned char keeps bytes above 0x7F from
// reaching toupper as negative values.
std::string Upper(std::string_view text) {
    std::string upper(text);
    for (char& ch : upper) {
        ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    }
    return upper;
}

// Length is counted in bytes, and each byte goes to the filter as a code point 0..255, so with the
// ASCII-only channel filters any multi-byte character fails on its first byte.
bool FitsTextFormat(std::string_view text, const EditFormat& format, bool (*accepts)(char32_t)) {
    if (static_cast<int>(text.size()) > format.maxLength) {
        return false;
    }
    for (const char ch : text) {
        if (!accepts(static_cast<unsigned char>(ch))) {
            return false;
        }
    }
    return true;
}

// Wording for the NotInGroup text; fields other than name, duplex and scramble get "such value".
const char* FieldWord(Field field) {
    switch (field) {
    case Field::Name:
        return "name";
    case Field::Duplex:
        return "duplex";
    case Field::Scramble:
        return "scramble code";
    default:
        return "such value";
    }
}

} // namespace

// Limits are read from HEditFormats at each call, and frequency limits are divided by
// format.operand to show them in MHz. The "%%" prints one percent sign. The field matters only for
// NotInGroup.
std::string HChannelRules::Text(Refusal refusal, Field field) {
    switch (refusal) {
    case Refusal::None:
        return {};
    case Refusal::NumberText:
        return FormatText("at most %d characters: digits and A",
                          HEditFormats::ChannelNumber().maxLength);
    case Refusal::NameText:
        return FormatText("at most %d characters: letters, digits, space and %% * + - / < > [ ] _",
                          HEditFormats::ChannelName().maxLength);
    case Refusal::Frequency: {
        const EditFormat format = HEditFormats::Frequency();
        return FormatText("a frequency in MHz with \".\" as the decimal point, %.3f to %.3f",
                          format.minimum / format.operand, format.maximum / format.operand);
    }
    case Refusal::NotInGroup:
        return std::string("weather channels have no ") + FieldWord(field);
    case Refusal::FixedInGroup:
        return "fixed in this group";
    case Refusal::FixedOnChannel:
        return "fixed on this channel";
    case Refusal::NotPermitted:
        return "not permitted on this channel";
    case Refusal::NoScrambler:
        return "a KH250S has no scrambler; only off is allowed";
    case Refusal::NotUsed:
        return "the channel is not used";
    case Refusal::FollowsTransmit:
        return "follows the TX frequency and duplex in this group";
    case Refusal::LastUsed:
        return "a group keeps at least one enabled channel";
    }
    // Reached only for a value outside the enumerators.
    return {};
}

HChannelRules::HChannelRules(HChannelData& channel, int productType)
    : m_channel(channel), m_productType(productType) {}

const HChannelRowIndex& HChannelRules::Rows() const {
    return m_channel.GetOwner().Layout().index;
}

int HChannelRules::Value(int row) const {
    return m_channel.GetValue(row);
}

int HChannelRules::Value(Field field) const {
    return Value(Row(field));
}

// Empty when the group lacks the field, when the value is in range, and for every field without a
// range test.
std::string HChannelRules::RangeNote(Field field) const {
    if (!Has(field)) {
        return {};
    }
    const int value = Value(field);
    switch (field) {
    case Field::TxFrequency:
    case Field::RxFrequency: {
        const EditFormat format = HEditFormats::Frequency();
        // A standard channel receives where its TX and duplex say, whatever is stored.
        const int hertz = field == Field::TxFrequency
                              ? value
                              : m_channel.GetOwner().GetReceiveFrequency(m_channel.GetIndex());
        // Inclusive bounds, compared in hertz.
        if (hertz >= format.minimum && hertz <= format.maximum) {
            return {};
        }
        return FormatText("%.3f MHz is outside the band, %.3f to %.3f MHz", hertz / 1e6,
                          format.minimum / format.operand, format.maximum / format.operand);
    }
    case Field::Power:
        // For EXP this reads only the first power row, as Value(Field) maps Power to firstPower.
        if (value >= 0 && value < HChannelParams::kPowerCodeCount) {
            return {};
        }
        return FormatText("power code %d is none of Normal, Low, Power Up and TX INH", value);
    case Field::Scramble:
        if (value >= 0 && value < HChannelParams::kScrambleValueCount) {
            return {};
        }
        return FormatText("scramble value %d is none of OFF and the codes 0 to 3", value);
    default:
        return {};
    }
}

bool HChannelRules::IsUsed() const {
    return Value(Rows().used) == 1;
}

// Every group but EXP counts as standard, WX included.
bool HChannelRules::IsStandard() const {
    return m_channel.GetGroupId() != kGroupEXP;
}

bool HChannelRules::IsWeather() const {
    return m_channel.GetGroupId() == kGroupWX;
}

// Power maps to the first of the powerCount power rows. The trailing -1 is reached only for a
// value outside Field and is passed on to HasRow by Has.
int HChannelRules::Row(Field field) const {
    const HChannelRowIndex& rows = Rows();
    switch (field) {
    case Field::Enable:
        return rows.used;
    case Field::Number:
        return rows.number;
    case Field::Name:
        return rows.name;
    case Field::TxFrequency:
        return rows.txFrequency;
    case Field::RxFrequency:
        return rows.rxFrequency;
    case Field::Power:
        return rows.firstPower;
    case Field::Scramble:
        return rows.scramble;
    case Field::Duplex:
        return rows.duplex;
    case Field::Scan:
        return rows.scan;
    }
    return -1;
}

bool HChannelRules::Has(Field field) const {
    return m_channel.GetOwner().Layout().HasRow(Row(field));
}

// Order matters: a missing row beats every other refusal, and the field tests come before the used
// test. For example, index 55 of USA refuses power and scramble as FixedOnChannel and duplex as
// NotPermitted, while index 20 of INTL refuses only scramble. Enable returns early so that a
// disabled channel can be enabled again.
Refusal HChannelRules::Check(Field field) const {
    if (!Has(field)) {
        return Refusal::NotInGroup;
    }
    const int index = m_channel.GetIndex();
    const bool fixedChannel = IsStandard() && index == HChannelParams::kFixedChannelIndex;
    switch (field) {
    case Field::Enable:
        return Refusal::None;
    case Field::Number:
    case Field::TxFrequency:
    case Field::RxFrequency:
        if (IsStandard()) {
            return Refusal::FixedInGroup;
        }
        break;
    case Field::Power:
        if (IsWeather() || fixedChannel) {
            return Refusal::FixedOnChannel;
        }
        break;
    case Field::Scramble:
        // Tested before the fixed indices, so on a KH250S every channel answers NoScrambler.
        if (m_productType == KH250S) {
            return Refusal::NoScrambler;
        }
        if (fixedChannel || (IsStandard() && index == HChannelParams::kFixedScrambleIndex)) {
            return Refusal::FixedOnChannel;
        }
        break;
    case Field::Duplex:
        // This test does not ask IsStandard, so index 55 of EXP is refused duplex as well.
        if (Value(Rows().duplexPermitted) != 1 || index == HChannelParams::kFixedChannelIndex) {
            return Refusal::NotPermitted;
        }
        break;
    case Field::Name:
    case Field::Scan:
        break;
    }
    return IsUsed() ? Refusal::None : Refusal::NotUsed;
}

Refusal HChannelRules::SetNumber(std::string_view text) {
    return SetText(Field::Number, text);
}

Refusal HChannelRules::SetName(std::string_view text) {
    return SetText(Field::Name, text);
}

// The form test comes before the equality short-cut, and the short-cut comes before Check. So
// stored "16" and input "16  " return None without a write, even on a fixed or disabled channel.
Refusal HChannelRules::SetText(Field field, std::string_view text) {
    if (!Has(field)) {
        return Refusal::NotInGroup;
    }
    const bool name = field == Field::Name;
    const std::string upper = Upper(text);
    // The length test sees the text before trailing blanks are cut, so those blanks count toward
    // maxLength.
    if (name ? !FitsTextFormat(upper, HEditFormats::ChannelName(), &HCharFilter::IsChannelName)
             : !FitsTextFormat(upper, HEditFormats::ChannelNumber(),
                               &HCharFilter::IsChannelNumber)) {
        return name ? Refusal::NameText : Refusal::NumberText;
    }
    // The boxes show texts in upper case and without trailing blanks.
    const std::string wanted = WithoutTrailingBlanks(upper);
    const int which = name ? HChannelData::kNameText : HChannelData::kNumberText;
    if (wanted == WithoutTrailingBlanks(m_channel.GetText(which))) {
        return Refusal::None;
    }
    const Refusal refusal = Check(field);
    if (refusal == Refusal::None) {
        m_channel.SetText(which, wanted);
    }
    return refusal;
}

// A value counts as in the band only when clamping moves it by less than 50 Hz; NaN and infinities
// are refused before the clamp is used.
Refusal HChannelRules::SetFrequency(Field field, double hertz) {
    const EditFormat format = HEditFormats::Frequency();
    const HEditFormatter formatter(format);
    if (!std::isfinite(hertz) || !Near(formatter.Clamp(hertz), hertz)) {
        return Refusal::Frequency;
    }
    const int tx = Value(Rows().txFrequency);
    // Here RX is never written. It passes only when it names what the channel already receives:
    // with TX 157100000 Hz, both 157.100 and 161.700 MHz pass.
    if (field == Field::RxFrequency && m_channel.GetOwner().Layout().standardStore) {
        // Shown as TX, or TX + 4.6 MHz with duplex; either names it.
        const bool shown = Near(hertz, tx) || Near(hertz, tx + HChannelParams::kDuplexOffsetHz);
        return shown ? Refusal::None : Refusal::FollowsTransmit;
    }
    const int row = Row(field);
    // An unchanged frequency, within 50 Hz of the stored one, returns None before Check.
    if (Near(hertz, Value(row))) {
        return Refusal::None;
    }
    const Refusal refusal = Check(field);
    if (refusal == Refusal::None) {
        // Hertz go to shown units, are cut down to the channel step and come back, and the cast to
        // int then drops any fraction of a hertz.
        const double megahertz = HEditFormatter::TruncateToChannelStep(formatter.ToShown(hertz));
        m_channel.SetValue(row, static_cast<int>(formatter.FromShown(megahertz)));
    }
    return refusal;
}

// Every one of the powerCount rows gets the same code, so EXP's power rows stay equal after an
// edit.
Refusal HChannelRules::SetPower(int code) {
    const HChannelRowIndex& rows = Rows();
    // Unchanged only when every power row holds the code: an image read from
    // a radio may hold different ones.
    bool unchanged = true;
    for (int k = 0; k < rows.powerCount; ++k) {
        unchanged = unchanged && Value(rows.firstPower + k) == code;
    }
    if (unchanged) {
        return Refusal::None;
    }
    const Refusal refusal = Check(Field::Power);
    if (refusal == Refusal::None) {
        for (int k = 0; k < rows.powerCount; ++k) {
            m_channel.SetValue(rows.firstPower + k, code);
        }
    }
    return refusal;
}

Refusal HChannelRules::SetScramble(int value) {
    return SetValue(Field::Scramble, value);
}

Refusal HChannelRules::SetDuplex(bool duplex) {
    return SetValue(Field::Duplex, duplex ? 1 : 0);
}

Refusal HChannelRules::SetScan(bool scan) {
    return SetValue(Field::Scan, scan ? 1 : 0);
}

// The equality short-cut comes before Check, so sending back the current value of a fixed or
// disabled channel returns None.
Refusal HChannelRules::SetValue(Field field, int value) {
    if (!Has(field)) {
        return Refusal::NotInGroup;
    }
    const int row = Row(field);
    if (value == Value(row)) {
        return Refusal::None;
    }
    const Refusal refusal = Check(field);
    if (refusal == Refusal::None) {
        m_channel.SetValue(row, value);
    }
    return refusal;
}

// Disabling writes scan 0 as well; enabling leaves scan as it stands. No group test is made here.
void HChannelRules::ApplyUsed(bool used) {
    if (used == IsUsed()) {
        return;
    }
    m_channel.SetValue(Rows().used, used ? 1 : 0);
    if (!used) {
        m_channel.SetValue(Rows().scan, 0);
    }
}

// Both rows are saved because disabling also clears scan. For the last enabled channel with scan
// 1, ApplyUsed(false) writes used 0 and scan 0, CountUsed gives 0, and LastUsed restores used 1
// and scan 1.
Refusal HChannelRules::SetUsed(bool used) {
    const int before = Value(Rows().used);
    const int scan = Value(Rows().scan);
    ApplyUsed(used);
    const Refusal refusal = UsedRule(m_channel.GetOwner());
    if (refusal != Refusal::None) {
        m_channel.SetValue(Rows().used, before);
        m_channel.SetValue(Rows().scan, scan);
    }
    return refusal;
}

// Asks the table's CountUsed, so the whole group is tested, not one channel.
Refusal HChannelRules::UsedRule(const HChannelParams& group) {
    return group.CountUsed() == 0 ? Refusal::LastUsed : Refusal::None;
}
