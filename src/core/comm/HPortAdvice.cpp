/*
 * Turns a serial device that would not open into a sentence or two of advice. ForError maps an
 * errno value to text and names where to choose another device, according to the Chooser. Explain
 * and ExplainForCommandLine both go through Diagnose. On POSIX, Diagnose opens the device again,
 * checks that it is a terminal and tries the exclusive lock, and returns empty text when every
 * check passes. On Windows it gives one fixed sentence.
 */
#include "comm/HPortAdvice.h"

#include <cerrno>
#include <cstring>

#if !defined(_WIN32)
#include "comm/HPosixSerialLine.h"

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>
#endif

namespace {

// kCommandLine gets the --port hint; any other Chooser points to the window's menu.
std::string ChooseIn(HPortAdvice::Chooser chooser) {
    return chooser == HPortAdvice::Chooser::kCommandLine ? "with --port (pl46 ports lists them)"
                                                         : "in File > Configure";
}

} // namespace

// Codes not listed fall through to the system's strerror text, so each errno value yields some
// sentence.
std::string HPortAdvice::ForError(const std::string& device, int error, Chooser chooser) {
    switch (error) {
    case ENOENT:
    case ENODEV:
    case ENXIO:
        return device +
               " does not exist. Plug the cable in, then choose the device it appears as " +
               ChooseIn(chooser) + ".";
    case EACCES:
    case EPERM:
#if defined(__linux__)
        return "Permission denied for " + device +
               ". Add your user to the dialout group (sudo usermod -aG dialout $USER), then log "
               "out and in again.";
#else
        return "Permission denied for " + device +
               ". Ask the administrator to let your user use serial devices.";
#endif
    case EBUSY:
        return device + " is in use by another program. Close that program and try again.";
    case ENOTTY:
        return device + " is not a serial device. Choose the cable's device " + ChooseIn(chooser) +
               ".";
    default:
        return device + ": " + std::strerror(error) + ".";
    }
}

std::string HPortAdvice::Explain(const std::string& device) {
    return Diagnose(device, Chooser::kWindow);
}

std::string HPortAdvice::ExplainForCommandLine(const std::string& device) {
    return Diagnose(device, Chooser::kCommandLine);
}

std::string HPortAdvice::Diagnose(const std::string& device, Chooser chooser) {
#if defined(_WIN32)
    static_cast<void>(chooser);
    return device + " could not be opened. Check that the cable is plugged in and that no other "
                    "program uses the port.";
#else
    // Uses the same open flags as HPosixSerialLine::Open, so the same errors come back here.
    const int fd = ::open(device.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        return ForError(device, errno, chooser);
    }
    termios settings{};
    const bool isTerminal = ::tcgetattr(fd, &settings) == 0;
    // errno is saved right after tcgetattr, because LockExclusive and close may change it. When
    // tcgetattr fails, this is why the device is no terminal.
    int error = errno;
    // Root opens a device another program uses; the lock still tells.
    const bool free = !isTerminal || HPosixSerialLine::LockExclusive(fd);
    if (!free) {
        error = errno;
    }
    ::close(fd);
    if (!free) {
        return ForError(device, error, chooser);
    }
    // A regular file at the path makes tcgetattr fail with ENOTTY, giving "is not a serial
    // device". If errno was left at 0, ENOTTY is assumed.
    return isTerminal ? std::string() : ForError(device, error == 0 ? ENOTTY : error, chooser);
#endif
}
