#pragma once

#include "image/HMemoryImage.h"
#include "params/HRowValues.h"
#include "radio/HRadioModel.h"

#include <array>
#include <string>

// The six SAME place codes that select weather alerts, six digits each.
class HSameCodeParams {
  public:
    static constexpr int kCodeCount = 6;
    static constexpr int kCodeLength = 6;

    enum Row : int {
        kFirstCode = 0,            // rows 0..5: the codes, as texts
        kProductType = kCodeCount, // read-only
        kRowCount = kCodeCount + 1
    };

    HSameCodeParams();

    void InitDefaults();
    void Load(const HImageBytes& image);
    // Non-digits are stored as "0", short codes padded with zero bytes, long ones cut.
    void Store(HImageBytes& image) const;

    // Numbers only: the product type row. The code rows are texts.
    int GetValue(int row) const;
    void SetValue(int row, int value);

    // Codes k = 0..5; other k read empty and ignore writes.
    std::string GetSameCode(int k) const;
    void SetSameCode(int k, const std::string& text);
    // Why the text cannot be a SAME code (six digits, or empty for not set);
    // empty when it can.
    static std::string SameCodeError(const std::string& text);

    HProductType GetProductType() const {
        return static_cast<HProductType>(GetValue(kProductType));
    }

  private:
    static bool IsCode(int k) { return k >= 0 && k < kCodeCount; }

    HRowValues m_values;
    std::array<std::string, kCodeCount> m_codes;
};
