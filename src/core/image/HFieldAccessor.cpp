#include "image/HFieldAccessor.h"

#include "image/HMemoryImage.h"

#include <cstring>

HFieldAccessor::HFieldAccessor(const HFieldDesc* table, int rowCount, std::uint8_t* image)
    : m_table(table), m_rowCount(rowCount), m_image(image) {}

const HFieldDesc* HFieldAccessor::Row(int row) const {
    if (m_table == nullptr || row < 0 || row >= m_rowCount) {
        return nullptr;
    }
    return &m_table[row];
}

void HFieldAccessor::SetPosition(int recordOffset, int bitOffset) {
    m_position = {recordOffset, bitOffset};
}

namespace {

// Where a numeric field's bits lie in the image.
struct Span {
    int first; // byte index into the image
    int shift; // bit shift of the field's LSB within the gathered number
    int count; // bytes gathered
};

bool Locate(const HFieldDesc& row, HFieldPosition at, Span& span) {
    if (row.width < 1 || row.width > 32) {
        return false;
    }
    const int bit = row.bitPos + at.bitOffset;
    if (bit < 0) {
        return false;
    }
    span.first = at.recordOffset + row.offset + bit / 8;
    span.shift = bit % 8;
    span.count = (span.shift + row.width + 7) / 8;
    return span.first >= 0 && span.first + span.count <= kImageSize;
}

std::uint64_t Mask(const HFieldDesc& row, const Span& span) {
    return ((std::uint64_t{1} << row.width) - 1) << span.shift;
}

std::uint64_t Gather(const HFieldDesc& row, const std::uint8_t* image, const Span& span) {
    const std::uint8_t* bytes = image + span.first;
    std::uint64_t number = 0;
    if (row.byteOrder == 0) {
        for (int k = span.count - 1; k >= 0; --k) {
            number = (number << 8) | bytes[k];
        }
    } else {
        for (int k = 0; k < span.count; ++k) {
            number = (number << 8) | bytes[k];
        }
    }
    return number;
}

void Scatter(const HFieldDesc& row, std::uint8_t* image, const Span& span, std::uint64_t bits) {
    const std::uint64_t mask = Mask(row, span);
    const std::uint64_t merged = (Gather(row, image, span) & ~mask) | (bits & mask);
    for (int k = 0; k < span.count; ++k) {
        const int pos = row.byteOrder == 0 ? k : span.count - 1 - k;
        image[span.first + k] = static_cast<std::uint8_t>(merged >> (8 * pos));
    }
}

// Where a text row's bytes lie: false where they fall outside the image.
bool TextSpan(const HFieldDesc& row, const std::uint8_t* image, HFieldPosition at, int& first) {
    first = at.recordOffset + row.offset;
    return image != nullptr && row.width > 0 && first >= 0 && first + row.width <= kImageSize;
}

// The text as far as the first byte that reads as NUL.
template <typename ToChar>
std::string TextAt(const HFieldDesc& row, const std::uint8_t* image, HFieldPosition at,
                   ToChar toChar) {
    int first = 0;
    if (!TextSpan(row, image, at, first)) {
        return {};
    }
    std::string text;
    text.reserve(static_cast<std::size_t>(row.width));
    for (int k = 0; k < row.width; ++k) {
        const char c = toChar(image[first + k]);
        if (c == '\0') {
            break;
        }
        text.push_back(c);
    }
    return text;
}

template <typename ToByte>
void PutTextAt(const HFieldDesc& row, std::uint8_t* image, HFieldPosition at, std::string_view text,
               ToByte toByte) {
    int first = 0;
    if (row.readOnly != 0 || !TextSpan(row, image, at, first)) {
        return;
    }
    // Cut to the field: a longer text would run into the next record.
    for (int k = 0; k < row.width; ++k) {
        const bool inText = static_cast<std::size_t>(k) < text.size();
        image[first + k] = inText ? toByte(text[static_cast<std::size_t>(k)])
                                  : static_cast<std::uint8_t>(row.padCode);
    }
}

} // namespace

bool HFieldAccessor::ReadRawAt(const HFieldDesc& row, const std::uint8_t* image, HFieldPosition at,
                               std::uint32_t& raw) {
    Span span{};
    if (image == nullptr || !Locate(row, at, span)) {
        return false;
    }
    std::uint64_t masked = Gather(row, image, span) & Mask(row, span);
    if (row.keepPosition == 0) {
        masked >>= span.shift;
    }
    if (row.invert != 0) {
        raw = masked == 0 ? 1U : 0U;
    } else {
        raw = static_cast<std::uint32_t>(masked);
    }
    return true;
}

