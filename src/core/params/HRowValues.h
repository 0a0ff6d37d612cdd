#pragma once

#include "image/HFieldAccessor.h"
#include "image/HFieldDesc.h"

#include <span>
#include <vector>

// The decoded numbers of one descriptor table, one per row, as the settings
// classes hold them between Load and Store.
class HRowValues {
  public:
    explicit HRowValues(std::span<const HFieldDesc> rows);

    void InitDefaults();

    // Rows outside the table read -1 and ignore writes.
    int Get(int row) const;
    void Set(int row, int value);

    // Reads or writes rows first .. first + count - 1 through the accessor.
    void Load(const HFieldAccessor& accessor, int first, int count);
    void Store(HFieldAccessor& accessor, int first, int count) const;

  private:
    bool InRange(int row) const;

    std::span<const HFieldDesc> m_rows;
    std::vector<int> m_values;
};
