/*
 * Reads and writes the bit fields and fixed-width texts of a descriptor table inside the memory
 * image. A numeric access locates the bytes under a row plus the current position, gathers them
 * into one number by the row's byte order, then masks and shifts out the field's bits. A write
 * merges new bits into that number and scatters it back, so neighbouring bits survive. Virtual
 * hooks let derived accessors scale numbers and map characters. The static raw functions skip
 * those hooks for bulk loops, and a record accessor moves the position between records.
 */
#include "image/HFieldAccessor.h"

#include "image/HMemoryImage.h"

#include <cstring>

HFieldAccessor::HFieldAccessor(const HFieldDesc* table, int rowCount, std::uint8_t* image)
    : m_table(table), m_rowCount(rowCount), m_image(image) {}

// Null for a missing table or for an index outside 0..rowCount-1; every caller treats that as no
// such row.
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

// Where a numeric field's bits lie in the image; a count of 0 where they fall
// outside it. Spans go by value: an accessor moves some twenty thousand values
// per round trip.
struct Span {
    int first; // byte index into the image
    int shift; // bit shift of the field's LSB within the gathered number
    int count; // bytes gathered
};

// Offset 7, bitPos 7, width 1 at {0,0} gives first byte 7, shift 7, one byte; bitPos 10, width 12
// gives first byte offset+1, shift 2, two bytes. A width outside 1..32, a negative bit, or bytes
// past the image give the empty span.
Span Locate(const HFieldDesc& row, HFieldPosition at) {
    const int bit = row.bitPos + at.bitOffset;
    if (row.width < 1 || row.width > 32 || bit < 0) {
        return {};
    }
    const int shift = bit % 8;
    const Span span{at.recordOffset + row.offset + bit / 8, shift, (shift + row.width + 7) / 8};
    return span.first >= 0 && span.first + span.count <= kImageSize ? span : Span{};
}

std::uint64_t Mask(const HFieldDesc& row, Span span) {
    return ((std::uint64_t{1} << row.width) - 1) << span.shift;
}

std::uint64_t Gather(const HFieldDesc& row, const std::uint8_t* image, Span span) {
    const std::uint8_t* bytes = image + span.first;
    std::uint64_t number = 0;
    // Byte order 0 makes the last byte the most significant, byte order 1 the first; Scatter
    // writes back in the same order.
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

void Scatter(const HFieldDesc& row, std::uint8_t* image, Span span, std::uint64_t bits) {
    const std::uint64_t mask = Mask(row, span);
    // Read-modify-write: the span's bits outside the field keep their current values.
    const std::uint64_t merged = (Gather(row, image, span) & ~mask) | (bits & mask);
    for (int k = 0; k < span.count; ++k) {
        const int pos = row.byteOrder == 0 ? k : span.count - 1 - k;
        image[span.first + k] = static_cast<std::uint8_t>(merged >> (8 * pos));
    }
}

} // namespace

std::int64_t HFieldAccessor::ReadRawAt(const HFieldDesc& row, const std::uint8_t* image,
                                       HFieldPosition at) {
    const Span span = image != nullptr ? Locate(row, at) : Span{};
    if (span.count == 0) {
        return kOutside;
    }
    std::uint64_t masked = Gather(row, image, span) & Mask(row, span);
    // Without keepPosition the field is shifted down to start at bit 0; with it, the bits stay
    // where they lie in the gathered number.
    if (row.keepPosition == 0) {
        masked >>= span.shift;
    }
    // An inverted row reads as a flag: 1 when every field bit is clear, else 0, whatever the
    // width.
    if (row.invert != 0) {
        return masked == 0 ? 1 : 0;
    }
    return static_cast<std::uint32_t>(masked);
}

void HFieldAccessor::WriteRawAt(const HFieldDesc& row, std::uint8_t* image, HFieldPosition at,
                                std::uint32_t raw) {
    const Span span = row.readOnly == 0 && image != nullptr ? Locate(row, at) : Span{};
    if (span.count == 0) {
        return;
    }
    std::uint64_t value = raw;
    if (row.invert != 0) {
        value = raw == 0 ? 1 : 0;
    }
    // A keepPosition row takes raw already in place; any other row is shifted up by the span's
    // shift.
    Scatter(row, image, span, row.keepPosition != 0 ? value : value << span.shift);
}

int HFieldAccessor::ReadValue(int row) const {
    const HFieldDesc* desc = Row(row);
    if (desc == nullptr) {
        return -1;
    }
    const std::int64_t raw = ReadRawAt(*desc, m_image, m_position);
    // Without an image the row's default stands in; with an image whose bytes it would leave, the
    // row reads -1.
    if (raw == kOutside) {
        return m_image == nullptr ? desc->defaultNumber : -1;
    }
    return FromStored(*desc, static_cast<std::uint32_t>(raw));
}

void HFieldAccessor::WriteValue(int row, int value) {
    if (const HFieldDesc* desc = Row(row)) {
        WriteRawAt(*desc, m_image, m_position, ToStored(*desc, value));
    }
}

int HFieldAccessor::ReadBcd(int row) const {
    const HFieldDesc* desc = Row(row);
    const std::int64_t raw = desc != nullptr ? ReadRawAt(*desc, m_image, m_position) : kOutside;
    if (raw == kOutside) {
        return -1;
    }
    int result = 0;
    int weight = 1;
    // One decimal digit per started nibble: width 8 and raw 0x42 give 2 + 4*10 = 42.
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
    // Digits beyond the field are dropped: width 8 and value 1234 store 0x34; eight digits at most
    // fit in 32 bits.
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
    return ReadTextAt(*desc, m_image, m_position,
                      [this](std::uint8_t byte) { return ByteToChar(byte); });
}

void HFieldAccessor::WriteText(int row, std::string_view text) {
    if (const HFieldDesc* desc = Row(row)) {
        WriteTextAt(*desc, m_image, m_position, text, [this](char c) { return CharToByte(c); });
    }
}

bool HFieldAccessor::TextSpan(const HFieldDesc& row, const std::uint8_t* image, HFieldPosition at,
                              int& first) {
    // Text rows ignore bitPos and the bit offset: width counts bytes from the record offset plus
    // the row offset.
    first = at.recordOffset + row.offset;
    return image != nullptr && row.width > 0 && first >= 0 && first + row.width <= kImageSize;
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
    // A default longer than the field is cut: width 6 and "PORT OPS" give "PORT O".
    if (text.size() > static_cast<std::size_t>(desc->width)) {
        text.resize(static_cast<std::size_t>(desc->width));
    }
    return text;
}

// Identity conversions; derived accessors override these four to scale values or map characters.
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
