/*
 * Runs the ports command: one line per serial device that HSerialDevices::ListDevices reports, or
 * a single message when there are none.
 */
#include "HPortsCommand.h"

#include "HCliText.h"
#include "comm/HSerialDevices.h"

#include <CLI/CLI.hpp>
#include <iomanip>

void HPortsCommand::Declare(CLI::App& app) {
    app.footer("Lists the serial devices found, one a line: the device, what it is, and a\n"
               "name that stays the same when it is plugged in elsewhere. Any of them can be\n"
               "given to --port; COMn names port n as well (COM1 is /dev/ttyS0 on Linux).");
}

int HPortsCommand::Execute(std::ostream& out, std::ostream& err) {
    const auto devices = HSerialDevices::ListDevices();
    if (devices.empty()) {
        out << "No serial devices found.\n";
        // An empty list is still a success; FinishOutput decides the exit code.
        return FinishOutput(out, err);
    }
    // Each line holds the path padded to 16 columns, then the description or '-' when it is empty,
    // then the stable link only when one exists. All three pass through HCliText::Name.
    for (const auto& device : devices) {
        out << std::left << std::setw(16) << HCliText::Name(device.path) << " "
            << (device.description.empty() ? "-" : HCliText::Name(device.description));
        if (!device.stableLink.empty()) {
            out << "  " << HCliText::Name(device.stableLink);
        }
        out << "\n";
    }
    return FinishOutput(out, err);
}
