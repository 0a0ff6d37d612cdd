#include "HReportCommand.h"

#include "HCliDataFile.h"
#include "report/HDecodedImage.h"
#include "report/HReportLayout.h"

#include <memory>

std::string HReportCommand::Usage() const {
    return "Usage: pl46 report FILE\n"
           "Writes the report that the program prints for the data file FILE to standard\n"
           "output: the summary page, then the channel pages of every group in use. Each\n"
           "page after the first starts with a form feed.\n";
}

int HReportCommand::Run(const std::vector<std::string>& args, std::ostream& out,
                        std::ostream& err) {
    if (!args.empty() && IsHelp(args[0])) {
        out << Usage();
        return kSuccess;
    }
    if (args.size() != 1 || args[0].starts_with("-")) {
        return UsageError(err, args.empty() ? "missing FILE" : "expected exactly one FILE");
    }
    const std::string& path = args[0];
    HImageBytes image{};
    if (!HCliDataFile::Read(path, image, err)) {
        return kFailure;
    }
    const auto decoded = std::make_unique<HDecodedImage>(image);
    const HReportLayout layout(*decoded, image, path);
    for (int page = 1; page <= layout.TotalPages(); ++page) {
        if (page > 1) {
            out << '\f';
        }
        for (const std::string& line : layout.PageLines(page)) {
            out << line << '\n';
        }
    }
    if (!out.good()) {
        err << "pl46 report: the report could not be written out\n";
        return kFailure;
    }
    return kSuccess;
}
