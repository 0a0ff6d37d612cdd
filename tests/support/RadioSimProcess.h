#pragma once

#include "ChildProcess.h"
#include "TempDir.h"

#include <csignal>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

// The simulated radio as a child process, for one session or for as many as
// come. It saves its image, the bytes it received and what it tells on stderr
// in a private folder; Finish waits until it has ended (the port must be closed
// first; a radio of many sessions is told to end) and the image can be read.
class RadioSimProcess {
  public:
    enum Sessions { kOne, kMany };

    explicit RadioSimProcess(std::vector<std::string> options, Sessions sessions = kOne)
        : m_sessions(sessions) {
        std::vector<std::string> args = {PL46_RADIOSIM, "-o", Output(), "--rx-log", RxLog()};
        if (sessions == kOne) {
            args.push_back("--once");
        }
        args.insert(args.end(), options.begin(), options.end());
        m_child = std::make_unique<ChildProcess>(args, STDOUT_FILENO, std::vector<std::string>{},
                                                 ChildProcess::Kept::kPipe, Told());
        m_device = m_child->ReadLine(std::chrono::seconds(5));
    }

    // The pseudo-terminal to open; empty when the simulator did not start.
    const std::string& Device() const { return m_device; }

    // Waits (at most 10 s) for the simulator to end; its exit status, or -1.
    int Finish() {
        if (m_sessions == kMany) {
            m_child->Signal(SIGTERM);
        }
        return m_child->Finish(std::chrono::seconds(10));
    }

    std::vector<std::uint8_t> Image() const { return ReadAll(Output()); }
    std::vector<std::uint8_t> Received() const { return ReadAll(RxLog()); }
    // Whether the simulator (started with -v) has told of `note` so far.
    bool HasSaid(const std::string& note) const {
        const std::vector<std::uint8_t> told = ReadAll(Told());
        return std::string(told.begin(), told.end()).find(note) != std::string::npos;
    }

  private:
    std::string Output() const { return (m_dir / "radio.l46").string(); }
    std::string RxLog() const { return (m_dir / "rx.bin").string(); }
    std::string Told() const { return (m_dir / "stderr.txt").string(); }

    static std::vector<std::uint8_t> ReadAll(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    Sessions m_sessions;
    TempDir m_dir;
    std::unique_ptr<ChildProcess> m_child;
    std::string m_device;
};
