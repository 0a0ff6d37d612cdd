#pragma once

#include "image/HFieldDesc.h"
#include "image/HMemoryImage.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// Group id of a channel table (and of the page messages).
enum HGroupId : int {
    kGroupUSA = 0,
    kGroupINTL = 1,
    kGroupCANADA = 2,
    kGroupWX = 3,
    kGroupEXP = 4
};

// Where each value of a channel lives in a table's descriptor rows. EXP has
// three membership rows and three power rows; the other groups none and one.
struct HChannelRowIndex {
    int used;
    int firstMember;
    int memberCount;
    int firstPower;
    int powerCount;
    int duplexPermitted;
    int number;
    int txFrequency;
    int rxFrequency;
    int duplex;
    int scan;
    int scramble;
    int nameLength;
    int name; // the one text row, always the last row
};

// How a row moves from channel i to channel i + 1: by whole records of
// recordSize bytes, or by elements of elementWidth bits.
struct HRowStep {
    int recordSize;
    int elementWidth;
};

// The image layout of one channel table: its descriptor rows with absolute
// offsets, how each row steps between channels, and the rules that differ
// between groups. Reads and writes go through HChannelAccessor, so frequencies
// pass in hertz and names in the channel character code.
struct HChannelLayout {
    static const HChannelLayout& USA();
    static const HChannelLayout& INTL();
    static const HChannelLayout& CANADA();
    static const HChannelLayout& EXP();
    static const HChannelLayout& WX();
    // USA, INTL, CANADA, WX or EXP by group id; nullptr for any other id.
    static const HChannelLayout* ForGroup(int groupId);

    // The table header: the current channel (byte 0008, 255 = not set). The
    // current group it belongs to is the channel-group settings' field.
    static const HFieldDesc* HeaderRows();
    static constexpr int kHeaderRowCount = 1;
    static constexpr int kHeaderCurrentChannel = 0;

    static constexpr int kChannelRecordSize = 8;
    static constexpr int kNameRecordSize = 13;
    static constexpr int kMaxNameLength = 12;
    static constexpr int kNoNumber = 0xFFF;
    // The most channels a table has (USA's, INTL's and CANADA's).
    static constexpr int kMostChannels = 81;

    int groupId;
    int channelCount;
    const HFieldDesc* rows;
    int rowCount;
    HChannelRowIndex index;
    // USA, INTL, CANADA: the current-channel rule and RX = TX + 4.6 MHz at store.
    bool standardStore;
    // The group's name as the user reads it ("USA").
    const char* name;

    const HFieldDesc& Row(int row) const { return rows[row]; }
    // Rows that are rows only in name (WX has no duplex, scramble or name area).
    bool HasRow(int row) const;
    bool IsTextRow(int row) const { return row == index.name; }
    // A row whose bits hold a number: present and not the name.
    bool HoldsNumber(int row) const;
    int ValueCount() const { return rowCount - 1; }
    HRowStep Step(int row) const;

    int Read(const HImageBytes& image, int channel, int row) const;
    void Write(HImageBytes& image, int channel, int row, int value) const;
    // One row of channels 0, 1, ... at once, as loads and stores move whole
    // tables: the row's place is worked out once. Entries past the table, and
    // every entry of a row that holds no number, read -1 and write nothing.
    void ReadRow(const HImageBytes& image, int row, std::span<int> values) const;
    void WriteRow(HImageBytes& image, int row, std::span<const int> values) const;
    // Write even when the row is read-only: for building an image from scratch.
    void Fill(HImageBytes& image, int channel, int row, int value) const;
    std::string ReadName(const HImageBytes& image, int channel) const;
    void WriteName(HImageBytes& image, int channel, std::string_view name) const;
};
