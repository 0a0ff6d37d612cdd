#include "ImagePattern.h"
#include "params/HATISParams.h"
#include "params/HCommonParams.h"
#include "params/HDSCParams.h"
#include "params/HSameCodeParams.h"

#include <functional>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

// Each settings class loads an image, changes every value it holds (read-only
// rows included) and stores it back: only the bits of its own fields may change.

namespace {

struct StoreCase {
    const char* name;
    std::function<void(HImageBytes&)> loadEditStore;
    std::vector<OwnedBits> owned;
};

// Flips every bit of a value up to eight bits wide: the store masks it to the
// field's width, so a field wider than it should be flips its neighbours too.
constexpr int kFlip = 0xFF;

void EditCommon(HImageBytes& image) {
    HCommonParams params;
    params.Load(image);
    for (int row = 0; row < HCommonParams::kRowCount; ++row) {
        params.SetValue(row, params.GetValue(row) ^ kFlip);
    }
    params.Store(image);
}

void EditDSC(HImageBytes& image) {
    HDSCParams params;
    params.Load(image);
    params.SetValue(HDSCParams::kEntryCount, params.GetValue(HDSCParams::kEntryCount) ^ kFlip);
    params.SetValue(HDSCParams::kProductType, params.GetValue(HDSCParams::kProductType) ^ 1);
    // Longer than the field: the extra digits must not land behind it.
    params.SetMMSIText("98765432109876");
    params.Store(image);
}

void EditATIS(HImageBytes& image) {
    HATISParams params;
    params.Load(image);
    for (int row = HATISParams::kUsableUSA; row <= HATISParams::kUsableEXP; ++row) {
        params.SetValue(row, params.GetValue(row) ^ kFlip);
    }
    params.SetATISCodeText("901234567812");
    params.Store(image);
}

void EditSame(HImageBytes& image) {
    HSameCodeParams params;
    params.Load(image);
    for (int k = 0; k < HSameCodeParams::kCodeCount; ++k) {
        params.SetSameCode(k, std::to_string(k + 1) + "2345678");
    }
    params.SetValue(HSameCodeParams::kProductType,
                    params.GetValue(HSameCodeParams::kProductType) ^ 1);
    params.Store(image);
}

const StoreCase kCases[] = {
    {"Common", EditCommon, {{0x002F, 1, 0x20}, {0x0030, 1, 0x07}, {0x0031, 1, 0x0F}}},
    {"DSC", EditDSC, {{0x1140, 6, 0xFF}}},
    {"ATIS", EditATIS, {{0x0002, 2, 0xFF}, {0x0036, 1, 0xF0}, {0x1131, 5, 0xFF}}},
    {"SAME", EditSame, {{0x0037, 36, 0xFF}}},
};

struct Background {
    const char* name;
    HImageBytes image;
};

const Background kBackgrounds[] = {
    {"Zeros", FilledImage(0x00)},
    {"Ones", FilledImage(0xFF)},
    {"Random1", RandomImage(1)},
    {"Random2", RandomImage(20240611)},
};

// Name the case in failure messages instead of dumping a whole image.
void PrintTo(const StoreCase& c, std::ostream* os) {
    *os << c.name;
}

void PrintTo(const Background& b, std::ostream* os) {
    *os << b.name;
}

class SettingsStoreIsolation : public ::testing::TestWithParam<std::tuple<StoreCase, Background>> {
};

TEST_P(SettingsStoreIsolation, StoreChangesOnlyTheClassesOwnBits) {
    const auto& [settings, background] = GetParam();
    HImageBytes image = background.image;
    settings.loadEditStore(image);
    EXPECT_NE(image, background.image) << "the edits reached no byte";
    ExpectOnlyOwnedBitsChanged(background.image, image, settings.owned);
}

INSTANTIATE_TEST_SUITE_P(AllSettings, SettingsStoreIsolation,
                         ::testing::Combine(::testing::ValuesIn(kCases),
                                            ::testing::ValuesIn(kBackgrounds)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_" +
                                    std::get<1>(info.param).name;
                         });

} // namespace
