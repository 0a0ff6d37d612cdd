#include "HPortsCommand.h"

#include "comm/HSerialDevices.h"

#include <iomanip>

std::string HPortsCommand::Usage() const {
    return "Usage: pl46 ports\n"
           "Lists the serial devices found, one a line: the device, what it is, and a\n"
           "name that stays the same when it is plugged in elsewhere. Any of them can be\n"
           "given to --port; COMn names port n as well (COM1 is /dev/ttyS0 on Linux).\n";
}

int HPortsCommand::Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    for (const auto& arg : args) {
        if (IsHelp(arg)) {
            out << Usage();
            return kSuccess;
        }
        return UsageError(err, "unexpected argument '" + arg + "'");
    }
    const auto devices = HSerialDevices::ListDevices();
    if (devices.empty()) {
        out << "No serial devices found.\n";
        return kSuccess;
    }
    for (const auto& device : devices) {
        out << std::left << std::setw(16) << device.path << " "
            << (device.description.empty() ? "-" : device.description);
        if (!device.stableLink.empty()) {
            out << "  " << device.stableLink;
        }
        out << "\n";
    }
    return kSuccess;
}
