/*
 * Keeps the three values of the common page in an HRowValues over the kRows table, whose order
 * matches the Row enum. Load and Store read and write them in place in the image through an
 * HFieldAccessor over all three rows. It also gives their report texts and the lists that edit
 * them.
 */
#include "params/HCommonParams.h"

#include "image/HFieldAccessor.h"

#include <cstdint>
#include <cstdio>

namespace {

//   0x002F  bit 5       Weather Alert
//   0x0030  bits 0-2    common value
//   0x0031  bits 3..2   SCAN Resume Time (bits 1..0: the channel groups' current group)
constexpr HFieldDesc kRows[HCommonParams::kRowCount] = {
    NumberRow(0x0031, 2, 2, 1), // SCAN Resume Time
    NumberRow(0x002F, 5, 1, 1), // Weather Alert
    NumberRow(0x0030, 0, 3, 2), // common value
};

const char* SwitchWord(int value) {
    return value != 0 ? "ON" : "OFF";
}

} // namespace

// InitDefaults is not called here, so values stand as HRowValues starts them until InitDefaults or
// Load.
HCommonParams::HCommonParams() : m_values(kRows) {}

void HCommonParams::InitDefaults() {
    m_values.InitDefaults();
}

void HCommonParams::Load(const HImageBytes& image) {
    // The accessor only reads here.
    const HFieldAccessor accessor(kRows, kRowCount, const_cast<std::uint8_t*>(image.data()));
    m_values.Load(accessor, 0, kRowCount);
}

void HCommonParams::Store(HImageBytes& image) const {
    HFieldAccessor accessor(kRows, kRowCount, image.data());
    m_values.Store(accessor, 0, kRowCount);
}

std::string HCommonParams::GetScanResumeText() const {
    const int seconds = GetValue(kScanResumeTime);
    if (seconds == 0) {
        return "OFF";
    }
    // 24 bytes hold any int followed by " secs".
    char text[24];
    std::snprintf(text, sizeof text, "%d secs", seconds);
    return text;
}

std::string HCommonParams::GetWeatherAlertText() const {
    return SwitchWord(GetValue(kWeatherAlert));
}

// The scan list has count 4 with first text "OFF" and values starting at 10 in steps of 10. The
// Weather Alert count comes from GetListItems, so the list and its items stay the same length.
std::vector<ListFormat> HCommonParams::GetChoiceLists() const {
    ListFormat scanResume;
    scanResume.listKind = ListFormat::kNumericRange;
    scanResume.count = 4;
    scanResume.firstText = "OFF";
    scanResume.start = 10;
    scanResume.step = 10;
    scanResume.unit = "secs";

    ListFormat weatherAlert;
    weatherAlert.listKind = ListFormat::kNamedItems;
    weatherAlert.count = static_cast<int>(GetListItems().size());

    return {scanResume, weatherAlert};
}

// Built on the first call and then shared; the item texts are the same words that
// GetWeatherAlertText returns.
const std::vector<ListItem>& HCommonParams::GetListItems() {
    static const std::vector<ListItem> items = {{SwitchWord(0), 0, true}, {SwitchWord(1), 1, true}};
    return items;
}
