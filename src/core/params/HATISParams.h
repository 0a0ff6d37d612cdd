#pragma once

#include "image/HMemoryImage.h"
#include "params/HRowValues.h"

#include <string>

// The ATIS code, the channel groups in which ATIS is usable, and the checksum
// that covers the code together with the radio's own data before it.
class HATISParams {
  public:
    enum Row : int {
        kUsableUSA = 0, // 0 disabled, 1 enabled
        kUsableINTL = 1,
        kUsableCANADA = 2,
        kUsableEXP = 3,
        kChecksum = 4, // recomputed at every Store
        kRowCount = 5
    };

    // Digits of the code; two per stored byte.
    static constexpr int kCodeDigits = 10;

    HATISParams();

    void InitDefaults();
    void Load(const HImageBytes& image);
    // Writes the code, then the checksum of the target image as it now stands.
    void Store(HImageBytes& image);

    int GetValue(int row) const { return m_values.Get(row); }
    void SetValue(int row, int value) { m_values.Set(row, value); }

    const std::string& GetATISCodeText() const { return m_code; }
    void SetATISCodeText(const std::string& text) { m_code = text; }
    // Why the text cannot be the ATIS code (ten digits, or empty for not set);
    // empty when it can.
    static std::string ATISCodeError(const std::string& text);
    // A note on a valid code that does not start with 9; empty when none.
    static std::string ATISCodeWarning(const std::string& text);

    // "Disable" or "Enable" for one of the usable rows; empty for any other row.
    std::string GetUsableText(int row) const;

  private:
    HRowValues m_values;
    std::string m_code;
};
