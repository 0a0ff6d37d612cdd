/*
 * Captures log output for tests. The constructor installs an observer that appends each message's
 * level and text under a mutex, and the destructor installs an empty observer. Readers take a copy
 * of the entries, so messages logged from worker threads can be checked from the test thread.
 */
#pragma once

#include "log/HLogPrint.h"

#include <algorithm>
#include <mutex>
#include <string>
#include <vector>

// Collects every message logged while it exists, from any thread.
class LogCapture {
  public:
    struct Entry {
        int level;
        std::string text;
    };

    LogCapture() {
        // The observer captures this, which is why the destructor replaces it before the object's
        // members are gone.
        LogSetObserver([this](int level, int, const char*, int, const std::string& text) {
            std::lock_guard guard(m_lock);
            m_entries.push_back({level, text});
        });
    }
    ~LogCapture() { LogSetObserver({}); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // Returns a copy so callers can search it without holding the lock while other threads keep
    // logging.
    std::vector<Entry> Entries() const {
        std::lock_guard guard(m_lock);
        return m_entries;
    }
    // Texts at one level, in order, without the entry and exit lines.
    std::vector<std::string> At(int level) const {
        std::vector<std::string> texts;
        for (const auto& e : Entries()) {
            if (e.level == level) {
                texts.push_back(e.text);
            }
        }
        return texts;
    }
    // Matches only an entry with both the same level and exactly the same text.
    bool Has(int level, const std::string& text) const {
        const auto entries = Entries();
        return std::any_of(entries.begin(), entries.end(),
                           [&](const Entry& e) { return e.level == level && e.text == text; });
    }
    void Clear() {
        std::lock_guard guard(m_lock);
        m_entries.clear();
    }

  private:
    // Mutable so that the const readers can still lock it.
    mutable std::mutex m_lock;
    std::vector<Entry> m_entries;
};
