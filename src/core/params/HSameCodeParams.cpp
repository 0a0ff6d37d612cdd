#include "params/HSameCodeParams.h"

#include "image/HDigitAccessor.h"
#include "image/HProductInfo.h"
#include "params/HDigitCode.h"

#include <cstddef>
#include <cstdint>

namespace {

// Six ASCII digits per code, one code after the other from 0x0037; unused
// bytes hold 0, which reads back as "0".
constexpr HFieldDesc kRows[HSameCodeParams::kRowCount] = {
    TextRow(0x0037, HSameCodeParams::kCodeLength, "000000", 0),
    TextRow(0x003D, HSameCodeParams::kCodeLength, "000000", 0),
    TextRow(0x0043, HSameCodeParams::kCodeLength, "000000", 0),
    TextRow(0x0049, HSameCodeParams::kCodeLength, "000000", 0),
    TextRow(0x004F, HSameCodeParams::kCodeLength, "000000", 0),
    TextRow(0x0055, HSameCodeParams::kCodeLength, "000000", 0),
    kProductTypeRow, // product type, read-only
};

HDigitAccessor DigitAccessor(std::uint8_t* image) {
    // Rows carry absolute offsets: one record at offset 0.
    return HDigitAccessor(kRows, HSameCodeParams::kRowCount, image, 0, 0);
}

std::size_t Slot(int k) {
    return static_cast<std::size_t>(k);
}

} // namespace

HSameCodeParams::HSameCodeParams() : m_values(kRows) {
    InitDefaults();
}

void HSameCodeParams::InitDefaults() {
    m_values.InitDefaults();
    const HDigitAccessor defaults = DigitAccessor(nullptr);
    for (int k = 0; k < kCodeCount; ++k) {
        m_codes[Slot(k)] = defaults.DefaultText(kFirstCode + k);
    }
}

void HSameCodeParams::Load(const HImageBytes& image) {
    // The accessor only reads here.
    const HDigitAccessor accessor = DigitAccessor(const_cast<std::uint8_t*>(image.data()));
    for (int k = 0; k < kCodeCount; ++k) {
        m_codes[Slot(k)] = accessor.ReadText(kFirstCode + k);
    }
    m_values.Load(accessor, kProductType, 1);
}

void HSameCodeParams::Store(HImageBytes& image) const {
    HDigitAccessor accessor = DigitAccessor(image.data());
    for (int k = 0; k < kCodeCount; ++k) {
        // Cut here as well: a longer code would run into the next one.
        accessor.WriteText(kFirstCode + k,
                           std::string_view(m_codes[Slot(k)]).substr(0, kCodeLength));
    }
    m_values.Store(accessor, kProductType, 1);
}

int HSameCodeParams::GetValue(int row) const {
    return row == kProductType ? m_values.Get(row) : -1;
}

void HSameCodeParams::SetValue(int row, int value) {
    if (row == kProductType) {
        m_values.Set(row, value);
    }
}

std::string HSameCodeParams::GetSameCode(int k) const {
    return IsCode(k) ? m_codes[Slot(k)] : std::string();
}

void HSameCodeParams::SetSameCode(int k, const std::string& text) {
    if (IsCode(k)) {
        m_codes[Slot(k)] = text;
    }
}

std::string HSameCodeParams::SameCodeError(const std::string& text) {
    return HDigitCode::Error("SAME code", text, kCodeLength);
}
