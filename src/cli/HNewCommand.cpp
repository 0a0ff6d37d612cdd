/*
 * Runs the new command: a product type name, matched case-insensitively against the known radio
 * models, selects that model's built-in default image, which is written to OUT.
 */
#include "HNewCommand.h"

#include "HCliDataFile.h"
#include "params/HDefaultImages.h"
#include "radio/HRadioModel.h"

#include <CLI/CLI.hpp>
#include <vector>

namespace {

// Collects the model names for the --type check, in the order HRadioModels::All gives them.
std::vector<std::string> ModelNames() {
    std::vector<std::string> names;
    for (const HRadioModel& model : HRadioModels::All()) {
        names.emplace_back(model.name);
    }
    return names;
}

} // namespace

void HNewCommand::Declare(CLI::App& app) {
    // Starts from the default model's name, which capture_default_str shows in the help.
    m_type = HRadioModels::Default().name;
    // IsMember with ignore_case replaces the typed name with the listed spelling, so
    // HRadioModels::Find in Execute gets the name exactly as listed.
    app.add_option("-t,--type", m_type, "the product type")
        ->type_name("TYPE")
        ->transform(CLI::IsMember(ModelNames(), CLI::ignore_case))
        ->capture_default_str();
    DeclareOutput(app, m_output, m_force);
    app.footer("Writes the built-in default image of the product type into the data file FILE.\n"
               "An existing FILE is left alone unless --force is given (exit 1).");
}

int HNewCommand::Execute(std::ostream&, std::ostream& err) {
    if (HCliDataFile::RefuseOutput(Name(), m_output, m_force, {}, err)) {
        return kFailure;
    }
    return HCliDataFile::Write(m_output, *HDefaultImages::Find(HRadioModels::Find(m_type)->type),
                               err)
               ? kSuccess
               : kFailure;
}
