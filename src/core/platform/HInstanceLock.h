#pragma once

#include <filesystem>

// A lock on a file that one holder has at a time. The system lets go when the
// holder ends, also when it crashes, so a lock is never left behind stale and
// nothing has to guess whether an old holder is still alive.
class HInstanceLock {
  public:
    HInstanceLock() = default;
    ~HInstanceLock();
    HInstanceLock(const HInstanceLock&) = delete;
    HInstanceLock& operator=(const HInstanceLock&) = delete;

    // True when this object now holds the lock of `path`, which is made if it
    // is missing; false when another holder has it or the file cannot be made.
    bool TryLock(const std::filesystem::path& path);
    void Unlock();
    bool IsLocked() const;

  private:
#if defined(_WIN32)
    void* m_handle = nullptr;
#else
    int m_fd = -1;
#endif
};
