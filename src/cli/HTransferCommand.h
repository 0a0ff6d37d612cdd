#pragma once

#include "HCliCommand.h"
#include "comm/HCloneTiming.h"
#include "comm/HSerialTimeouts.h"
#include "image/HMemoryImage.h"

#include <optional>
#include <string>

class HCliProgress;

// What `pl46 upload` and `pl46 download` share: the line options, running
// one transfer through the same handlers as the window, and Ctrl+C, which
// stops the transfer at the next block and closes the port.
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
    };

    // Declares --port, --baud and --kli30.
    void DeclareLine(CLI::App& app);

    // Runs the transfer and names the backup kept of the radio's image; the
    // progress observer holds the outcome.
    void RunTransfer(int direction, HImageBytes& documentImage, HCliProgress& progress,
                     std::ostream& out);

    // Prints the failed transfer's own text; for a port that would not open,
    // the reason and what to do follow on the next line.
    void PrintFailure(std::ostream& err, const HCliProgress& progress) const;

  private:
    LineOptions m_line;
    HCloneTiming m_timing;
    std::optional<HSerialTimeouts> m_timeouts;
    std::string m_device; // the device of the last transfer
};
