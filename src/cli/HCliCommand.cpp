#include "HCliCommand.h"

int HCliCommand::UsageError(std::ostream& err, std::string_view problem) const {
    err << "pl46 " << Name() << ": " << problem << "\n"
        << Usage() << "Try 'pl46 " << Name() << " --help'.\n";
    return kUsage;
}

int HCliCommand::FinishOutput(std::ostream& out, std::ostream& err) const {
    if (out.flush().good()) {
        return kSuccess;
    }
    err << "pl46 " << Name()
        << ": the output could not be written; check the disk or the program it goes to\n";
    return kFailure;
}
