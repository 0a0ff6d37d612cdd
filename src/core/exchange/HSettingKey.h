#pragma once

#include "exchange/HSettingField.h"
#include "image/HMemoryImage.h"
#include "radio/HRadioModel.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class HImageModel;

// One setting of `pl46 show`: its key, how its value reads, and for a
// settable key how a new value is checked and applied.
struct HSettingKey {
    // Appends the value as `pl46 show` prints it, from the decoded settings
    // and the image they were decoded from: a listing is one text.
    using Reader = std::function<void(const HImageModel&, const HImageBytes&, std::string&)>;
    // Applies a new value to the decoded settings; returns the rule the value
    // breaks (nothing is changed then), or an empty text.
    using Writer = std::function<std::string(HImageModel&, std::string_view)>;
    // The fields of a channel line, which `read` prints joined.
    using FieldReader =
        std::function<std::vector<HSettingField>(const HImageModel&, const HImageBytes&)>;

    std::string key;
    Reader read;
    Writer write; // empty: read-only
    // The values a writer takes, as the documentation and messages say it.
    std::string rule;
    // The part of the settings it belongs to, for a setting that not every
    // model has. A file of a model without it takes no value for it, as its
    // page takes no input there.
    std::optional<HRadioFeature> feature = std::nullopt;
    // Where the setting belongs: a group ("usa") and a channel index of it,
    // or no group (the radio's own settings) and -1.
    std::string group{};
    int channel = -1;
    FieldReader fields{}; // empty: a single value

    bool IsSettable() const { return static_cast<bool>(write); }
    std::string Value(const HImageModel& decoded, const HImageBytes& image) const {
        std::string value;
        read(decoded, image, value);
        return value;
    }
};
