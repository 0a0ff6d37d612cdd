#pragma once

#ifdef __linux__

#include <climits>
#include <cstddef>
#include <filesystem>
#include <string>
#include <sys/inotify.h>
#include <unistd.h>

// Counts the times a file is written from now on, as the system tells them:
// each replace that renames a new file over it, and each write in place.
class FileWriteCounter {
  public:
    explicit FileWriteCounter(const std::filesystem::path& file)
        : m_name(file.filename().string()), m_fd(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        if (m_fd >= 0) {
            ::inotify_add_watch(m_fd, file.parent_path().c_str(), IN_MOVED_TO | IN_CLOSE_WRITE);
        }
    }
    ~FileWriteCounter() {
        if (m_fd >= 0) {
            ::close(m_fd);
        }
    }
    FileWriteCounter(const FileWriteCounter&) = delete;
    FileWriteCounter& operator=(const FileWriteCounter&) = delete;

    bool Watching() const { return m_fd >= 0; }

    // The writes since the counter was made; the events of a finished write
    // are queued by the time the writing call returns.
    int Writes() {
        alignas(inotify_event) char buffer[16 * (sizeof(inotify_event) + NAME_MAX + 1)];
        for (;;) {
            const ssize_t n = ::read(m_fd, buffer, sizeof buffer);
            if (n <= 0) {
                return m_writes;
            }
            for (ssize_t at = 0; at < n;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                if (event->len > 0 && m_name == event->name) {
                    ++m_writes;
                }
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        }
    }

  private:
    std::string m_name;
    int m_fd;
    int m_writes = 0;
};

#endif
