#include "HCliCommand.h"

#include "HCliParser.h"
#include "HCliStandardStreams.h"

#include <CLI/CLI.hpp>
#include <iostream>

int HCliCommand::Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    const HCliStandardStreams streams(std::cin, out);
    CLI::App app(std::string(Summary()), "pl46 " + std::string(Name()));
    HCliParser::Style(app);
    Declare(app);
    if (const auto done = HCliParser::Parse(app, args, out, err)) {
        return *done;
    }
    return Execute(out, err);
}

void HCliCommand::DeclareOutput(CLI::App& app, std::string& output, bool& force) {
    output.clear();
    force = false;
    app.add_option("-o,--output", output, "the data file to write ('-': standard output)")
        ->required()
        ->type_name("FILE")
        ->check(HCliParser::NotEmpty());
    app.add_flag("-f,--force", force, "replace FILE when it exists");
}

int HCliCommand::FinishOutput(std::ostream& out, std::ostream& err) const {
    if (out.flush().good()) {
        return kSuccess;
    }
    err << "pl46 " << Name()
        << ": the output could not be written; check the disk or the program it goes to\n";
    return kFailure;
}
