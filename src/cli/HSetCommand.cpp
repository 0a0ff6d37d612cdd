#include "HSetCommand.h"

#include "HCliArguments.h"
#include "HCliDataFile.h"
#include "exchange/HSettingWriter.h"

std::string HSetCommand::Usage() const {
    return "Usage: pl46 set FILE KEY=VALUE... [-o OUT [--force]]\n"
           "Changes the settings named by the keys of 'pl46 show' (for example\n"
           "dsc.mmsi=366123456), with the checks of the pages, left to right. FILE is\n"
           "replaced as a whole unless -o names another data file. On an unknown or\n"
           "read-only key or a refused value nothing is written (exit 1).\n"
           "  -o, --output FILE  the data file to write instead of FILE\n"
           "  -f, --force        replace the -o FILE when it exists\n"
           "docs/show-format.md lists the settable keys and their values.\n";
}

int HSetCommand::Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    HCliArguments arguments;
    std::string problem;
    if (!arguments.Parse(args, problem)) {
        return UsageError(err, problem);
    }
    if (arguments.help) {
        out << Usage();
        return kSuccess;
    }
    if (arguments.positionals.size() < 2) {
        return UsageError(err,
                          arguments.positionals.empty() ? "missing FILE" : "missing KEY=VALUE");
    }
    const std::string& file = arguments.positionals[0];
    const std::string& target = arguments.output.empty() ? file : arguments.output;
    if (!arguments.output.empty() &&
        HCliDataFile::RefuseExisting(Name(), target, arguments.force, err)) {
        return kFailure;
    }
    HImageBytes image{};
    if (!HCliDataFile::Read(file, image, err)) {
        return kFailure;
    }
    std::vector<std::string> problems;
    const std::vector<std::string> assignments(arguments.positionals.begin() + 1,
                                               arguments.positionals.end());
    if (!HSettingWriter::Apply(assignments, image, problems)) {
        for (const std::string& line : problems) {
            err << "pl46 set: " << line << "\n";
        }
        err << "Nothing was written.\n";
        return kFailure;
    }
    return HCliDataFile::Write(target, image, err) ? kSuccess : kFailure;
}
