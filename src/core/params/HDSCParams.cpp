#include "params/HDSCParams.h"

#include "image/HProductInfo.h"
#include "image/HRecordAccessor.h"
#include "params/HDigitCode.h"

#include <cstdint>
#include <cstdio>

namespace {

constexpr HFieldDesc kRows[HDSCParams::kRowCount] = {
    NumberRow(0x1140, 0, 8, 0), // entry count
    kProductTypeRow,            // product type, read-only
};

// The MMSI: five bytes from 0x1141, two decimal digits per byte, high nibble first.
constexpr int kMmsiBase = 0x1141;
constexpr int kMmsiBytes = HDSCParams::kStoredDigits / 2;
enum DigitRow : int { kHighDigit = 0, kLowDigit = 1, kDigitRowCount = 2 };
constexpr HFieldDesc kDigitRows[kDigitRowCount] = {
    NumberRow(0, 4, 4, 0), // high nibble
    NumberRow(0, 0, 4, 0), // low nibble
};

int DigitValue(char c) {
    return c >= '0' && c <= '9' ? c - '0' : 0;
}

} // namespace

HDSCParams::HDSCParams() : m_values(kRows) {
    InitDefaults();
}

void HDSCParams::InitDefaults() {
    m_values.InitDefaults();
    m_mmsi.assign(kMMSIDigits, '0');
}

void HDSCParams::Load(const HImageBytes& image) {
    // The accessors only read here.
    auto* bytes = const_cast<std::uint8_t*>(image.data());
    const HFieldAccessor rows(kRows, kRowCount, bytes);
    m_values.Load(rows, 0, kRowCount);

    HRecordAccessor digits(kDigitRows, kDigitRowCount, bytes, kMmsiBase, 1);
    m_mmsi.clear();
    for (int k = 0; k < kMmsiBytes; ++k) {
        digits.SelectRecord(k);
        // A nibble above 9 prints as its decimal value, two characters.
        char pair[8];
        std::snprintf(pair, sizeof pair, "%01d%01d", digits.ReadBcd(kHighDigit),
                      digits.ReadBcd(kLowDigit));
        m_mmsi += pair;
    }
    // The tenth digit is padding; the MMSI proper has nine.
    m_mmsi.erase(kStoredDigits - 1, 1);
}

void HDSCParams::Store(HImageBytes& image) const {
    HFieldAccessor rows(kRows, kRowCount, image.data());
    m_values.Store(rows, 0, kRowCount);

    // Nine digits and a 0: a text read from nibbles above 9 is longer, and its
    // tenth character stored would read back as another MMSI on every load.
    std::string text = m_mmsi.substr(0, kMMSIDigits);
    text.resize(kStoredDigits, '0');

    HRecordAccessor digits(kDigitRows, kDigitRowCount, image.data(), kMmsiBase, 1);
    for (int k = 0; k < kMmsiBytes; ++k) {
        digits.SelectRecord(k);
        digits.WriteValue(kHighDigit, DigitValue(text[2 * static_cast<std::size_t>(k)]));
        digits.WriteValue(kLowDigit, DigitValue(text[2 * static_cast<std::size_t>(k) + 1]));
    }
}

std::string HDSCParams::MMSIError(const std::string& text) {
    return HDigitCode::Error("User MMSI", text, kMMSIDigits);
}

std::string HDSCParams::MMSIWarning(const std::string& text) {
    if (text.empty() || !MMSIError(text).empty() || (text[0] >= '2' && text[0] <= '8')) {
        return {};
    }
    return "The User MMSI " + text + " starts with " + text[0] +
           ": a ship station's MMSI starts with 2 to 8, while numbers starting with 0, 1 or 9 "
           "belong to groups, coast stations and other services. Check that it is the MMSI "
           "assigned to this vessel.";
}

void HDSCParams::SetMMSIText(const std::string& text) {
    m_mmsi = text.substr(0, kMMSIDigits);
    m_mmsi.resize(kMMSIDigits, '0');
}
