#include "HCheckCommand.h"

#include "HCliDataFile.h"
#include "document/HDataFile.h"

std::string HCheckCommand::Usage() const {
    return "Usage: pl46 check FILE\n"
           "Runs the checks that opening FILE in the program runs. Prints 'ok' and exits 0\n"
           "when the file can be opened; prints why it is refused and exits 1 otherwise.\n";
}

int HCheckCommand::Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (!args.empty() && IsHelp(args[0])) {
        out << Usage();
        return kSuccess;
    }
    if (args.size() != 1 || args[0].starts_with("-")) {
        return UsageError(err, args.empty() ? "missing FILE" : "expected exactly one FILE");
    }
    const std::string& path = args[0];
    const std::string refused = HCliDataFile::CheckMessage(HDataFile::CheckDataFile(path), path);
    if (!refused.empty()) {
        err << refused << "\n";
        return kFailure;
    }
    out << "ok: " << path << "\n";
    return FinishOutput(out, err);
}
