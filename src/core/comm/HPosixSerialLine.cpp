#include "comm/HPosixSerialLine.h"

#include "comm/HLineSpeeds.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <iterator>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;
using Millis = std::chrono::milliseconds;

// The termios code of each of HLineSpeeds::kRates, in the same order.
constexpr speed_t kSpeedCodes[] = {B300,   B600,   B1200,  B2400,   B4800,  B9600,
                                   B19200, B38400, B57600, B115200, B230400};
static_assert(std::size(kSpeedCodes) == HLineSpeeds::kRates.size());

// Errors by which a device says it has no such control, as a pseudo-terminal
// does for modem lines.
bool NotSupported(int error) {
    return error == ENOTTY || error == EINVAL || error == ENOTSUP || error == EOPNOTSUPP;
}

// Milliseconds left until `deadline`, rounded up so a wait never ends early.
int MillisUntil(Clock::time_point deadline) {
    const auto left = deadline - Clock::now();
    if (left <= Clock::duration::zero()) {
        return 0;
    }
    return static_cast<int>(std::chrono::ceil<Millis>(left).count());
}

// Waits for `events` on fd; the revents, 0 on time-out, -1 on failure.
int WaitFor(int fd, short events, int timeoutMs) {
    pollfd pfd{fd, events, 0};
    for (;;) {
        const int n = ::poll(&pfd, 1, timeoutMs);
        if (n >= 0) {
            return n == 0 ? 0 : pfd.revents;
        }
        if (errno != EINTR) {
            return -1;
        }
    }
}

} // namespace

std::unique_ptr<HSerialLine> MakePlatformSerialLine() {
    return std::make_unique<HPosixSerialLine>();
}

HPosixSerialLine::~HPosixSerialLine() {
    Close();
}

bool HPosixSerialLine::Open(const std::string& device) {
    Close();
    m_fd = ::open(device.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (m_fd < 0) {
        return false;
    }
    // Keep other programs off the line while we use it; not every device can.
    ::ioctl(m_fd, TIOCEXCL);
    return true;
}

void HPosixSerialLine::Close() {
    m_taken = m_filled = 0;
    if (m_fd >= 0) {
        ::ioctl(m_fd, TIOCNXCL);
        ::close(m_fd);
        m_fd = -1;
    }
}

bool HPosixSerialLine::SetQueueSizes(std::size_t, std::size_t) {
    // The kernel sizes its own queues; ours are large enough.
    return IsOpen();
}

bool HPosixSerialLine::SetTimeouts(const HSerialTimeouts& timeouts) {
    m_timeouts = timeouts;
    return IsOpen();
}

bool HPosixSerialLine::ToTermios(const HLineSettings& settings, termios& tio) {
    const auto& rates = HLineSpeeds::kRates;
    const auto rate = std::find(rates.begin(), rates.end(), settings.BaudRate);
    if (rate == rates.end()) {
        return false;
    }
    const speed_t speed = kSpeedCodes[rate - rates.begin()];
    tcflag_t size = 0;
    switch (settings.ByteSize) {
    case 5:
        size = CS5;
        break;
    case 6:
        size = CS6;
        break;
    case 7:
        size = CS7;
        break;
    case 8:
        size = CS8;
        break;
    default:
        return false;
    }
    tio.c_iflag = IGNBRK;
    tio.c_oflag = 0;
    tio.c_lflag = 0;
    tio.c_cflag = CREAD | CLOCAL | HUPCL | size;
    if (settings.fParity != 0) {
        tio.c_iflag |= INPCK;
    }
    switch (settings.Parity) {
    case 1:
        tio.c_cflag |= PARENB | PARODD;
        break;
    case 2:
        tio.c_cflag |= PARENB;
        break;
#if defined(CMSPAR)
    case 3:
        tio.c_cflag |= PARENB | PARODD | CMSPAR;
        break;
    case 4:
        tio.c_cflag |= PARENB | CMSPAR;
        break;
#endif
    default:
        break;
    }
    if (settings.StopBits != 0) {
        tio.c_cflag |= CSTOPB;
    }
    if (settings.fOutxCtsFlow != 0 || settings.fRtsControl == 2) {
        tio.c_cflag |= CRTSCTS;
    }
    if (settings.fOutX != 0) {
        tio.c_iflag |= IXON;
    }
    if (settings.fInX != 0) {
        tio.c_iflag |= IXOFF;
    }
    tio.c_cc[VSTART] = static_cast<cc_t>(settings.XonChar);
    tio.c_cc[VSTOP] = static_cast<cc_t>(settings.XoffChar);
    tio.c_cc[VMIN] = 0;
    tio.c_cc[VTIME] = 0;
    return ::cfsetispeed(&tio, speed) == 0 && ::cfsetospeed(&tio, speed) == 0;
}

bool HPosixSerialLine::Configure(const HLineSettings& settings) {
    termios tio{};
    if (!IsOpen() || ::tcgetattr(m_fd, &tio) != 0 || !ToTermios(settings, tio) ||
        ::tcsetattr(m_fd, TCSANOW, &tio) != 0) {
        return false;
    }
    // Handshake modes leave the line to the driver; "on" and "off" we set.
    const bool dtrOk =
        settings.fDtrControl == 2 || SetModemLine(TIOCM_DTR, settings.fDtrControl != 0);
    const bool rtsOk =
        settings.fRtsControl >= 2 || SetModemLine(TIOCM_RTS, settings.fRtsControl != 0);
    return dtrOk && rtsOk;
}

bool HPosixSerialLine::SetModemLine(int line, bool raised) {
    if (::ioctl(m_fd, raised ? TIOCMBIS : TIOCMBIC, &line) == 0) {
        return true;
    }
    return NotSupported(errno);
}

bool HPosixSerialLine::SetDtr(bool raised) {
    return IsOpen() && SetModemLine(TIOCM_DTR, raised);
}

long HPosixSerialLine::Write(const std::uint8_t* data, std::size_t count) {
    if (!IsOpen()) {
        return -1;
    }
    const auto limit = Millis(m_timeouts.writeConstant + m_timeouts.writeMultiplier * count);
    const bool timed = limit.count() != 0;
    const auto deadline = Clock::now() + limit;
    std::size_t done = 0;
    while (done < count) {
        const ssize_t n = ::write(m_fd, data + done, count - done);
        if (n > 0) {
            done += static_cast<std::size_t>(n);
            continue;
        }
        if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) {
            return -1;
        }
        const int wait = timed ? MillisUntil(deadline) : -1;
        if (wait == 0) {
            break;
        }
        const int ready = WaitFor(m_fd, POLLOUT, wait);
        if (ready < 0 || (ready & (POLLERR | POLLHUP | POLLNVAL)) != 0) {
            return -1;
        }
    }
    return static_cast<long>(done);
}

