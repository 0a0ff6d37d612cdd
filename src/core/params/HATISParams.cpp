#include "params/HATISParams.h"

#include "image/HRecordAccessor.h"
#include "params/HDigitCode.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>

namespace {

constexpr HFieldDesc kRows[HATISParams::kRowCount] = {
    NumberRow(0x0036, 7, 1, 1),  // usable in USA
    NumberRow(0x0036, 6, 1, 1),  // usable in INTL
    NumberRow(0x0036, 5, 1, 1),  // usable in CANADA
    NumberRow(0x0036, 4, 1, 1),  // usable in EXP
    NumberRow(0x0002, 0, 16, 0), // checksum, big-endian
};

// The code: five bytes from 0x1131, each a binary value 0..99 for two digits.
constexpr int kCodeBase = 0x1131;
constexpr int kCodeBytes = HATISParams::kCodeDigits / 2;
constexpr HFieldDesc kCodeRows[] = {NumberRow(0, 0, 8, 0)};

// The checksum covers the radio's data up to and including the code.
constexpr int kChecksumFirst = 0x1100;
constexpr int kChecksumLast = kCodeBase + kCodeBytes - 1;

// Leading decimal digits of a two-character pair; no digit gives 0.
int PairValue(char high, char low) {
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    if (!isDigit(high)) {
        return 0;
    }
    return isDigit(low) ? (high - '0') * 10 + (low - '0') : high - '0';
}

int Checksum(const HImageBytes& image) {
    unsigned sum = 0;
    for (int offset = kChecksumFirst; offset <= kChecksumLast; ++offset) {
        sum += image[static_cast<std::size_t>(offset)];
    }
    return static_cast<int>(sum & 0xFFFFU);
}

} // namespace

HATISParams::HATISParams() : m_values(kRows) {}

void HATISParams::InitDefaults() {
    m_values.InitDefaults();
    m_code.clear();
}

void HATISParams::Load(const HImageBytes& image) {
    // The accessors only read here.
    auto* bytes = const_cast<std::uint8_t*>(image.data());
    const HFieldAccessor rows(kRows, kRowCount, bytes);
    m_values.Load(rows, 0, kRowCount);

    HRecordAccessor code(kCodeRows, 1, bytes, kCodeBase, 1);
    m_code.clear();
    for (int k = 0; k < kCodeBytes; ++k) {
        code.SelectRecord(k);
        char pair[8];
        std::snprintf(pair, sizeof pair, "%02d", code.ReadValue(0));
        m_code += pair;
    }
}

void HATISParams::Store(HImageBytes& image) {
    // Missing characters count as "0", so a short text never reads past its end.
    std::string text = m_code.substr(0, kCodeDigits);
    text.resize(kCodeDigits, '0');

    HRecordAccessor code(kCodeRows, 1, image.data(), kCodeBase, 1);
    for (int k = 0; k < kCodeBytes; ++k) {
        code.SelectRecord(k);
        const std::size_t at = 2 * static_cast<std::size_t>(k);
        code.WriteValue(0, PairValue(text[at], text[at + 1]));
    }

    m_values.Set(kChecksum, Checksum(image));
    HFieldAccessor rows(kRows, kRowCount, image.data());
    m_values.Store(rows, 0, kRowCount);
}

std::string HATISParams::GetUsableText(int row) const {
    if (row < kUsableUSA || row > kUsableEXP) {
        return {};
    }
    return GetValue(row) != 0 ? "Enable" : "Disable";
}

std::string HATISParams::ATISCodeError(const std::string& text) {
    return HDigitCode::Error("ATIS code", text, kCodeDigits);
}

std::string HATISParams::ATISCodeWarning(const std::string& text) {
    if (text.empty() || !ATISCodeError(text).empty() || text[0] == '9') {
        return {};
    }
    return "The ATIS code " + text +
           " does not start with 9, as ATIS codes do. Check it against the vessel's radio "
           "licence.";
}
