#pragma once

#include "log/HLogConfig.h"

#include <array>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>

// Sees every message that reaches the sink, whatever the levels say.
using LogObserver = std::function<void(int level, int channel, const char* sourceFile, int line,
                                       const std::string& text)>;

// The process's one log sink: the channel tables and the open log files,
// all file work under one lock so that lines never mix. It lives for the
// whole process, so logging before the log starts or after it ends finds a
// valid (empty) sink.
class HLogSink {
  public:
    static HLogSink& Instance();

    HLogSink(const HLogSink&) = delete;
    HLogSink& operator=(const HLogSink&) = delete;

    // Whether a message of this level on this channel goes anywhere; cheap
    // enough to ask before formatting.
    bool Enabled(int level, int channel) const;

    void Write(int level, int channel, const char* sourceFile, int line, const std::string& text);

    void Configure(const HLogConfig& config);
    // Back to the state before the first Configure: every channel off, files closed.
    void Reset();
    HLogConfig Config() const;

    void SetObserver(LogObserver observer);

    // One line of a log file, without its line break.
    static std::string FormatLine(int level, int channel, const char* sourceFile, int line,
                                  const std::string& text);

  private:
    HLogSink() = default;
    ~HLogSink() = default;
    std::ofstream* File(const std::filesystem::path& path);

    mutable std::mutex m_lock;
    std::array<std::atomic<int>, HLogConfig::kChannelCount> m_levels{};
    std::atomic<bool> m_observed{false};
    HLogConfig m_config;
    // A null entry remembers a file that could not be opened.
    std::map<std::filesystem::path, std::unique_ptr<std::ofstream>> m_files;
    LogObserver m_observer;
};
