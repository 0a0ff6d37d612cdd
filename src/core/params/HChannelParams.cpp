/*
 * Holds one channel table as a vector of channel objects and moves it between those objects and
 * the image bytes through the table's layout. Load reads one descriptor row for all channels at a
 * time, then derives number texts, forces a used channel, masks duplex and scan, and reads names.
 * Store first derives values from what pages edited (number, RX, membership, frequency steps, name
 * length), then writes the rows back. Every per-channel accessor checks the index with IsValid: a
 * bad index reads -1 or empty and writes nothing.
 */
#include "params/HChannelParams.h"

#include "image/HFieldAccessor.h"
#include "params/HCurrentGroupField.h"
#include "text/HFormatText.h"
#include "text/HTrimText.h"

#include <algorithm>
#include <array>
#include <limits>

namespace {

// With no NUL, find gives npos and substr keeps the whole text.
std::string_view UpToNul(std::string_view text) {
    return text.substr(0, text.find('\0'));
}

// Indexed by the power code; PowerText returns empty for a code outside the array, such as the -1
// an invalid channel reads.
constexpr std::array<const char*, HChannelParams::kPowerCodeCount> kPowerTexts = {
    "Normal", "Low", "Power Up", "TX INH"};
constexpr int kNumberDigits = 3;

// Masks one flag by another: Load keeps duplex only where duplex is permitted and scan only on
// used channels, and Store masks duplex the same way.
int Both(int a, int b) {
    return a != 0 && b != 0 ? 1 : 0;
}

// Either letter case is accepted; -1 makes TextToNumber stop.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    return -1;
}

int RxFor(int tx) {
    // Saturate rather than overflow on nonsense set through SetValue.
    if (tx > std::numeric_limits<int>::max() - HChannelParams::kDuplexOffsetHz) {
        return std::numeric_limits<int>::max();
    }
    return tx + HChannelParams::kDuplexOffsetHz;
}

// The value a scaled row (a frequency) really stores: whole steps, and clamped
// to what the field holds instead of wrapping round to a few kilohertz.
int Storable(const HFieldDesc& row, int value) {
    // Unscaled rows pass through unchanged.
    if (row.scale <= 0) {
        return value;
    }
    // For a 15-bit row at 6250 Hz the steps run 0..32767: 156,803,000 Hz truncates to step 25088
    // and stores 156,800,000; 300,000,000 Hz clamps to 204,793,750; a negative value stores 0.
    const long long steps = (1LL << row.width) - 1;
    const long long clamped = std::clamp<long long>(value / row.scale, 0, steps);
    return static_cast<int>(clamped * row.scale);
}

// A frequency in hertz as the tables and the report show it: "%7.3f" of megahertz.
std::string MegahertzText(int hz) {
    // 156800000 Hz gives "156.800".
    return FixedText(hz / 1e6, 3, 7);
}

// One value per channel of a table, as a row moves between image and channels.
using Column = std::array<int, HChannelLayout::kMostChannels>;

} // namespace

// Each channel gets this table as owner, the group id, its index and the table's value count,
// which is every row but the name row.
HChannelParams::HChannelParams(const HChannelLayout& layout) : m_layout(layout) {
    // Reserved once and never grown: pages keep pointers to the channels.
    m_channels.reserve(static_cast<std::size_t>(layout.channelCount));
    for (int i = 0; i < layout.channelCount; ++i) {
        m_channels.emplace_back(*this, layout.groupId, i, layout.ValueCount());
    }
    // Runs only once every channel exists, as it resets the whole vector.
    InitDefaults();
}

HChannelParams::~HChannelParams() = default;

// Every channel gets the descriptor defaults and an empty number text; the current group is set to
// kNoCurrentGroup and the current channel to the header row's default.
void HChannelParams::InitDefaults() {
    // Every channel has the same defaults: looked up once.
    const HFieldAccessor defaults(m_layout.rows, m_layout.rowCount);
    std::array<int, HChannelData::kMaxValueCount> values{};
    const auto count = std::min(values.size(), static_cast<std::size_t>(m_layout.ValueCount()));
    for (std::size_t row = 0; row < count; ++row) {
        values[row] = defaults.DefaultValue(static_cast<int>(row));
    }
    const std::string name = defaults.DefaultText(m_layout.index.name);
    for (auto& channel : m_channels) {
        channel.Reset(std::span<const int>(values.data(), count), name);
    }
    const HFieldAccessor header(HChannelLayout::HeaderRows(), HChannelLayout::kHeaderRowCount);
    m_currentGroup = kNoCurrentGroup;
    m_currentChannel = header.DefaultValue(HChannelLayout::kHeaderCurrentChannel);
}

