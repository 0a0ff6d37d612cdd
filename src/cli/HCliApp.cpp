/*
 * Builds the pl46 front end. The constructor fills m_commands once. Each Run then declares every
 * command as a subcommand of a fresh CLI11 app and keeps a map from subcommand back to command, so
 * the one the parser picked can be executed. The --quiet and --verbose flags are declared both on
 * the top app and on each subcommand, then merged through TakeOutputMode before ExecuteParsed.
 * Main wraps construction and Run so that any exception becomes exit code 1.
 */
#include "HCliApp.h"

#include "HCheckCommand.h"
#include "HCliParser.h"
#include "HCliStandardStreams.h"
#include "HCliText.h"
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

#include <CLI/CLI.hpp>
#include <exception>
#include <iostream>
#include <map>

// The push order is the order in which the subcommands are added to the app in Run.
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

int HCliApp::Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    return Run(args, std::cin, out, err);
}

int HCliApp::Run(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
                 std::ostream& err) {
    // Held until Run returns, so it covers both parsing and the chosen command's execution.
    const HCliStandardStreams streams(in, out);
    CLI::App app("Programs KH250S and KH350S radios and works with their .L46 data files.", "pl46");
    HCliParser::Style(app);
    app.footer("Run 'pl46 COMMAND --help' for the options of one command.\n"
               "Exit codes: 0 success, 1 failure, 2 usage error.");
    // CLI11 reads this as exactly one subcommand, so options without a command name are a usage
    // error from the parser.
    app.require_subcommand(1);
    // Keyed by the subcommand object itself, so the parsed subcommand leads back to its
    // HCliCommand without comparing names.
    std::map<const CLI::App*, HCliCommand*> commandOf;
    for (const auto& command : m_commands) {
        CLI::App* sub =
            app.add_subcommand(std::string(command->Name()), std::string(command->Summary()));
        sub->group("Commands");
        command->DeclareWithOutputMode(*sub);
        commandOf[sub] = command.get();
    }
    // Added after the commands, which would take them over otherwise. The
    // output mode may come before the command's name too (pl46 -q upload).
    app.set_help_all_flag("--help-all", "Print the help of every command and exit");
    bool quiet = false;
    bool verbose = false;
    HCliCommand::DeclareOutputMode(app, quiet, verbose);
    app.set_version_flag("--version", "pl46 " PL46_VERSION);

    // With no arguments at all, the whole help goes to err and the exit is 2, before the parser
    // gets to complain about the missing command.
    if (args.empty()) {
        err << app.help();
        return HCliCommand::kUsage;
    }
    // A value means parsing ended the run and that code is returned as is; no value means a
    // subcommand was parsed and is ready.
    if (const auto done = HCliParser::Parse(app, args, out, err)) {
        return *done;
    }
    // Exactly one subcommand has been parsed, so front() exists and at() finds it among the
    // entries added above.
    HCliCommand* command = commandOf.at(app.get_subcommands().front());
    // The top app's flags are OR-ed into the command's own. `pl46 -q upload -v` is therefore
    // refused here with exit 2, a clash the subcommand's own exclusion cannot see because the two
    // flags sit on different apps.
    if (!command->TakeOutputMode(quiet, verbose)) {
        err << "pl46 " << command->Name() << ": --quiet excludes --verbose\n";
        return HCliCommand::kUsage;
    }
    return command->ExecuteParsed(out, err);
}

int HCliApp::Main(const std::vector<std::string>& args, HReportCommand::PdfWriter pdfWriter,
                  std::ostream& out, std::ostream& err) noexcept {
    // Building the app inside the try also catches failures while the commands are constructed.
    try {
        HCliApp app(std::move(pdfWriter));
        return app.Run(args, out, err);
    } catch (const std::exception& error) {
        err << "pl46: stopped by an unexpected error: " << HCliText::ForTerminal(error.what())
            << "\n";
    } catch (...) {
        err << "pl46: stopped by an unexpected error\n";
    }
    return HCliCommand::kFailure;
}
