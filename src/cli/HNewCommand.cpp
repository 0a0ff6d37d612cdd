#include "HNewCommand.h"

#include "HCliDataFile.h"
#include "params/HDefaultImages.h"

#include <CLI/CLI.hpp>
#include <map>

namespace {

const std::map<std::string, int> kProductTypes = {{"KH250S", KH250S}, {"KH350S", KH350S}};

} // namespace

void HNewCommand::Declare(CLI::App& app) {
    m_type = "KH250S";
    app.add_option("-t,--type", m_type, "the product type")
        ->type_name("TYPE")
        ->transform(CLI::IsMember(kProductTypes, CLI::ignore_case))
        ->capture_default_str();
    DeclareOutput(app, m_output, m_force);
    app.footer("Writes the built-in default image of the product type into the data file FILE.\n"
               "An existing FILE is left alone unless --force is given (exit 1).");
}

int HNewCommand::Execute(std::ostream&, std::ostream& err) {
    if (HCliDataFile::RefuseOutput(Name(), m_output, m_force, {}, err)) {
        return kFailure;
    }
    return HCliDataFile::Write(m_output, *HDefaultImages::Find(kProductTypes.at(m_type)), err)
               ? kSuccess
               : kFailure;
}
