#pragma once

#include "image/HMemoryImage.h"
#include "params/HRowValues.h"

#include <string>

// The user's DSC identity: the nine-digit User MMSI and how often it has been
// entered on the radio.
class HDSCParams {
  public:
    enum Row : int {
        kEntryCount = 0,  // User MMSI entries made, 0..2
        kProductType = 1, // read-only
        kRowCount = 2
    };

    // Entries a radio allows before the count has to be cleared.
    static constexpr int kMaxEntries = 2;
    // Digits of a User MMSI.
    static constexpr int kMMSIDigits = 9;
    // Digits held in the image; the tenth is always stored as 0.
    static constexpr int kStoredDigits = 10;

    HDSCParams();

    void InitDefaults();
    void Load(const HImageBytes& image);
    void Store(HImageBytes& image) const;

    int GetValue(int row) const { return m_values.Get(row); }
    void SetValue(int row, int value) { m_values.Set(row, value); }

    const std::string& GetMMSIText() const { return m_mmsi; }
    // Held as the image keeps it, so that it reads back as set: the first
    // nine characters, shorter texts filled up with "0" (an empty one is the
    // MMSI not set). Check a user's entry with MMSIError first.
    void SetMMSIText(const std::string& text);

    // Why the text cannot be the User MMSI (nine digits, or empty for not
    // set); empty when it can.
    static std::string MMSIError(const std::string& text);
    // A note on a valid MMSI that is not a ship station's; empty when none.
    static std::string MMSIWarning(const std::string& text);

    void ClearEntryCount() { SetValue(kEntryCount, 0); }

    // Entries left: what the DSC page shows as "Remain".
    int GetRemainCount() const { return kMaxEntries - GetValue(kEntryCount); }
    void SetRemainCount(int remain) { SetValue(kEntryCount, kMaxEntries - remain); }

  private:
    HRowValues m_values;
    std::string m_mmsi;
};
