#pragma once

#include <span>
#include <string_view>

// The product-type bit of an image (byte 0007 bit 7): the model it is for.
enum class HProductType : int { KH250S = 0, KH350S = 1 };

// A part of the settings that not every model has. A model without it shows
// those settings disabled on their pages, and `pl46 set` refuses them.
enum class HRadioFeature { Dsc, Same, Atis, Scrambler };

// One radio model: what the program knows about the radios of one product
// type. Everything that differs between models is asked of this row.
struct HRadioModel {
    HProductType type;
    // As menus, the status bar, files and `pl46 show` spell it.
    const char* name;
    // The product numbers (image bytes 0004-0005) of its radios; a transfer
    // refuses a radio with any other.
    std::span<const int> productNumbers;
    // The data file beside the program that new documents of it start from.
    const char* defaultFileName;
    std::span<const HRadioFeature> features;

    bool Has(HRadioFeature feature) const;
    bool IsProductNumber(int number) const;
};

// The radio models the program programs: one row each, in the order of the
// Product Type menu. The first is the one File New and start-up build.
class HRadioModels {
  public:
    static std::span<const HRadioModel> All();
    static const HRadioModel& Default();
    // The model of a product type; the default one for a value no model has.
    static const HRadioModel& Of(HProductType type);
    // By name, in any case; nullptr when no model has it.
    static const HRadioModel* Find(std::string_view name);
    // The longest name: what a field must leave room for.
    static std::string_view LongestName();
    // What a model without the feature lacks, e.g. "SAME weather alerts".
    static const char* FeatureText(HRadioFeature feature);
};