void HFieldAccessor::WriteRawAt(const HFieldDesc& row, std::uint8_t* image, HFieldPosition at,
                                std::uint32_t raw) {
    Span span{};
    if (row.readOnly != 0 || image == nullptr || !Locate(row, at, span)) {
        return;
    }
    std::uint64_t value = raw;
    if (row.invert != 0) {
        value = raw == 0 ? 1 : 0;
    }
    Scatter(row, image, span, row.keepPosition != 0 ? value : value << span.shift);
}

int HFieldAccessor::ReadValue(int row) const {
    const HFieldDesc* desc = Row(row);
    if (desc == nullptr) {
        return -1;
    }
    std::uint32_t raw = 0;
    if (!ReadRawAt(*desc, m_image, m_position, raw)) {
        return m_image == nullptr ? desc->defaultNumber : -1;
    }
    return FromStored(*desc, raw);
}

void HFieldAccessor::WriteValue(int row, int value) {
    if (const HFieldDesc* desc = Row(row)) {
        WriteRawAt(*desc, m_image, m_position, ToStored(*desc, value));
    }
}

int HFieldAccessor::ReadBcd(int row) const {
    const HFieldDesc* desc = Row(row);
    std::uint32_t raw = 0;
    if (desc == nullptr || !ReadRawAt(*desc, m_image, m_position, raw)) {
        return -1;
    }
    int result = 0;
    int weight = 1;
    for (int digit = 0; digit < (desc->width + 3) / 4; ++digit) {
        result += static_cast<int>((raw >> (4 * digit)) & 0xF) * weight;
        weight *= 10;
    }
    return result;
}

void HFieldAccessor::WriteBcd(int row, int value) {
    const HFieldDesc* desc = Row(row);
    if (desc == nullptr || value < 0) {
        return;
    }
    std::uint32_t raw = 0;
    for (int digit = 0; digit < (desc->width + 3) / 4 && digit < 8; ++digit) {
        raw |= static_cast<std::uint32_t>(value % 10) << (4 * digit);
        value /= 10;
    }
    WriteRawAt(*desc, m_image, m_position, raw);
}

std::string HFieldAccessor::ReadText(int row) const {
    const HFieldDesc* desc = Row(row);
    if (desc == nullptr) {
        return {};
    }
    return TextAt(*desc, m_image, m_position,
                  [this](std::uint8_t byte) { return ByteToChar(byte); });
}

void HFieldAccessor::WriteText(int row, std::string_view text) {
    if (const HFieldDesc* desc = Row(row)) {
        PutTextAt(*desc, m_image, m_position, text, [this](char c) { return CharToByte(c); });
    }
}

std::string HFieldAccessor::ReadTextAt(const HFieldDesc& row, const std::uint8_t* image,
                                       HFieldPosition at, char (*toChar)(std::uint8_t)) {
    return TextAt(row, image, at, toChar);
}

void HFieldAccessor::WriteTextAt(const HFieldDesc& row, std::uint8_t* image, HFieldPosition at,
                                 std::string_view text, std::uint8_t (*toByte)(char)) {
    PutTextAt(row, image, at, text, toByte);
}

int HFieldAccessor::DefaultValue(int row) const {
    const HFieldDesc* desc = Row(row);
    return desc == nullptr ? -1 : desc->defaultNumber;
}

std::string HFieldAccessor::DefaultText(int row) const {
    const HFieldDesc* desc = Row(row);
    if (desc == nullptr || desc->defaultText == nullptr) {
        return {};
    }
    std::string text(desc->defaultText);
    if (text.size() > static_cast<std::size_t>(desc->width)) {
        text.resize(static_cast<std::size_t>(desc->width));
    }
    return text;
}

int HFieldAccessor::FromStored(const HFieldDesc&, std::uint32_t stored) const {
    return static_cast<int>(stored);
}

std::uint32_t HFieldAccessor::ToStored(const HFieldDesc&, int value) const {
    return static_cast<std::uint32_t>(value);
}

char HFieldAccessor::ByteToChar(std::uint8_t byte) const {
    return static_cast<char>(byte);
}

std::uint8_t HFieldAccessor::CharToByte(char c) const {
    return static_cast<std::uint8_t>(c);
}
