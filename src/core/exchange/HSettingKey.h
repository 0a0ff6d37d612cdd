#pragma once

#include "image/HMemoryImage.h"
#include "radio/HRadioModel.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

class HImageModel;

// One setting of `pl46 show`: its key, how its value reads, and for a
// settable key how a new value is checked and applied.
struct HSettingKey {
    // The value as `pl46 show` prints it, from the decoded settings and the
    // image they were decoded from.
    using Reader = std::function<std::string(const HImageModel&, const HImageBytes&)>;
    // Applies a new value to the decoded settings; returns the rule the value
    // breaks (nothing is changed then), or an empty text.
    using Writer = std::function<std::string(HImageModel&, std::string_view)>;

    std::string key;
    Reader read;
    Writer write; // empty: read-only
    // The values a writer takes, as the documentation and messages say it.
    std::string rule;
    // The part of the settings it belongs to, for a setting that not every
    // model has. A file of a model without it takes no value for it, as its
    // page takes no input there.
    std::optional<HRadioFeature> feature = std::nullopt;

    bool IsSettable() const { return static_cast<bool>(write); }
};
