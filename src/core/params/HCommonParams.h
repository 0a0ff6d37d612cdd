#pragma once

#include "image/HMemoryImage.h"
#include "params/HRowValues.h"
#include "params/ListFormat.h"
#include "params/ListItem.h"

#include <string>
#include <vector>

// SCAN Resume Time and Weather Alert, plus two values the radio keeps beside
// them that are carried through unchanged.
class HCommonParams {
  public:
    enum Row : int {
        kScanResumeTime = 0, // 0 OFF, 1..3 seconds
        kWeatherAlert = 1,   // 0 OFF, 1 ON
        kCommonValue = 2,    // carried
        kCurrentGroup = 3,   // carried; the channel groups own its meaning
        kRowCount = 4
    };

    HCommonParams();

    void InitDefaults();
    void Load(const HImageBytes& image);
    void Store(HImageBytes& image) const;

    int GetValue(int row) const { return m_values.Get(row); }
    void SetValue(int row, int value) { m_values.Set(row, value); }

    // "OFF", or the seconds through "%d secs" (the report's wording).
    std::string GetScanResumeText() const;
    // "OFF" or "ON".
    std::string GetWeatherAlertText() const;

    // The lists of the common page; list i edits row i.
    std::vector<ListFormat> GetChoiceLists() const;
    // The named items the Weather Alert list is filled from.
    static const std::vector<ListItem>& GetListItems();

  private:
    HRowValues m_values;
};