void HChannelParams::Load(const HImageBytes& image) {
    const HChannelLayout& layout = m_layout;
    const HChannelRowIndex& x = layout.index;
    Column column{};
    const std::span<int> values(column.data(), m_channels.size());
    // Rows before duplex are the per-record rows, used through RX (0..5 in the shared index, 0..10
    // in EXP's); they are loaded unmasked.
    for (int row = 0; row < x.duplex; ++row) {
        LoadRow(image, row, -1, values);
    }
    for (auto& channel : m_channels) {
        // A number row that fell outside the image reads -1, whose low 12 bits are all F, so the
        // text is all blanks.
        channel.SetText(HChannelData::kNumberText, NumberToText(channel.GetValue(x.number)));
    }
    // Comes before the scan load because scan is masked by used: an image with no used channel
    // still keeps channel 0's scan bit.
    EnsureOneUsed();
    // Duplex is masked by the duplex-permitted row loaded above; loads of absent rows are skipped.
    if (layout.HasRow(x.duplex)) {
        LoadRow(image, x.duplex, x.duplexPermitted, values);
    }
    LoadRow(image, x.scan, x.used, values);
    if (layout.HasRow(x.scramble)) {
        LoadRow(image, x.scramble, -1, values);
    }
    if (layout.HasRow(x.name)) {
        // The length row is loaded as a value, but the text comes from ReadName, with trailing
        // blanks dropped.
        LoadRow(image, x.nameLength, -1, values);
        for (auto& channel : m_channels) {
            channel.SetText(HChannelData::kNameText,
                            WithoutTrailingBlanks(layout.ReadName(image, channel.GetIndex())));
        }
    }
}

// values must have one entry per channel, because entry i goes to m_channels[i]. When onlyWith is
// 0 or more, that row must already be loaded in each channel.
void HChannelParams::LoadRow(const HImageBytes& image, int row, int onlyWith,
                             std::span<int> values) {
    m_layout.ReadRow(image, row, values);
    for (std::size_t i = 0; i < values.size(); ++i) {
        HChannelData& channel = m_channels[i];
        channel.SetValue(row,
                         onlyWith < 0 ? values[i] : Both(values[i], channel.GetValue(onlyWith)));
    }
}

void HChannelParams::Store(HImageBytes& image) {
    // Every group keeps one used channel; a group without any would load with
    // channel 0 used anyway, so store it that way.
    EnsureOneUsed();
    // Runs after EnsureOneUsed, so the search for a used channel sees a forced channel 0.
    if (m_layout.standardStore) {
        ApplyCurrentChannelRule(image);
    }
    // Derived values go into the channel objects themselves before any row is built, so the
    // columns and WriteName take them, and the channels keep them after the store.
    for (auto& channel : m_channels) {
        PrepareToStore(channel);
    }
    const HChannelRowIndex& x = m_layout.index;
    Column column{};
    const std::span<int> values(column.data(), m_channels.size());
    // Absent rows and the name row are skipped; names are written by WriteName below.
    for (int row = 0; row < m_layout.rowCount; ++row) {
        if (!m_layout.HoldsNumber(row)) {
            continue;
        }
        for (std::size_t i = 0; i < values.size(); ++i) {
            const HChannelData& channel = m_channels[i];
            // Same mask as Load: duplex is written only where it is permitted.
            values[i] = row == x.duplex
                            ? Both(channel.GetValue(x.duplex), channel.GetValue(x.duplexPermitted))
                            : channel.GetValue(row);
        }
        m_layout.WriteRow(image, row, values);
    }
    if (m_layout.HasRow(x.name)) {
        for (const auto& channel : m_channels) {
            m_layout.WriteName(image, channel.GetIndex(), channel.Name());
        }
    }
    // Otherwise the header byte in the image is left as it was.
    if (m_currentChannel != kNoCurrentChannel) {
        HFieldAccessor header(HChannelLayout::HeaderRows(), HChannelLayout::kHeaderRowCount,
                              image.data());
        header.WriteValue(HChannelLayout::kHeaderCurrentChannel, m_currentChannel);
    }
}

// The image's current group is always recorded. Only for this table's own group is the current
// channel chosen: the preferred channel if it is used, else the lowest used one; otherwise it
// keeps its value.
void HChannelParams::ApplyCurrentChannelRule(const HImageBytes& image) {
    m_currentGroup = ReadCurrentGroup(image);
    if (m_currentGroup != GetGroupId()) {
        return;
    }
    if (IsUsed(kPreferredCurrentChannel)) {
        m_currentChannel = kPreferredCurrentChannel;
        return;
    }
    for (int i = 0; i < GetChannelCount(); ++i) {
        if (IsUsed(i)) {
            m_currentChannel = i;
            return;
        }
    }
}

