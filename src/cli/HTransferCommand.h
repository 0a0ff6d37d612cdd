#pragma once

#include "HCliCommand.h"
#include "comm/HCloneTiming.h"
#include "comm/HCommParam.h"
#include "comm/HSerialTimeouts.h"
#include "comm/HTransferDirection.h"
#include "image/HMemoryImage.h"

#include <optional>
#include <string>

class HCliProgress;

// What `pl46 upload` and `pl46 download` share: the line options, running
// one transfer through the same handlers as the window, and Ctrl+C (also
// SIGTERM and a closed terminal's SIGHUP), which stops the transfer at the
// next block and closes the port.
class HTransferCommand : public HCliCommand {
  public:
    // Tests shorten the protocol's pauses and time-outs; the tool never does.
    void SetTiming(const HCloneTiming& timing) { m_timing = timing; }
    void SetTimeouts(const HSerialTimeouts& timeouts) { m_timeouts = timeouts; }

  protected:
    struct LineOptions {
        std::string port;
        int baud = 9600;
        bool kli30 = false;
        bool noBackup = false; // write the radio without keeping its image first
    };

    // Declares --port, --baud and --kli30.
    void DeclareLine(CLI::App& app);

    // Declares --no-backup, for a command that writes the radio.
    void DeclareNoBackup(CLI::App& app);

    // Runs the transfer on this thread and names the backup kept of the
    // radio's image on `out` as soon as it is kept; the finished record
    // holds the outcome and, after an upload, the image read.
    HCommParam RunTransfer(HTransferDirection direction, const HImageBytes& documentImage,
                           HCliProgress& progress, std::ostream& out);

    // Prints the failed transfer's own text; for a port that would not open,
    // the reason and what to do follow on the next line.
    void PrintFailure(std::ostream& err, const HCommParam& done) const;

  private:
    LineOptions m_line;
    HCloneTiming m_timing;
    std::optional<HSerialTimeouts> m_timeouts;
    std::string m_device; // the device of the last transfer
};
