/*
 * Exercises the accessors that read and write numbers, BCD digits and text at bit positions inside
 * a raw radio image, checking the result byte by byte in a buffer that each test starts at zero.
 * Rows built by NumberRow and TextRow say where a value sits. HFieldAccessor reads them at fixed
 * addresses, while HRecordAccessor and HChannelAccessor move them to the record chosen by
 * SelectRecord. Rows that are out of range, past the image or read-only leave the bytes untouched,
 * and an accessor given no image returns the rows' defaults.
 */
#include "image/HChannelAccessor.h"
#include "image/HDigitAccessor.h"
#include "image/HMemoryImage.h"

#include <gtest/gtest.h>

namespace {

class AccessorTest : public ::testing::Test {
  protected:
    // Value-initialised, so every byte starts at zero; the tests that expect untouched zeros rely
    // on this.
    HImageBytes image{};
};

TEST_F(AccessorTest, TwelveBitRowAcrossBytesKeepsNeighbouringBits) {
    // The row takes the low nibble of byte 2 as its high bits and all of byte 3 as its low byte:
    // 0xF0 gives 0x0 and 0x1F gives the rest, so 0x01F; writing 0x16F puts 0x1 beside the kept 0xF
    // and 0x6F into byte 3.
    const HFieldDesc rows[] = {NumberRow(2, 0, 12, 0)};
    image[2] = 0xF0;
    image[3] = 0x1F;
    HFieldAccessor acc(rows, 1, image.data());
    EXPECT_EQ(acc.ReadValue(0), 0x01F);
    acc.WriteValue(0, 0x16F);
    EXPECT_EQ(image[2], 0xF1);
    EXPECT_EQ(image[3], 0x6F);
}

TEST_F(AccessorTest, LittleEndianRowGathersTheLowByteFirst) {
    // With byteOrder 0, byte 3 is the high byte: 0xC1 then 0x3A form 0xC13A, and the 12 bits from
    // bit 4 up give 0xC13; writing 0x5E7 shifts it to 0x5E70, so byte 3 becomes 0x5E and the high
    // nibble of byte 2 becomes 7.
    HFieldDesc row = NumberRow(2, 4, 12, 0);
    row.byteOrder = 0;
    image[2] = 0x3A;
    image[3] = 0xC1;
    HFieldAccessor acc(&row, 1, image.data());
    EXPECT_EQ(acc.ReadValue(0), 0xC13);
    acc.WriteValue(0, 0x5E7);
    EXPECT_EQ(image[2], 0x7A); // the low nibble is not the row's and stays
    EXPECT_EQ(image[3], 0x5E);
}

TEST_F(AccessorTest, InvertedBitReadsAndWritesTheNegation) {
    // Bit 6 of byte 0x34 is stored inverted: writing 1 clears it, 0xFF & ~0x40 = 0xBF, and writing
    // 0 sets it again.
    const HFieldDesc rows[] = {NumberRow(0x34, 6, 1, 1, /*invert=*/1)};
    HFieldAccessor acc(rows, 1, image.data());
    image[0x34] = 0xFF;
    acc.WriteValue(0, 1);
    EXPECT_EQ(image[0x34], 0xBF);
    EXPECT_EQ(acc.ReadValue(0), 1);
    acc.WriteValue(0, 0);
    EXPECT_EQ(image[0x34], 0xFF);
    EXPECT_EQ(acc.ReadValue(0), 0);
}

TEST_F(AccessorTest, OutOfRangeRowsReadMinusOneAndIgnoreWrites) {
    const HFieldDesc rows[] = {NumberRow(0, 0, 8, 0)};
    HFieldAccessor acc(rows, 1, image.data());
    const HImageBytes before = image;
    // -1 lies before the single row and 1 and 100 lie after it; none may read anything but -1 or
    // change a byte, and that includes text writes.
    for (int row : {-1, 1, 100}) {
        EXPECT_EQ(acc.ReadValue(row), -1) << row;
        acc.WriteValue(row, 0x55);
        acc.WriteText(row, "ABC");
    }
    EXPECT_EQ(image, before);
}

TEST_F(AccessorTest, RowsPastTheEndOfTheImageAreOutOfRange) {
    // The number row starts at the last byte and reaches from bit 4 into a byte past the image,
    // and the text row's four bytes run two past the end; both are refused whole, so the last
    // byte, which the number row partly covers, stays zero.
    const HFieldDesc rows[] = {NumberRow(kImageSize - 1, 4, 8, 0),
                               TextRow(kImageSize - 2, 4, "", 0)};
    HFieldAccessor acc(rows, 2, image.data());
    EXPECT_EQ(acc.ReadValue(0), -1);
    acc.WriteValue(0, 0xFF);
    acc.WriteText(1, "ABCD");
    EXPECT_EQ(image[kImageSize - 1], 0);
}

TEST_F(AccessorTest, ReadOnlyRowIgnoresWrites) {
    // Bit 7 of byte 7 is read-only; 0x7F has it clear, so after the refused write it still reads
    // 0.
    const HFieldDesc rows[] = {NumberRow(7, 7, 1, 0, 0, /*readOnly=*/1)};
    HFieldAccessor acc(rows, 1, image.data());
    image[7] = 0x7F;
    acc.WriteValue(0, 1);
    EXPECT_EQ(image[7], 0x7F);
    EXPECT_EQ(acc.ReadValue(0), 0);
}

TEST_F(AccessorTest, NibbleArrayPutsOddElementsIntoTheHighNibble) {
    const HFieldDesc rows[] = {NumberRow(0, 0, 4, 0)};
    // Four-bit records from 0x127: record i sits in byte 0x127 + i/2, in the low nibble when i is
    // even and the high nibble when odd, so values 1 to 4 pack into 0x21 and 0x43.
    HRecordAccessor acc(rows, 1, image.data(), 0x127, 0, 4);
    for (int i = 0; i < 4; ++i) {
        acc.SelectRecord(i);
        acc.WriteValue(0, i + 1);
    }
    // Element 1 sits in the high nibble of the first byte, element 2 in the low nibble of the
    // second.
    EXPECT_EQ(image[0x127], 0x21);
    EXPECT_EQ(image[0x128], 0x43);
}

TEST_F(AccessorTest, BitArrayPutsElementIntoBitOfByte) {
    const HFieldDesc rows[] = {NumberRow(0, 0, 1, 0, 1)};
    std::fill(image.begin(), image.end(), 0xFF);
    // One-bit inverted records from 0x61: record n is bit n%8 of byte n/8, so record 80 is bit 0
    // of byte 10, cleared to 0xFE, and record 9 is bit 1 of byte 1, cleared to 0xFD.
    HRecordAccessor acc(rows, 1, image.data(), 0x61, 0, 1);
    acc.SelectRecord(80);
    acc.WriteValue(0, 1);
    EXPECT_EQ(image[0x61 + 10], 0xFE);
    acc.SelectRecord(9);
    acc.WriteValue(0, 1);
    EXPECT_EQ(image[0x61 + 1], 0xFD);
}

TEST_F(AccessorTest, RecordStepsByRecordSize) {
    // A 15-bit field at offset 4 of 8-byte records, stored in steps of 6250: record 3 starts 24
    // bytes past 0x2080, and 156806249 / 6250 truncates to 25088 = 0x6200, stored high byte first;
    // reading multiplies back to 156800000.
    const HFieldDesc rows[] = {NumberRow(4, 0, 15, 0, 0, 0, 6250)};
    HChannelAccessor acc(rows, 1, image.data(), 0x2080, 8);
    acc.SelectRecord(3);
    acc.WriteValue(0, 156800000 + 6249); // remainder is dropped
    EXPECT_EQ(image[0x2080 + 3 * 8 + 4], 0x62);
    EXPECT_EQ(image[0x2080 + 3 * 8 + 5], 0x00);
    EXPECT_EQ(acc.ReadValue(0), 156800000);
}

TEST_F(AccessorTest, BcdDigitsLowNibbleFirst) {
    const HFieldDesc rows[] = {NumberRow(0x10, 0, 12, 0)};
    HFieldAccessor acc(rows, 1, image.data());
    // 472 becomes the nibbles 4, 7 and 2, that is 0x472, placed like a 12-bit number: 0x4 in the
    // low nibble of 0x10 and 0x72 in 0x11.
    acc.WriteBcd(0, 472);
    EXPECT_EQ(image[0x10], 0x04);
    EXPECT_EQ(image[0x11], 0x72);
    EXPECT_EQ(acc.ReadBcd(0), 472);
}

TEST_F(AccessorTest, TextIsCutToTheFieldAndPadded) {
    // A 4-byte text padded with 0x20: longer text is cut at four bytes, so 0x104 keeps its 0xAA,
    // and shorter text is filled with spaces that ReadText returns.
    const HFieldDesc rows[] = {TextRow(0x100, 4, "", 0x20)};
    HFieldAccessor acc(rows, 1, image.data());
    image[0x104] = 0xAA;
    acc.WriteText(0, "ABCDEFG");
    EXPECT_EQ(acc.ReadText(0), "ABCD");
    EXPECT_EQ(image[0x104], 0xAA);
    acc.WriteText(0, "Z");
    EXPECT_EQ(acc.ReadText(0), "Z   ");
}

TEST_F(AccessorTest, PlainTextStopsAtZeroByte) {
    // With pad 0 the unused bytes are zero, and ReadText stops at the first of them instead of
    // returning all six bytes.
    const HFieldDesc rows[] = {TextRow(0x100, 6, "", 0)};
    HFieldAccessor acc(rows, 1, image.data());
    acc.WriteText(0, "AB");
    EXPECT_EQ(acc.ReadText(0), "AB");
}

// Digits map to 0 to 9, capitals to 10 to 35 and the listed signs to 36 to 46; lowercase is not
// folded to capitals, so 'a' to 'e' land on sign codes 42 to 46 and read back as signs, while 'f'
// and later letters give codes past 46 that read back as '0'; any other character writes space
// code 39.
TEST(ChannelCharacterCode, RoundTripTable) {
    struct Case {
        char written;
        std::uint8_t code;
        char readBack;
    };
    const Case cases[] = {
        {'0', 0, '0'},  {'9', 9, '9'},  {'A', 10, 'A'},  {'Z', 35, 'Z'}, {'[', 36, '['},
        {']', 37, ']'}, {'_', 38, '_'}, {' ', 39, ' '},  {'%', 40, '%'}, {'<', 41, '<'},
        {'>', 42, '>'}, {'*', 43, '*'}, {'+', 44, '+'},  {'-', 45, '-'}, {'/', 46, '/'},
        {'a', 42, '>'}, {'b', 43, '*'}, {'e', 46, '/'},  {'f', 47, '0'}, {'z', 67, '0'},
        {'!', 39, ' '}, {'.', 39, ' '}, {'\t', 39, ' '},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(HChannelAccessor::CharToCode(c.written), c.code) << c.written;
        EXPECT_EQ(HChannelAccessor::CodeToChar(c.code), c.readBack) << c.written;
    }
    // Codes with the high bit set also read back as '0'.
    EXPECT_EQ(HChannelAccessor::CodeToChar(0x80), '0');
    EXPECT_EQ(HChannelAccessor::CodeToChar(0xFF), '0');
    // Characters past ASCII are negative chars: they must not index before the table.
    for (const char c : {'\x80', '\xE9', '\xFF'}) {
        EXPECT_EQ(HChannelAccessor::CharToCode(c), HChannelAccessor::kSpaceCode)
            << static_cast<int>(c);
    }
}

TEST_F(AccessorTest, ChannelNamesUseTheCharacterCodeAndSpacePad) {
    const HFieldDesc rows[] = {TextRow(1, 12, "", HChannelAccessor::kSpaceCode)};
    // Records of 13 bytes from 0x1C0 with a 12-byte name at offset 1, so record 1's name starts at
    // 0x1C0 + 13 + 1; 'C' is capital number 2, giving code 12, and the six unused bytes hold space
    // code 39, which reads back as spaces.
    HChannelAccessor acc(rows, 1, image.data(), 0x1C0, 13);
    acc.SelectRecord(1);
    acc.WriteText(0, "CALL16");
    EXPECT_EQ(image[0x1C0 + 13 + 1], 12); // C
    EXPECT_EQ(image[0x1C0 + 13 + 12], 39);
    EXPECT_EQ(acc.ReadText(0), "CALL16      ");
}

TEST_F(AccessorTest, DigitTextsReadNonDigitsAsZero) {
    const HFieldDesc rows[] = {TextRow(0x37, 6, "000000", 0)};
    // Writing "12" stores the ASCII digits and a zero pad; on reading, any byte that is not a
    // digit, whether the zero pad or the 'x', comes back as '0'.
    HDigitAccessor acc(rows, 1, image.data(), 0, 0);
    acc.WriteText(0, "12");
    EXPECT_EQ(image[0x37], '1');
    EXPECT_EQ(image[0x38], '2');
    EXPECT_EQ(image[0x39], 0);
    EXPECT_EQ(acc.ReadText(0), "120000");
    acc.WriteText(0, "1x3");
    EXPECT_EQ(acc.ReadText(0), "103000");
}

TEST(AccessorDefaults, WithoutImageRowsGiveTheirDefaults) {
    const HFieldDesc rows[] = {NumberRow(8, 0, 8, 255), TextRow(0x37, 3, "000000", 0)};
    // With a null image ReadValue gives row 0's default of 255, DefaultText cuts the default
    // "000000" to the row's three bytes, and an index past the two rows gives -1.
    HFieldAccessor acc(rows, 2, nullptr);
    EXPECT_EQ(acc.ReadValue(0), 255);
    EXPECT_EQ(acc.DefaultText(1), "000");
    EXPECT_EQ(acc.DefaultValue(5), -1);
}

} // namespace
