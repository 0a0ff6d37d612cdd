#include "image/HRecordAccessor.h"

HRecordAccessor::HRecordAccessor(const HFieldDesc* table, int rowCount, std::uint8_t* image,
                                 int baseOffset, int recordSize, int elementWidth)
    : HFieldAccessor(table, rowCount, image), m_baseOffset(baseOffset), m_recordSize(recordSize),
      m_elementWidth(elementWidth) {
    SetPosition(m_baseOffset, 0);
}

void HRecordAccessor::SelectRecord(int index) {
    if (m_elementWidth > 0) {
        const int bit = index * m_elementWidth;
        SetPosition(m_baseOffset + bit / 8, bit % 8);
    } else {
        SetPosition(m_baseOffset + index * m_recordSize, 0);
    }
}
