#include "platform/HInstanceLock.h"

#if defined(_WIN32)
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#endif

HInstanceLock::~HInstanceLock() {
    Unlock();
}

#if defined(_WIN32)

bool HInstanceLock::TryLock(const std::filesystem::path& path) {
    Unlock();
    // No sharing: a second open fails with a sharing violation while this
    // handle lives, and the system closes it when the process ends.
    HANDLE handle = ::CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                                  OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        return false;
    }
    m_handle = handle;
    return true;
}

void HInstanceLock::Unlock() {
    if (m_handle != nullptr) {
        ::CloseHandle(static_cast<HANDLE>(m_handle));
        m_handle = nullptr;
    }
}

bool HInstanceLock::IsLocked() const {
    return m_handle != nullptr;
}

#else

bool HInstanceLock::TryLock(const std::filesystem::path& path) {
    Unlock();
    // O_NOFOLLOW: a link planted under the lock's name is refused, not followed.
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
        return false;
    }
    // flock belongs to this open file, so a second open in the same process
    // is refused as well.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return false;
    }
    m_fd = fd;
    return true;
}

void HInstanceLock::Unlock() {
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
}

bool HInstanceLock::IsLocked() const {
    return m_fd >= 0;
}

#endif
