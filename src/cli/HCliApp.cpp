#include "HCliApp.h"

#include "HCheckCommand.h"
#include "HDiffCommand.h"
#include "HDownloadCommand.h"
#include "HExportCommand.h"
#include "HImportCommand.h"
#include "HNewCommand.h"
#include "HPortsCommand.h"
#include "HReportCommand.h"
#include "HSetCommand.h"
#include "HShowCommand.h"
#include "HUploadCommand.h"

#include <iomanip>

HCliApp::HCliApp(HReportCommand::PdfWriter pdfWriter) {
    m_commands.push_back(std::make_unique<HCheckCommand>());
    m_commands.push_back(std::make_unique<HNewCommand>());
    m_commands.push_back(std::make_unique<HShowCommand>());
    m_commands.push_back(std::make_unique<HSetCommand>());
    m_commands.push_back(std::make_unique<HDiffCommand>());
    m_commands.push_back(std::make_unique<HExportCommand>());
    m_commands.push_back(std::make_unique<HImportCommand>());
    m_commands.push_back(std::make_unique<HReportCommand>(std::move(pdfWriter)));
    m_commands.push_back(std::make_unique<HUploadCommand>());
    m_commands.push_back(std::make_unique<HDownloadCommand>());
    m_commands.push_back(std::make_unique<HPortsCommand>());
}

void HCliApp::PrintHelp(std::ostream& out) const {
    out << "Usage: pl46 COMMAND [OPTIONS]\n"
           "Programs KH250S and KH350S radios and works with their .L46 data files.\n\n"
           "Commands:\n";
    for (const auto& command : m_commands) {
        out << "  " << std::left << std::setw(10) << command->Name() << command->Summary() << "\n";
    }
    out << "\nRun 'pl46 COMMAND --help' for the options of one command.\n"
           "Exit codes: 0 success, 1 failure, 2 usage error.\n";
}

int HCliApp::Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (args.empty()) {
        PrintHelp(err);
        return HCliCommand::kUsage;
    }
    if (args[0] == "--help" || args[0] == "-h" || args[0] == "help") {
        PrintHelp(out);
        return HCliCommand::kSuccess;
    }
    for (const auto& command : m_commands) {
        if (command->Name() == args[0]) {
            return command->Run({args.begin() + 1, args.end()}, out, err);
        }
    }
    err << "pl46: unknown command '" << args[0] << "'\n";
    PrintHelp(err);
    return HCliCommand::kUsage;
}
