/*
 * Holds what the radio transfer commands share: the serial-line options, the no-backup option, one
 * run of a transfer, and the report of its failure. RunTransfer fills an HCommParam from the
 * options and runs HPL46Communication in the given direction, with progress reporting. It returns
 * the filled record so the caller can check the outcome. While the transfer runs, the stop signals
 * ask it to cancel instead of ending the process.
 */
#include "HTransferCommand.h"

#include "HCliParser.h"
#include "HCliProgress.h"
#include "HCliText.h"
#include "comm/HBaudRates.h"
#include "comm/HPL46Communication.h"
#include "comm/HPortAdvice.h"
#include "comm/HSerialDevices.h"
#include "comm/HTransferMessage.h"

#include <CLI/CLI.hpp>
#include <array>
#include <atomic>
#include <csignal>
#include <iterator>

namespace {

// The transfer a stop signal stops; only ever touched through atomics.
std::atomic<HPlCommonCommunication*> g_running{nullptr};

// Runs as a signal handler. It only loads the atomic pointer and asks the running transfer to
// cancel; with no transfer running it does nothing.
extern "C" void OnInterrupt(int) {
    if (HPlCommonCommunication* comm = g_running.load()) {
        comm->RequestCancel();
    }
}

// Ctrl+C, `timeout` or `kill`, and a closed terminal: each would otherwise
// end the program between two blocks and leave the radio half written
// without a word.
constexpr int kStopSignals[] = {
    SIGINT,
    SIGTERM,
#if defined(SIGHUP)
    SIGHUP,
#endif
};
// The count is fixed at compile time so the saved handlers fit a std::array.
constexpr std::size_t kStopSignalCount = std::size(kStopSignals);

// Routes the stop signals to the transfer for the life of the object.
class InterruptGuard {
  public:
    // g_running is set before any handler is installed, so a signal that arrives during
    // installation already finds the transfer.
    explicit InterruptGuard(HPlCommonCommunication& comm) {
        g_running = &comm;
        for (std::size_t i = 0; i < kStopSignalCount; ++i) {
            m_previous[i] = std::signal(kStopSignals[i], OnInterrupt);
            // std::signal returns the earlier handler. A signal that was ignored is set back to
            // ignored, so only signals that could end the program are caught.
            if (m_previous[i] == SIG_IGN) {
                // Ignored on purpose, as nohup and background jobs do.
                std::signal(kStopSignals[i], SIG_IGN);
            }
        }
    }
    // Handlers are restored before g_running is cleared, so a late signal goes to the earlier
    // handler rather than to a finished transfer.
    ~InterruptGuard() {
        for (std::size_t i = 0; i < kStopSignalCount; ++i) {
            std::signal(kStopSignals[i], m_previous[i]);
        }
        g_running = nullptr;
    }
    InterruptGuard(const InterruptGuard&) = delete;
    InterruptGuard& operator=(const InterruptGuard&) = delete;

  private:
    std::array<void (*)(int), kStopSignalCount> m_previous{};
};

// Accepts only the exact decimal text of a supported rate. If 9600 is supported, '9600' passes,
// but '09600' and '9600.0' do not.
CLI::Validator LineSpeed() {
    return CLI::Validator(
        [](const std::string& value) -> std::string {
            for (const int rate : HBaudRates::Supported()) {
                if (value == std::to_string(rate)) {
                    // An empty string tells CLI11 the value is accepted.
                    return "";
                }
            }
            return value + " is not a line speed the radio uses; use one of " +
                   HBaudRates::Listed();
        },
        "");
}

} // namespace

void HTransferCommand::DeclareLine(CLI::App& app) {
    // The line options are value-initialised first, so a repeated declaration starts from
    // defaults.
    m_line = {};
    app.add_option("-p,--port", m_line.port, "the serial device: a path (/dev/ttyUSB0) or COMn")
        ->required()
        ->type_name("DEV")
        ->check(HCliParser::NotEmpty());
    app.add_option("-b,--baud", m_line.baud, "line speed in baud, one of\n" + HBaudRates::Listed())
        ->type_name("N")
        ->check(LineSpeed())
        ->capture_default_str();
    app.add_flag("--kli30", m_line.kli30,
                 "the radio is reached through the KLI-30 USB programming interface");
}

void HTransferCommand::DeclareNoBackup(CLI::App& app) {
    app.add_flag("--no-backup", m_line.noBackup,
                 "write the radio even when its image cannot be kept as a backup");
}

HCommParam HTransferCommand::RunTransfer(HTransferDirection direction,
                                         const HImageBytes& documentImage, HCliProgress& progress,
                                         std::ostream& out) {
    HCommParam record;
    record.portType = m_line.kli30 ? HSerialPort::kKli30 : HSerialPort::kComPort;
    record.baudRate = m_line.baud;
    // The resolved path is kept in m_device so PrintFailure can name it in the port advice.
    m_device = HSerialDevices::ResolveDeviceArgument(m_line.port);
    record.devicePath = m_device;
    record.documentImage = documentImage;

    HPL46Communication comm(direction);
    progress.PrintBackupTo(out);
    comm.SetObserver(&progress);
    comm.SetTiming(m_timing);
    // Timeouts are set on the port only when given; otherwise the port keeps its own.
    if (m_timeouts) {
        comm.Port().SetTimeouts(*m_timeouts);
    }
    // Only --no-backup changes the backup setting; without it the communication keeps its own.
    if (m_line.noBackup) {
        comm.SetBackup(std::nullopt);
    }
    {
        // The guard covers only Run, so the earlier signal handlers are back before the record is
        // returned.
        InterruptGuard guard(comm);
        comm.Run(record);
    }
    return record;
}

void HTransferCommand::PrintFailure(std::ostream& err, const HCommParam& done) const {
    err << TransferOutcomeText(done.outcome) << "\n";
    // A backup failure adds the folder advice and how to write without a backup. A port-open
    // failure adds advice for the device named on the command line. Other outcomes print only
    // their text.
    if (done.outcome == HTransferOutcome::kBackupNotKept) {
        err << HCliText::ForTerminal(HTransferMessage::BackupFolderAdvice(done.backupFolder))
            << " To write the radio without a backup, add --no-backup.\n";
    }
    if (done.outcome == HTransferOutcome::kPortOpenError) {
        err << HCliText::ForTerminal(
                   HTransferMessage::PortOpenAdvice(m_device, &HPortAdvice::ExplainForCommandLine))
            << "\n";
    }
}
