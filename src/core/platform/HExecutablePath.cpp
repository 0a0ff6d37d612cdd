/*
 * Asks the platform for the running program's path in the way each one offers it: a growing buffer
 * on Windows, a size query followed by a fill on macOS, and the /proc/self/exe link elsewhere. An
 * empty path means the platform could not say.
 */
#include "platform/HExecutablePath.h"

#include <system_error>

#ifdef _WIN32
#include <vector>
#include <windows.h>
#elif defined(__APPLE__)
#include <cstdint>
#include <mach-o/dyld.h>
#include <vector>
#endif

std::filesystem::path HExecutablePath::Running() {
#ifdef _WIN32
    std::vector<wchar_t> buffer(MAX_PATH);
    for (;;) {
        const DWORD length =
            GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
        if (length == 0) {
            return {};
        }
        if (length < buffer.size()) {
            return std::filesystem::path(std::wstring(buffer.data(), length));
        }
        // A result equal to the buffer size means the path was cut short, so the buffer doubles
        // (260, then 520 characters) and the call repeats until the path fits.
        buffer.resize(buffer.size() * 2);
    }
#elif defined(__APPLE__)
    std::uint32_t size = 0;
    _NSGetExecutablePath(nullptr, &size);
    std::vector<char> buffer(size + 1, '\0');
    if (_NSGetExecutablePath(buffer.data(), &size) != 0) {
        return {};
    }
    return std::filesystem::path(buffer.data());
#else
    // Opening the link reads the running file even after it was replaced on disk.
    const std::filesystem::path self("/proc/self/exe");
    std::error_code ec;
    return std::filesystem::exists(self, ec) ? self : std::filesystem::path();
#endif
}
