#include "HCliCommand.h"

int HCliCommand::UsageError(std::ostream& err, std::string_view problem) const {
    err << "pl46 " << Name() << ": " << problem << "\n"
        << Usage() << "Try 'pl46 " << Name() << " --help'.\n";
    return kUsage;
}