std::size_t HPosixSerialLine::TakeBuffered(std::uint8_t* data, std::size_t count) {
    const std::size_t n = std::min(count, m_filled - m_taken);
    std::copy_n(m_buffer.begin() + static_cast<long>(m_taken), n, data);
    m_taken += n;
    if (m_taken == m_filled) {
        m_taken = m_filled = 0;
    }
    return n;
}

long HPosixSerialLine::Read(std::uint8_t* data, std::size_t count) {
    if (!IsOpen()) {
        return -1;
    }
    std::size_t got = TakeBuffered(data, count);
    const auto& t = m_timeouts;
    const auto total = Millis(t.readConstant + t.readMultiplier * count);
    const bool timed = total.count() != 0;
    const auto deadline = Clock::now() + total;
    auto lastByte = Clock::now();
    while (got < count) {
        int wait = timed ? MillisUntil(deadline) : -1;
        if (got > 0 && t.readInterval != 0) {
            const int gap = MillisUntil(lastByte + Millis(t.readInterval));
            wait = wait < 0 ? gap : std::min(wait, gap);
        }
        if (wait == 0) {
            break;
        }
        const int ready = WaitFor(m_fd, POLLIN, wait);
        if (ready < 0) {
            return -1;
        }
        if (ready == 0) {
            continue; // the loop head decides whether time is up
        }
        if ((ready & POLLIN) == 0) {
            return got > 0 ? static_cast<long>(got) : -1; // hung up or failed
        }
        // Whatever has arrived, not only what was asked for: a radio's frame
        // is read a byte at a time, and this saves a system call per byte.
        const ssize_t n = ::read(m_fd, m_buffer.data(), m_buffer.size());
        if (n > 0) {
            m_filled = static_cast<std::size_t>(n);
            got += TakeBuffered(data + got, count - got);
            lastByte = Clock::now();
        } else if (n == 0 || (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)) {
            // The other end is gone (a pulled USB adapter, a closed pty).
            return got > 0 ? static_cast<long>(got) : -1;
        }
    }
    return static_cast<long>(got);
}

void HPosixSerialLine::Purge() {
    m_taken = m_filled = 0;
    if (IsOpen()) {
        ::tcflush(m_fd, TCIOFLUSH);
    }
}
