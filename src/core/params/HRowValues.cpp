/*
 * Holds one int per row of a descriptor table. Each value starts from its row's default number and
 * moves to and from an image through an accessor. Reads outside the table give -1, and writes
 * outside it, including such rows in Load and Store, are skipped.
 */
#include "params/HRowValues.h"

#include <cstddef>

// Only a view of the table is kept, so the table must outlive this object.
HRowValues::HRowValues(std::span<const HFieldDesc> rows) : m_rows(rows), m_values(rows.size()) {
    InitDefaults();
}

void HRowValues::InitDefaults() {
    for (std::size_t row = 0; row < m_rows.size(); ++row) {
        m_values[row] = m_rows[row].defaultNumber;
    }
}

bool HRowValues::InRange(int row) const {
    return row >= 0 && static_cast<std::size_t>(row) < m_values.size();
}

int HRowValues::Get(int row) const {
    return InRange(row) ? m_values[static_cast<std::size_t>(row)] : -1;
}

void HRowValues::Set(int row, int value) {
    if (InRange(row)) {
        m_values[static_cast<std::size_t>(row)] = value;
    }
}

void HRowValues::Load(const HFieldAccessor& accessor, int first, int count) {
    for (int row = first; row < first + count; ++row) {
        if (InRange(row)) {
            m_values[static_cast<std::size_t>(row)] = accessor.ReadValue(row);
        }
    }
}

void HRowValues::Store(HFieldAccessor& accessor, int first, int count) const {
    for (int row = first; row < first + count; ++row) {
        if (InRange(row)) {
            accessor.WriteValue(row, m_values[static_cast<std::size_t>(row)]);
        }
    }
}
