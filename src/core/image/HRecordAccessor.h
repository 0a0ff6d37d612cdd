#pragma once

#include "image/HFieldAccessor.h"

// A field accessor over an array of records (record size in bytes) or of
// packed elements (element width in bits): SelectRecord(i) moves every row to
// record or element i.
class HRecordAccessor : public HFieldAccessor {
  public:
    HRecordAccessor(const HFieldDesc* table, int rowCount, std::uint8_t* image, int baseOffset,
                    int recordSize, int elementWidth = 0);

    void SelectRecord(int index);

    // Where record or element `index` starts, counted from `baseOffset`.
    static HFieldPosition PositionOf(int baseOffset, int index, int recordSize, int elementWidth) {
        if (elementWidth > 0) {
            const int bit = index * elementWidth;
            return {baseOffset + bit / 8, bit % 8};
        }
        return {baseOffset + index * recordSize, 0};
    }

  private:
    int m_baseOffset;
    int m_recordSize;
    int m_elementWidth;
};
