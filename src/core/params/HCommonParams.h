#pragma once

#include "image/HMemoryImage.h"
#include "params/HRowValues.h"
#include "params/ListFormat.h"
#include "params/ListItem.h"

#include <string>
#include <vector>

// SCAN Resume Time and Weather Alert, plus a value the radio keeps beside
// them that is carried through unchanged. The current group shares their byte
// but belongs to the channel-group settings.
class HCommonParams {
  public:
    enum Row : int {
        kScanResumeTime = 0, // 0 OFF, 1..3 seconds
        kWeatherAlert = 1,   // 0 OFF, 1 ON
        kCommonValue = 2,    // carried
        kRowCount = 3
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
