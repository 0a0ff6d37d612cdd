#include "HTransferCommand.h"

#include "HCliProgress.h"
#include "comm/HBaudRates.h"
#include "comm/HPL46Communication.h"
#include "comm/HPortAdvice.h"
#include "comm/HSerialDevices.h"
#include "comm/HTransferMessage.h"

#include <atomic>
#include <climits>
#include <csignal>
#include <cstdlib>

namespace {

// The transfer Ctrl+C stops; only ever touched through atomics.
std::atomic<HPlCommonCommunication*> g_running{nullptr};

extern "C" void OnInterrupt(int) {
    if (HPlCommonCommunication* comm = g_running.load()) {
        comm->RequestCancel();
    }
}

// Routes Ctrl+C to the transfer for the life of the object.
class InterruptGuard {
  public:
    explicit InterruptGuard(HPlCommonCommunication& comm) {
        g_running = &comm;
        m_previous = std::signal(SIGINT, OnInterrupt);
    }
    ~InterruptGuard() {
        std::signal(SIGINT, m_previous);
        g_running = nullptr;
    }
    InterruptGuard(const InterruptGuard&) = delete;
    InterruptGuard& operator=(const InterruptGuard&) = delete;

  private:
    void (*m_previous)(int) = SIG_DFL;
};

} // namespace

std::string HTransferCommand::LineUsage() {
    return "  -p, --port DEV     the serial device: a path (/dev/ttyUSB0) or COMn\n"
           "  -b, --baud N       line speed, one of " +
           HBaudRates::Listed() +
           " (default 9600)\n"
           "      --kli30        the radio is reached through the KLI-30 USB interface\n";
}

bool HTransferCommand::TakeLineOption(const std::vector<std::string>& args, std::size_t& k,
                                      LineOptions& options, std::string& problem) {
    const std::string& arg = args[k];
    const bool hasValue = k + 1 < args.size() && !args[k + 1].empty();
    if (arg == "--kli30") {
        options.kli30 = true;
    } else if (arg == "-p" || arg == "--port") {
        if (!hasValue) {
            problem = "--port needs a device";
            return true;
        }
        options.port = args[++k];
    } else if (arg == "-b" || arg == "--baud") {
        char* end = nullptr;
        const long baud = hasValue ? std::strtol(args[k + 1].c_str(), &end, 10) : 0;
        if (!hasValue || *end != '\0') {
            problem = "--baud needs a line speed such as 9600";
            return true;
        }
        if (baud > INT_MAX || !HBaudRates::IsSupported(static_cast<int>(baud))) {
            problem = "--baud " + args[k + 1] + " is not a line speed the radio uses; use one of " +
                      HBaudRates::Listed();
            return true;
        }
        options.baud = static_cast<int>(baud);
        ++k;
    } else {
        return false;
    }
    return true;
}

std::optional<int> HTransferCommand::ReadArguments(const std::vector<std::string>& args,
                                                   std::ostream& out, std::ostream& err,
                                                   LineOptions& line,
                                                   const OptionTaker& takeOwn) const {
    for (std::size_t k = 0; k < args.size(); ++k) {
        std::string problem;
        if (IsHelp(args[k])) {
            out << Usage();
            return kSuccess;
        }
        if (!TakeLineOption(args, k, line, problem) && !takeOwn(args, k, problem)) {
            return UsageError(err, "unexpected argument '" + args[k] + "'");
        }
        if (!problem.empty()) {
            return UsageError(err, problem);
        }
    }
    if (line.port.empty()) {
        return UsageError(err, "missing --port DEV");
    }
    return std::nullopt;
}

HCommParam HTransferCommand::RunTransfer(int direction, const LineOptions& options,
                                         const HImageBytes& documentImage, HCliProgress& progress,
                                         std::ostream& out) {
    HCommParam record;
    record.eventNumber = direction;
    record.portType = options.kli30 ? HSerialPort::kKli30 : HSerialPort::kComPort;
    record.baudRate = options.baud;
    m_device = HSerialDevices::ResolveDeviceArgument(options.port);
    record.devicePath = m_device;
    record.documentImage = documentImage;

    HPL46Communication comm(direction);
    comm.SetObserver(&progress);
    comm.SetTiming(m_timing);
    if (m_timeouts) {
        comm.Port().SetTimeouts(*m_timeouts);
    }
    if (options.noBackup) {
        comm.SetBackup(std::nullopt);
    }
    {
        InterruptGuard guard(comm);
        comm.Run(record);
    }
    if (!record.backupPath.empty()) {
        out << "Backup of the radio's image: " << record.backupPath << "\n";
    }
    return record;
}

void HTransferCommand::PrintFailure(std::ostream& err, const HCommParam& done) const {
    err << TransferOutcomeText(done.outcome) << "\n";
    if (done.outcome == HTransferOutcome::kBackupNotKept) {
        err << HTransferMessage::BackupFolderAdvice(done.backupFolder)
            << " To write the radio without a backup, add --no-backup.\n";
    }
    if (done.outcome == HTransferOutcome::kPortOpenError) {
        err << HTransferMessage::PortOpenAdvice(m_device, &HPortAdvice::ExplainForCommandLine)
            << "\n";
    }
}
