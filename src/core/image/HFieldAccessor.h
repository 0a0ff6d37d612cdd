#pragma once

#include "image/HFieldDesc.h"

#include <cstdint>
#include <string>
#include <string_view>

// Where a row's bytes are counted from: a record offset (bytes) and a bit
// offset (bits), added to the row's own offset and bit position.
struct HFieldPosition {
    int recordOffset = 0;
    int bitOffset = 0;
};

// Reads and writes the rows of one descriptor table in an image. Positions are
// relative to a record offset (bytes) and a bit offset (bits), both 0 unless a
// record accessor steps them. Out-of-range rows read -1 and ignore writes; so
// do rows whose bytes would fall outside the image.
class HFieldAccessor {
  public:
    HFieldAccessor(const HFieldDesc* table, int rowCount, std::uint8_t* image = nullptr);
    virtual ~HFieldAccessor() = default;

    HFieldAccessor(const HFieldAccessor&) = default;
    HFieldAccessor& operator=(const HFieldAccessor&) = default;

    void SetImage(std::uint8_t* image) { m_image = image; }
    std::uint8_t* Image() const { return m_image; }
    int RowCount() const { return m_rowCount; }
    const HFieldDesc* Row(int row) const;

    int ReadValue(int row) const;
    void WriteValue(int row, int value);

    // Decimal digits in nibbles, least significant digit in the lowest nibble.
    int ReadBcd(int row) const;
    void WriteBcd(int row, int value);

    std::string ReadText(int row) const;
    void WriteText(int row, std::string_view text);

    int DefaultValue(int row) const;
    std::string DefaultText(int row) const;

    int RecordOffset() const { return m_position.recordOffset; }
    int BitOffset() const { return m_position.bitOffset; }

    // The stored bits of a numeric row at a position, without an accessor
    // object and its conversions: for loops over many fields. ReadRawAt is
    // kOutside (and WriteRawAt writes nothing) where the bytes fall outside
    // the image; WriteRawAt also ignores read-only rows. A plain number, not an
    // optional, so that it comes back in a register: a decode reads thousands.
    static constexpr std::int64_t kOutside = -1;
    static std::int64_t ReadRawAt(const HFieldDesc& row, const std::uint8_t* image,
                                  HFieldPosition at);
    static void WriteRawAt(const HFieldDesc& row, std::uint8_t* image, HFieldPosition at,
                           std::uint32_t raw);
    // The same for a text row, each byte passed through toChar (each
    // character through toByte): a text reads as far as the first NUL and
    // writes cut to the row, padded with its pad code. Templates, so that the
    // conversion is a plain call: a decode reads some 600 names.
    template <typename ToChar>
    static std::string ReadTextAt(const HFieldDesc& row, const std::uint8_t* image,
                                  HFieldPosition at, ToChar toChar) {
        int first = 0;
        if (!TextSpan(row, image, at, first)) {
            return {};
        }
        std::string text(static_cast<std::size_t>(row.width), '\0');
        std::size_t length = 0;
        for (; length < text.size(); ++length) {
            const char c = toChar(image[first + static_cast<int>(length)]);
            if (c == '\0') {
                break;
            }
            text[length] = c;
        }
        text.resize(length);
        return text;
    }
    template <typename ToByte>
    static void WriteTextAt(const HFieldDesc& row, std::uint8_t* image, HFieldPosition at,
                            std::string_view text, ToByte toByte) {
        int first = 0;
        if (row.readOnly != 0 || !TextSpan(row, image, at, first)) {
            return;
        }
        // Cut to the field: a longer text would run into the next record.
        for (int k = 0; k < row.width; ++k) {
            const auto index = static_cast<std::size_t>(k);
            image[first + k] =
                index < text.size() ? toByte(text[index]) : static_cast<std::uint8_t>(row.padCode);
        }
    }

  protected:
    void SetPosition(int recordOffset, int bitOffset);

    virtual int FromStored(const HFieldDesc& row, std::uint32_t stored) const;
    virtual std::uint32_t ToStored(const HFieldDesc& row, int value) const;
    virtual char ByteToChar(std::uint8_t byte) const;
    virtual std::uint8_t CharToByte(char c) const;

  private:
    // Where a text row's bytes lie: false where they fall outside the image.
    static bool TextSpan(const HFieldDesc& row, const std::uint8_t* image, HFieldPosition at,
                         int& first);

    const HFieldDesc* m_table;
    int m_rowCount;
    std::uint8_t* m_image;
    HFieldPosition m_position;
};
