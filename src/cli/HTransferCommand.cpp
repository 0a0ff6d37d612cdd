#include "HTransferCommand.h"

#include "HCliParser.h"
#include "HCliProgress.h"
#include "comm/HLineSpeeds.h"
#include "comm/HPL46Communication.h"
#include "comm/HPortAdvice.h"
#include "comm/HSerialDevices.h"
#include "comm/HTransferMessage.h"

#include <CLI/CLI.hpp>
#include <atomic>
#include <csignal>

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

// "300, 600, ..., 230400": the speeds a port can be set to.
std::string RateList() {
    std::string list;
    for (const std::uint32_t rate : HLineSpeeds::kRates) {
        list += (list.empty() ? "" : ", ") + std::to_string(rate);
    }
    return list;
}

CLI::Validator LineSpeed() {
    return CLI::Validator(
        [](const std::string& value) -> std::string {
            for (const std::uint32_t rate : HLineSpeeds::kRates) {
                if (value == std::to_string(rate)) {
                    return "";
                }
            }
            return value + " is not a speed a serial port can be set to; use one of " + RateList();
        },
        "");
}

} // namespace

void HTransferCommand::DeclareLine(CLI::App& app) {
    m_line = {};
    app.add_option("-p,--port", m_line.port, "the serial device: a path (/dev/ttyUSB0) or COMn")
        ->required()
        ->type_name("DEV")
        ->check(HCliParser::NotEmpty());
    app.add_option("-b,--baud", m_line.baud, "line speed in baud, one of\n" + RateList())
        ->type_name("N")
        ->check(LineSpeed())
        ->capture_default_str();
    app.add_flag("--kli30", m_line.kli30,
                 "the radio is reached through the KLI-30 USB programming interface");
}

void HTransferCommand::RunTransfer(int direction, HImageBytes& documentImage,
                                   HCliProgress& progress, std::ostream& out) {
    HImageBytes radioImage{};
    auto record = std::make_unique<HCommParam>();
    record->eventNumber = direction;
    record->portType = m_line.kli30 ? HSerialPort::kKli30 : HSerialPort::kComPort;
    record->baudRate = m_line.baud;
    m_device = HSerialDevices::ResolveDeviceArgument(m_line.port);
    record->devicePath = m_device;
    record->radioImage = &radioImage;
    record->documentImage = &documentImage;

    auto comm = std::make_unique<HPL46Communication>(direction);
    comm->InitDialog();
    comm->SetObserver(&progress);
    comm->SetTiming(m_timing);
    if (m_timeouts) {
        comm->SetTimeouts(*m_timeouts);
    }
    comm->SetBackup(HImageBackup());
    {
        InterruptGuard guard(*comm);
        comm->HandleDlgEvent(std::move(record));
    }
    HDlgBase::Dispose(std::move(comm));
    if (!progress.BackupPath().empty()) {
        out << "Backup of the radio's image: " << progress.BackupPath() << "\n";
    }
}

void HTransferCommand::PrintFailure(std::ostream& err, const HCliProgress& progress) const {
    err << progress.ResultText() << "\n";
    if (progress.ResultText() == HPL46Communication::kPortOpenError) {
        err << HTransferMessage::PortOpenAdvice(m_device, &HPortAdvice::ExplainForCommandLine)
            << "\n";
    }
}
