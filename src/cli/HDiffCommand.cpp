#include "HDiffCommand.h"

#include "HCliArguments.h"
#include "HCliDataFile.h"
#include "exchange/HImageDiff.h"

std::string HDiffCommand::Usage() const {
    return "Usage: pl46 diff A B\n"
           "Prints one line per setting in which the data files A and B differ,\n"
           "'KEY: VALUE_A -> VALUE_B', with the keys of 'pl46 show'.\n"
           "Exit code 0 when they hold the same settings, 1 when they differ, 2 on trouble.\n";
}

int HDiffCommand::Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    HCliArguments arguments;
    std::string problem;
    if (!arguments.Parse(args, problem)) {
        return UsageError(err, problem);
    }
    if (arguments.help) {
        out << Usage();
        return kSuccess;
    }
    if (arguments.positionals.size() != 2 || !arguments.output.empty() || arguments.force) {
        return UsageError(err, "expected the two data files A and B");
    }
    HImageBytes a{};
    HImageBytes b{};
    if (!HCliDataFile::Read(arguments.positionals[0], a, err) ||
        !HCliDataFile::Read(arguments.positionals[1], b, err)) {
        return kTrouble;
    }
    const std::vector<std::string> lines = HImageDiff::Lines(a, b);
    for (const std::string& line : lines) {
        out << line << "\n";
    }
    return lines.empty() ? kSuccess : kDifferent;
}
