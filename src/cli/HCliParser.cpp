/*
 * Turns a CLI11 parse into either "run the command" or an exit code. Parse passes the arguments to
 * app.parse reversed. It catches the help, all-help and version requests and prints them on out.
 * Any other parse error is reported on err against the deepest subcommand reached, with that
 * command's usage line and a pointer to its --help. Style installs HCliFormatter, so help pages
 * and error usage lines share one layout.
 */
#include "HCliParser.h"

#include "HCliCommand.h"
#include "HCliFormatter.h"
#include "HCliText.h"

#include <CLI/CLI.hpp>
#include <memory>

namespace {

// The subcommand the parse got to, or the app itself.
const CLI::App& Reached(const CLI::App& app) {
    const CLI::App* at = &app;
    // Follows the first selected subcommand at each level; for "pl46 diff x y" it stops at diff.
    while (!at->get_subcommands().empty()) {
        at = at->get_subcommands().front();
    }
    return *at;
}

// An argument nothing takes is named before whatever else it has caused.
std::string Problem(const CLI::App& app, const CLI::ParseError& error) {
    const std::vector<std::string> extra = app.remaining();
    // With no leftover argument, CLI11's own message is used as it is.
    if (extra.empty()) {
        return error.what();
    }
    // A leftover counts as a command name only when this app has subcommands and the word does not
    // start with "-".
    const bool command = !app.get_subcommands({}).empty() && !extra.front().starts_with("-");
    return (command ? "unknown command '" : "unexpected argument '") + extra.front() + "'";
}

} // namespace

void HCliParser::Style(CLI::App& app) {
    app.formatter(std::make_shared<HCliFormatter>());
}

CLI::Validator HCliParser::NotEmpty() {
    return CLI::Validator(
        [](const std::string& value) -> std::string {
            return value.empty() ? "the value is empty" : "";
        },
        "");
}

std::optional<int> HCliParser::Parse(CLI::App& app, const std::vector<std::string>& args,
                                     std::ostream& out, std::ostream& err) {
    // CLI11 takes the arguments last first.
    std::vector<std::string> reversed(args.rbegin(), args.rend());
    try {
        app.parse(reversed);
        // No value means the parse succeeded and the caller runs the command.
        return std::nullopt;
    } catch (const CLI::CallForHelp&) {
        out << app.help();
    } catch (const CLI::CallForAllHelp&) {
        out << app.help("", CLI::AppFormatMode::All);
    } catch (const CLI::CallForVersion& version) {
        out << version.what() << "\n";
    } catch (const CLI::ParseError& error) {
        // Naming the reached subcommand shows that command's usage line, not the root's.
        const CLI::App& reached = Reached(app);
        const std::string name = HCliFormatter::FullName(reached);
        // The problem quotes arguments, file names among them.
        err << name << ": " << HCliText::ForTerminal(Problem(reached, error)) << "\n"
            << HCliFormatter().make_usage(&reached, name) << "Try '" << name << " --help'.\n";
        return HCliCommand::kUsage;
    }
    // Reached only after help or the version has been printed.
    return HCliCommand::kSuccess;
}
