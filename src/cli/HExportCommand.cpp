#include "HExportCommand.h"

#include "HCliArguments.h"
#include "HCliDataFile.h"
#include "exchange/HChannelCsv.h"
#include "params/HImageModel.h"

#include <memory>

std::string HExportCommand::Usage() const {
    return "Usage: pl46 export FILE [-o OUT.csv] [--force]\n"
           "Writes every channel of the five groups of the data file FILE as CSV (UTF-8,\n"
           "a header line, one line per channel), to standard output without -o.\n"
           "  -o, --output FILE  the CSV file to write\n"
           "  -f, --force        replace FILE when it exists\n"
           "Columns: Group,Index,Number,Name,Used,TxMHz,RxMHz,Power,Duplex,Scan,Scramble.\n";
}

int HExportCommand::Run(const std::vector<std::string>& args, std::ostream& out,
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
    if (arguments.positionals.size() != 1) {
        return UsageError(err, arguments.positionals.empty() ? "missing FILE"
                                                             : "expected exactly one FILE");
    }
    if (HCliDataFile::RefuseExisting(Name(), arguments.output, arguments.force, err)) {
        return kFailure;
    }
    HImageBytes image{};
    if (!HCliDataFile::Read(arguments.positionals[0], image, err)) {
        return kFailure;
    }
    const std::string csv = HChannelCsv::Export(*std::make_unique<HImageModel>(image));
    if (arguments.output.empty()) {
        out << csv;
        return kSuccess;
    }
    return HCliDataFile::Write(arguments.output, csv, err) ? kSuccess : kFailure;
}
