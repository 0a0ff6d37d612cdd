/*
 * Holds the model table as a constant array and answers lookups on it: by product type with the
 * first row as the fallback, by name ignoring case, and by each row's checks of its own small
 * feature and product-number lists.
 */
#include "radio/HRadioModel.h"

#include "text/HTextCase.h"

#include <algorithm>
#include <array>

namespace {

// The rows hold spans of these arrays, not copies of them; both models share this one
// product-number list.
constexpr std::array kProductNumbers = {0x0003};
constexpr std::array kPlainFeatures = {HRadioFeature::Atis};
constexpr std::array kFullFeatures = {HRadioFeature::Dsc, HRadioFeature::Same, HRadioFeature::Atis,
                                      HRadioFeature::Scrambler};

// The two models share the channel plan and the image layout; the KH350S adds
// DSC calls, SAME weather alerts and the voice scrambler.
constexpr std::array<HRadioModel, 2> kModels = {{
    {HProductType::KH250S, "KH250S", kProductNumbers, "default018.l46", kPlainFeatures},
    {HProductType::KH350S, "KH350S", kProductNumbers, "default019.l46", kFullFeatures},
}};

} // namespace

bool HRadioModel::Has(HRadioFeature feature) const {
    // A linear search; each feature list here holds at most four entries.
    return std::ranges::find(features, feature) != features.end();
}

bool HRadioModel::IsProductNumber(int number) const {
    return std::ranges::find(productNumbers, number) != productNumbers.end();
}

std::span<const HRadioModel> HRadioModels::All() {
    return kModels;
}

const HRadioModel& HRadioModels::Default() {
    return kModels.front();
}

const HRadioModel& HRadioModels::Of(HProductType type) {
    const auto found = std::ranges::find(kModels, type, &HRadioModel::type);
    return found == kModels.end() ? Default() : *found;
}

const HRadioModel* HRadioModels::Find(std::string_view name) {
    const auto found = std::ranges::find_if(
        kModels, [name](const HRadioModel& model) { return EqualsIgnoringCase(model.name, name); });
    return found == kModels.end() ? nullptr : &*found;
}

std::string_view HRadioModels::LongestName() {
    std::string_view longest;
    for (const HRadioModel& model : kModels) {
        // A name replaces the held one only when it is strictly longer, so of names with equal
        // length the first in the table wins.
        longest = std::string_view(model.name).size() > longest.size() ? model.name : longest;
    }
    return longest;
}

const char* HRadioModels::FeatureText(HRadioFeature feature) {
    switch (feature) {
    case HRadioFeature::Dsc:
        return "DSC";
    case HRadioFeature::Same:
        return "SAME weather alerts";
    case HRadioFeature::Atis:
        return "ATIS";
    case HRadioFeature::Scrambler:
        return "voice scrambler";
    }
    // Reached only for a value outside the four enumerators, since the switch covers each of them.
    return "";
}
