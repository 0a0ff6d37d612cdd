#include "HNewCommand.h"

#include "HCliText.h"
#include "document/HSaveFailure.h"
#include "params/HDefaultImages.h"
#include "platform/HAtomicFileWriter.h"

#include <CLI/CLI.hpp>
#include <filesystem>
#include <map>
#include <system_error>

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
    const std::filesystem::path target(m_output);
    std::error_code ec;
    if (!m_force && std::filesystem::exists(target, ec)) {
        err << "pl46 new: " << m_output << " already exists; use --force to replace it\n";
        return kFailure;
    }
    const HImageBytes* image = HDefaultImages::Find(kProductTypes.at(m_type));
    HAtomicFileWriter writer;
    const auto result = writer.Write(target, *image);
    if (result != HAtomicFileWriter::kOk) {
        err << HCliText::ForTerminal(HSaveFailure::Message(writer, result, m_output)) << "\n";
        return kFailure;
    }
    return kSuccess;
}
