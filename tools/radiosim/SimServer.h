#pragma once

#include "SimImage.h"
#include "SimKli30Decoder.h"
#include "SimOptions.h"
#include "SimPty.h"
#include "SimRadio.h"
#include "SimRadioHost.h"
#include "SimWire.h"

#include <cstdio>
#include <optional>

// Runs the simulated radio on its pseudo-terminal: one loop waits with
// ppoll() for the computer's bytes or the next moment something is due on the
// wire, and nothing else.
class SimServer final : public SimRadioHost {
  public:
    explicit SimServer(const SimOptions& options);
    ~SimServer() override;
    SimServer(const SimServer&) = delete;
    SimServer& operator=(const SimServer&) = delete;

    // The exit status: 0 done, 1 could not start, 3 the computer broke the
    // USB interface's framing.
    int Run();

    void Transmit(const std::vector<std::uint8_t>& bytes) override;
    void PullCable() override;
    void Stall() override;
    void DownloadComplete() override;
    void Note(const std::string& text) override;

  private:
    bool Start();
    bool ReadFromComputer(SimWire::Clock::time_point now);
    void Deliver(SimWire::Clock::time_point now);
    bool Flush(SimWire::Clock::time_point now);
    void EndSession(const char* why);
    void SaveImage();
    std::optional<SimWire::Clock::duration> WaitTime(SimWire::Clock::time_point now,
                                                     bool outputBlocked) const;

    const SimOptions& m_options;
    SimImage m_image;
    SimPty m_pty;
    SimWire m_wire;
    SimKli30Decoder m_kli;
    SimRadio m_radio;
    std::FILE* m_rxLog = nullptr;
    SimWire::Clock::time_point m_eventTime{};
    bool m_inSession = false;
    bool m_pulled = false;
    bool m_stalled = false;
    SimWire::Clock::time_point m_pullAt{};
    bool m_outputBlocked = false;
    int m_kliFaults = 0;
};
