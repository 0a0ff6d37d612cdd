#include "HImportCommand.h"

#include "HCliArguments.h"
#include "HCliDataFile.h"
#include "exchange/HChannelCsv.h"

std::string HImportCommand::Usage() const {
    return "Usage: pl46 import FILE IN.csv -o OUT [--force]\n"
           "Applies the rows of IN.csv (as 'pl46 export' writes them) to the channels of\n"
           "the data file FILE that they name by Group and Index, with the rules of the\n"
           "channel page, and writes the result to the data file OUT. An empty cell, or a\n"
           "column the header does not name, keeps the channel's value. Every row is\n"
           "checked first: on any error nothing is written (exit 1).\n"
           "  -o, --output FILE  the data file to write\n"
           "  -f, --force        replace FILE when it exists\n";
}

int HImportCommand::Run(const std::vector<std::string>& args, std::ostream& out,
                        std::ostream& err) {
    HCliArguments arguments;
    std::string problem;
    if (!arguments.Parse(args, problem)) {
        return UsageError(err, problem);
    }
    if (arguments.help) {
        out << Usage();
        return kSuccess;
    }
    if (arguments.positionals.size() != 2) {
        return UsageError(err, "expected the data FILE and the IN.csv file");
    }
    if (arguments.output.empty()) {
        return UsageError(err, "missing -o OUT");
    }
    if (HCliDataFile::RefuseExisting(Name(), arguments.output, arguments.force, err)) {
        return kFailure;
    }
    const std::string& csvPath = arguments.positionals[1];
    HImageBytes image{};
    std::string csv;
    if (!HCliDataFile::Read(arguments.positionals[0], image, err) ||
        !HCliDataFile::ReadText(csvPath, csv, err)) {
        return kFailure;
    }
    std::vector<std::string> problems;
    if (!HChannelCsv::Import(csv, image, problems)) {
        for (const std::string& line : problems) {
            err << csvPath << ": " << line << "\n";
        }
        err << "Nothing was written.\n";
        return kFailure;
    }
    return HCliDataFile::Write(arguments.output, image, err) ? kSuccess : kFailure;
}
