/*
 * Holds the channel levels twice: as atomics that Enabled reads without the lock, and as the
 * configuration that Write checks again under the lock. Configure and SetObserver update both
 * copies together. Write opens each log file on first use and keeps it open until the next
 * Configure.
 */
#include "log/HLogSink.h"

#include "platform/HLocalTime.h"

#include <cstdio>
#include <sstream>
#include <thread>

namespace {

std::string Timestamp() {
    const HLocalTime now = HLocalTime::Now();
    const std::tm& local = now.Fields();
    char buffer[80];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d %02d:%02d:%02d.%03d", now.Year(),
                  now.Month(), local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec,
                  now.Millis());
    return buffer;
}

// A line break inside a text would split one message over two lines.
void AppendEscaped(std::string& out, const std::string& text) {
    for (const char c : text) {
        if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else {
            out += c;
        }
    }
}

} // namespace

HLogSink& HLogSink::Instance() {
    // Never destroyed: threads may still log while static objects go away.
    static HLogSink* const sink = new HLogSink;
    return *sink;
}

bool HLogSink::Enabled(int level, int channel) const {
    // With an observer set, every message counts as enabled, even one whose channel is out of
    // range, so that the observer sees it.
    if (m_observed.load(std::memory_order_relaxed)) {
        return true;
    }
    if (channel < 0 || channel >= HLogConfig::kChannelCount || level < 1) {
        return false;
    }
    return level <= m_levels[static_cast<std::size_t>(channel)].load(std::memory_order_relaxed);
}

std::string HLogSink::FormatLine(int level, int channel, const char* sourceFile, int line,
                                 const std::string& text) {
    std::ostringstream thread;
    thread << std::this_thread::get_id();
    std::string out = Timestamp();
    out += " [" + thread.str() + "] L" + std::to_string(level) + " C" + std::to_string(channel) +
           " " + (sourceFile ? sourceFile : "?") + "(" + std::to_string(line) + ") ";
    AppendEscaped(out, text);
    return out;
}

void HLogSink::Write(int level, int channel, const char* sourceFile, int line,
                     const std::string& text) {
    if (!Enabled(level, channel)) {
        return;
    }
    const std::lock_guard<std::mutex> guard(m_lock);
    if (m_observer) {
        m_observer(level, channel, sourceFile, line, text);
    }
    // Rechecked under the lock because the relaxed read in Enabled can be out of date, or can have
    // passed only for the observer.
    if (level < 1 || level > m_config.Level(channel)) {
        return;
    }
    std::ofstream* file = File(m_config.FileName(channel));
    if (file) {
        *file << FormatLine(level, channel, sourceFile, line, text) << '\n';
        // Flushing each line keeps the file complete even though the stream is not closed until
        // the next Configure.
        file->flush();
    }
}

std::ofstream* HLogSink::File(const std::filesystem::path& path) {
    auto found = m_files.find(path);
    if (found == m_files.end()) {
        auto stream = std::make_unique<std::ofstream>(path, std::ios::binary | std::ios::app);
        // A failed open is stored as null, so later messages neither retry nor write.
        if (!*stream) {
            stream.reset();
        }
        found = m_files.emplace(path, std::move(stream)).first;
    }
    return found->second.get();
}

void HLogSink::Configure(const HLogConfig& config) {
    const std::lock_guard<std::mutex> guard(m_lock);
    // Closing the files first makes a changed file name take effect on the next write.
    m_files.clear();
    m_config = config;
    for (int n = 0; n < HLogConfig::kChannelCount; ++n) {
        m_levels[static_cast<std::size_t>(n)].store(config.Level(n), std::memory_order_relaxed);
    }
}

void HLogSink::Reset() {
    Configure(HLogConfig());
}

HLogConfig HLogSink::Config() const {
    const std::lock_guard<std::mutex> guard(m_lock);
    return m_config;
}

void HLogSink::SetObserver(LogObserver observer) {
    const std::lock_guard<std::mutex> guard(m_lock);
    m_observer = std::move(observer);
    m_observed.store(static_cast<bool>(m_observer), std::memory_order_relaxed);
}