// The values a store derives before it writes: the number from its text, RX
// from TX, membership from the used flag, frequencies in whole steps and the
// name cut to its record.
void HChannelParams::PrepareToStore(HChannelData& channel) const {
    const HChannelLayout& layout = m_layout;
    const HChannelRowIndex& x = layout.index;
    // Derived values only where the row is written; read-only rows keep what was loaded.
    if (layout.Row(x.number).readOnly == 0) {
        channel.SetValue(x.number, TextToNumber(channel.NumberText()));
    }
    if (layout.standardStore) {
        // RX is overwritten from TX whatever was loaded; EXP and WX keep their RX row.
        channel.SetValue(x.rxFrequency, RxFor(channel.GetValue(x.txFrequency)));
    }
    // Only EXP has membership rows (rows 1 to 3). The shared index has memberCount 0, so other
    // groups skip this loop.
    for (int k = 0; k < x.memberCount; ++k) {
        channel.SetValue(x.firstMember + k, channel.GetValue(x.used));
    }
    for (int row = 0; row < x.duplex; ++row) {
        const HFieldDesc& desc = layout.Row(row);
        if (desc.readOnly == 0) {
            // Of these rows only TX and RX are scaled, so only they change.
            channel.SetValue(row, Storable(desc, channel.GetValue(row)));
        }
    }
    if (layout.HasRow(x.name)) {
        // A longer name would run into the next name record.
        constexpr auto kMax = static_cast<std::size_t>(HChannelLayout::kMaxNameLength);
        if (channel.Name().size() > kMax) {
            channel.SetText(HChannelData::kNameText, channel.Name().substr(0, kMax));
        }
        // Length follows the name as cut: a 15-character name stores 12.
        channel.SetValue(x.nameLength, static_cast<int>(channel.Name().size()));
    }
}

void HChannelParams::EnsureOneUsed() {
    // Stops at the first used channel: every load and store asks.
    const auto used = [this](const HChannelData& channel) { return Used(channel); };
    // Empty tables are left alone.
    if (!m_channels.empty() && std::none_of(m_channels.begin(), m_channels.end(), used)) {
        m_channels.front().SetValue(m_layout.index.used, 1);
    }
}

void HChannelParams::ClearScanOfAllChannels() {
    for (auto& channel : m_channels) {
        channel.SetValue(m_layout.index.scan, 0);
    }
}

int HChannelParams::CountUsed() const {
    return static_cast<int>(
        std::count_if(m_channels.begin(), m_channels.end(),
                      [this](const HChannelData& channel) { return Used(channel); }));
}

int HChannelParams::GetChannelCount() const {
    return static_cast<int>(m_channels.size());
}

bool HChannelParams::IsUsed(int i) const {
    return IsValid(i) && Used(m_channels[static_cast<std::size_t>(i)]);
}

// The texts as far as a NUL, as the report prints them.
std::string HChannelParams::GetNumberText(int i) const {
    return IsValid(i) ? std::string(UpToNul(m_channels[static_cast<std::size_t>(i)].NumberText()))
                      : "";
}

std::string HChannelParams::GetNameText(int i) const {
    return IsValid(i) ? std::string(UpToNul(m_channels[static_cast<std::size_t>(i)].Name())) : "";
}

std::string HChannelParams::GetRxFreqText(int i) const {
    return IsValid(i) ? MegahertzText(GetValue(i, m_layout.index.rxFrequency)) : "";
}

// Non-EXP tables give TX plus the duplex offset when duplex is set, else TX, ignoring the stored
// RX row. EXP, and an invalid index, return the RX row as it is (-1 when invalid).
int HChannelParams::GetReceiveFrequency(int i) const {
    if (!IsValid(i) || GetGroupId() == kGroupEXP) {
        return GetValue(i, m_layout.index.rxFrequency);
    }
    const int tx = GetValue(i, m_layout.index.txFrequency);
    return GetValue(i, m_layout.index.duplex) != 0 ? RxFor(tx) : tx;
}

std::string HChannelParams::GetTxFreqText(int i) const {
    return IsValid(i) ? MegahertzText(GetValue(i, m_layout.index.txFrequency)) : "";
}

std::string HChannelParams::GetPowerText(int i) const {
    // Only the first power row is shown, which in EXP is the code in bits 3..2; an invalid index
    // reads -1 and shows empty.
    return PowerText(GetValue(i, m_layout.index.firstPower));
}

std::string HChannelParams::PowerText(int code) {
    if (code < 0 || code >= static_cast<int>(kPowerTexts.size())) {
        return {};
    }
    return kPowerTexts[static_cast<std::size_t>(code)];
}

std::string HChannelParams::GetScrambleText(int i) const {
    return IsValid(i) ? ScrambleText(GetValue(i, m_layout.index.scramble)) : std::string();
}

std::string HChannelParams::ScrambleText(int value) {
    // Codes 1 and up show one less, so 5 shows "4".
    return value == 0 ? "off" : std::to_string(value - 1);
}

