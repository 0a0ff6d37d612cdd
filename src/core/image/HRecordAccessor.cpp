/*
 * Starts the accessor at the array's base and moves it to any record or element.
 */
#include "image/HRecordAccessor.h"

HRecordAccessor::HRecordAccessor(const HFieldDesc* table, int rowCount, std::uint8_t* image,
                                 int baseOffset, int recordSize, int elementWidth)
    : HFieldAccessor(table, rowCount, image), m_baseOffset(baseOffset), m_recordSize(recordSize),
      m_elementWidth(elementWidth) {
    SetPosition(m_baseOffset, 0);
}

void HRecordAccessor::SelectRecord(int index) {
    // Element width 12, index 3: bit 36, so base plus 4 bytes at bit offset 4.
    const HFieldPosition at = PositionOf(m_baseOffset, index, m_recordSize, m_elementWidth);
    SetPosition(at.recordOffset, at.bitOffset);
}
