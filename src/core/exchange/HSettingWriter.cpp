/*
 * Applies set assignments to an image through the setting table. Apply decodes the image once into
 * a model, runs every assignment against that model in order, and encodes the model back into the
 * image only when none was refused. Problem splits one assignment, looks up its key and calls the
 * key's writer, returning a message or an empty text.
 */
#include "exchange/HSettingWriter.h"

#include "exchange/HSettingTable.h"
#include "image/HProductInfo.h"
#include "params/HImageModel.h"
#include "text/HFormatText.h"

#include <memory>

namespace {

std::string Problem(const std::string& assignment, HImageModel& model) {
    const auto equals = assignment.find('=');
    // Refuses text with no '=' and text whose key would be empty, such as "=5".
    if (equals == std::string::npos || equals == 0) {
        return FormatText("\"%s\" is not KEY=VALUE, e.g. dsc.mmsi=366123456", assignment.c_str());
    }
    const std::string key = assignment.substr(0, equals);
    // Only the first '=' splits; the value may itself hold '=' or be empty, and the key's writer
    // judges it.
    const std::string value = assignment.substr(equals + 1);
    const HSettingKey* setting = HSettingTable::Find(key);
    if (setting == nullptr) {
        return FormatText("%s: no such setting; 'pl46 show' lists the keys and "
                          "%s says which can be set",
                          key.c_str(), HSettingTable::KeysDocument());
    }
    if (!setting->IsSettable()) {
        return FormatText("%s: read-only; %s lists the settable keys "
                          "(channels change through 'pl46 import')",
                          key.c_str(), HSettingTable::KeysDocument());
    }
    if (setting->kh250sLacks != nullptr && !HasDscAndSame(model.available.GetProductType())) {
        return FormatText("%s: the file is for a KH250S, which has no %s; only a KH350S file "
                          "takes this setting",
                          key.c_str(), setting->kh250sLacks);
    }
    // The writer changes the model only when it accepts the value; its rule text becomes the
    // message.
    const std::string rule = setting->write(model, value);
    if (!rule.empty()) {
        return FormatText("%s: \"%s\" is refused: the value must be %s", key.c_str(), value.c_str(),
                          rule.c_str());
    }
    return {};
}

} // namespace

bool HSettingWriter::Apply(const std::vector<std::string>& assignments, HImageBytes& image,
                           std::vector<std::string>& problems) {
    problems.clear();
    // One model serves all assignments, so later ones see the changes of earlier ones; two
    // assignments to the same key leave the later value.
    const auto model = std::make_unique<HImageModel>(image);
    // Every assignment is tried even after a refusal, so all problems are reported at once.
    for (const std::string& assignment : assignments) {
        const std::string problem = Problem(assignment, *model);
        if (!problem.empty()) {
            problems.push_back(problem);
        }
    }
    // On any problem the image bytes stay as they were, since only Encode writes them.
    if (!problems.empty()) {
        return false;
    }
    model->Encode(image);
    return true;
}