std::string HChannelParams::GetDuplexText(int i) const {
    if (!IsValid(i)) {
        return {};
    }
    return GetValue(i, m_layout.index.duplex) == 0 ? "Simplex" : "Duplex";
}

std::string HChannelParams::GetScanText(int i) const {
    if (!IsValid(i)) {
        return {};
    }
    return GetValue(i, m_layout.index.scan) == 0 ? "SKIP" : "SCAN";
}

std::string HChannelParams::GetIndexText(int i) const {
    return IsValid(i) ? std::to_string(GetChannelIndex(i)) : "";
}

std::string HChannelParams::GetPrintLine(int i) const {
    if (!IsValid(i)) {
        return {};
    }
    // "%-4s%-13s%-8s%-8s %-7s   %-6s %-7s %-5s", laid out without printf: the
    // report prints some 300 of these lines. Each column is padded to its
    // width, then followed by its gap of spaces.
    constexpr std::size_t kLineLength = 64;
    std::string line;
    // Widths and gaps add up to 64, so one reserve covers a line whose texts all fit.
    line.reserve(kLineLength);
    const auto column = [&line](std::string_view text, std::size_t width, std::size_t gap) {
        // A text longer than its width is not cut; the min keeps the size_t subtraction from
        // wrapping, so only the gap follows. "16" in width 4 with gap 0 gives "16  ".
        line.append(text).append(width - std::min(width, text.size()) + gap, ' ');
    };
    column(GetNumberText(i), 4, 0);
    column(GetNameText(i), 13, 0);
    // Shows the derived receive frequency, not GetRxFreqText's stored row.
    column(MegahertzText(GetReceiveFrequency(i)), 8, 0);
    column(GetTxFreqText(i), 8, 1);
    column(GetPowerText(i), 7, 3);
    column(GetScrambleText(i), 6, 1);
    column(GetDuplexText(i), 7, 1);
    column(GetScanText(i), 5, 0);
    return line;
}

int HChannelParams::GetValue(int i, int row) const {
    return IsValid(i) ? m_channels[static_cast<std::size_t>(i)].GetValue(row) : -1;
}

void HChannelParams::SetValue(int i, int row, int value) {
    if (IsValid(i)) {
        m_channels[static_cast<std::size_t>(i)].SetValue(row, value);
    }
}

std::string HChannelParams::GetText(int i, int which) const {
    return IsValid(i) ? m_channels[static_cast<std::size_t>(i)].GetText(which) : "";
}

void HChannelParams::SetText(int i, int which, std::string_view text) {
    if (IsValid(i)) {
        m_channels[static_cast<std::size_t>(i)].SetText(which, text);
    }
}

int HChannelParams::GetChannelIndex(int i) const {
    return IsValid(i) ? m_channels[static_cast<std::size_t>(i)].GetIndex() : -1;
}

int HChannelParams::GetPageCount(int rowsPerPage) const {
    if (rowsPerPage < 1) {
        return 0;
    }
    // Rounds up: 81 used channels at 20 per page give (81 + 19) / 20 = 5 pages, and no used
    // channel gives 0.
    return (CountUsed() + rowsPerPage - 1) / rowsPerPage;
}

// The pointer stays valid while this object lives, since the vector never grows.
HChannelData* HChannelParams::GetChannel(int i) {
    return IsValid(i) ? &m_channels[static_cast<std::size_t>(i)] : nullptr;
}

const HChannelData* HChannelParams::GetChannel(int i) const {
    return IsValid(i) ? &m_channels[static_cast<std::size_t>(i)] : nullptr;
}

std::string HChannelParams::NumberToText(int number) {
    // Hexadecimal digits, with F shown as a blank.
    constexpr std::string_view kDigits = "0123456789ABCDE ";
    // Digits go from the low nibble into the last place: 0x16F fills "16 " and 0xF1F fills " 1 "
    // before WithoutTrailingBlanks.
    const auto bits = static_cast<unsigned>(number) & 0xFFFU;
    std::string text(kNumberDigits, ' ');
    for (int k = kNumberDigits - 1, shift = 0; k >= 0; --k, shift += 4) {
        text[static_cast<std::size_t>(k)] = kDigits[(bits >> shift) & 0xFU];
    }
    return WithoutTrailingBlanks(std::move(text));
}

// Inverse of NumberToText for up to three digits, with missing places padded as blanks and blanks
// read as F. "16" gives 0x16F, and empty gives 0xFFF (kNoNumber). Any other character ends the
// parse with the digits read before it.
int HChannelParams::TextToNumber(std::string_view text) {
    std::string digits(text.substr(0, kNumberDigits));
    digits.resize(kNumberDigits, ' ');
    int number = 0;
    for (char c : digits) {
        const int digit = HexDigit(c == ' ' ? 'F' : c);
        if (digit < 0) {
            break;
        }
        number = number * 16 + digit;
    }
    return number;
}
