#include "HShowCommand.h"

#include "HCliDataFile.h"
#include "HSettingsListing.h"
#include "params/HImageModel.h"

#include <memory>

std::string HShowCommand::Usage() const {
    return "Usage: pl46 show FILE\n"
           "Prints every setting of the data file FILE, one 'key: value' per line in a\n"
           "fixed order, so that listings can be searched and compared (docs/show-format.md).\n";
}

int HShowCommand::Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (!args.empty() && IsHelp(args[0])) {
        out << Usage();
        return kSuccess;
    }
    if (args.size() != 1 || args[0].starts_with("-")) {
        return UsageError(err, args.empty() ? "missing FILE" : "expected exactly one FILE");
    }
    HImageBytes image{};
    if (!HCliDataFile::Read(args[0], image, err)) {
        return kFailure;
    }
    const auto decoded = std::make_unique<HImageModel>(image);
    for (const std::string& line : HSettingsListing::Lines(*decoded, image)) {
        out << line << "\n";
    }
    return FinishOutput(out, err);
}
