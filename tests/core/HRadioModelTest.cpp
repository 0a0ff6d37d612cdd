#include "radio/HRadioModel.h"

#include "image/HProductInfo.h"
#include "params/HDefaultImages.h"

#include <gtest/gtest.h>
#include <set>
#include <string>

namespace {

// Each row must be found again by its type and its name, and its default
// image must say it is that model; a row added without these breaks here.
TEST(RadioModels, EveryModelHasItsOwnTypeNameAndDefaultImage) {
    std::set<HProductType> types;
    std::set<std::string> names;
    std::set<std::string> files;
    for (const HRadioModel& model : HRadioModels::All()) {
        EXPECT_TRUE(types.insert(model.type).second) << model.name;
        EXPECT_TRUE(names.insert(model.name).second) << model.name;
        EXPECT_TRUE(files.insert(model.defaultFileName).second) << model.name;
        EXPECT_EQ(&HRadioModels::Of(model.type), &model);
        EXPECT_EQ(HRadioModels::Find(model.name), &model);
        ASSERT_FALSE(model.productNumbers.empty()) << model.name;
        const HImageBytes* image = HDefaultImages::Find(model.type);
        ASSERT_NE(image, nullptr) << model.name;
        EXPECT_EQ(ReadProductType(*image), model.type) << model.name;
        EXPECT_TRUE(model.IsProductNumber(ReadProductNumber(*image))) << model.name;
    }
}

TEST(RadioModels, LookUps) {
    EXPECT_EQ(HRadioModels::Find("kh350s"), &HRadioModels::Of(HProductType::KH350S));
    EXPECT_EQ(HRadioModels::Find("KH350"), nullptr);
    EXPECT_EQ(HRadioModels::Find(""), nullptr);
    // An image's bit always names a model; anything else falls back to the default.
    EXPECT_EQ(&HRadioModels::Of(static_cast<HProductType>(7)), &HRadioModels::Default());
    EXPECT_EQ(HRadioModels::Default().type, HProductType::KH250S) << "File New builds a KH250S";
    EXPECT_EQ(HRadioModels::LongestName().size(), 6u);
}

// What the pages, the channel rules and `pl46 set` gate on.
TEST(RadioModels, FeaturesOfEachModel) {
    const struct {
        HProductType type;
        bool dsc, same, atis, scrambler;
    } cases[] = {
        {HProductType::KH250S, false, false, true, false},
        {HProductType::KH350S, true, true, true, true},
    };
    for (const auto& c : cases) {
        const HRadioModel& model = HRadioModels::Of(c.type);
        EXPECT_EQ(model.Has(HRadioFeature::Dsc), c.dsc) << model.name;
        EXPECT_EQ(model.Has(HRadioFeature::Same), c.same) << model.name;
        EXPECT_EQ(model.Has(HRadioFeature::Atis), c.atis) << model.name;
        EXPECT_EQ(model.Has(HRadioFeature::Scrambler), c.scrambler) << model.name;
        EXPECT_TRUE(model.IsProductNumber(0x0003)) << model.name;
        EXPECT_FALSE(model.IsProductNumber(0x0004)) << model.name;
    }
}

} // namespace
