/*
 * Builds the message shown after one value is set on several selected channels at once; it stays
 * empty unless at least one channel refused the change.
 */
#include "params/HBulkEditReport.h"

namespace {

std::string Channels(int count) {
    return std::to_string(count) + (count == 1 ? " channel" : " channels");
}

} // namespace

std::string HBulkEditReport::Message() const {
    if (refused == 0) {
        return {};
    }
    // Example: changed 2 of selected 5 gives "2 channels of the 5 selected were changed. ".
    std::string text = changed == 0 ? "Nothing was changed. "
                                    : Channels(changed) + " of the " + std::to_string(selected) +
                                          " selected were changed. ";
    if (Unchanged() > 0) {
        text += Channels(Unchanged()) + (Unchanged() == 1 ? " already has" : " already have") +
                " this value. ";
    }
    text += Channels(refused) + " of the " + std::to_string(selected) +
            " selected could not be changed: they are disabled, the value is fixed on them, or "
            "a group keeps at least one enabled channel. The channel's own page shows what it "
            "allows.";
    return text;
}
