#include "comm/HPosixSerialLine.h"

#include "comm/HLineSpeeds.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <iterator>
#include <poll.h>
#include <sys/file.h>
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

// The line time of one character: a start bit, the data bits, the parity
// bit if any and the stop bits (one and a half counted as two).
std::chrono::nanoseconds CharacterTime(const HLineSettings& settings) {
    const unsigned bits = 1U + settings.ByteSize + (settings.Parity != 0 ? 1U : 0U) +
                          (settings.StopBits == 0 ? 1U : 2U);
    return std::chrono::nanoseconds(std::chrono::seconds(bits)) / settings.BaudRate;
}

// VMIN holds one byte's worth.
constexpr std::size_t kMaxWakeCount = 255;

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
    // Keep other programs off the line while we use it. Not every device has
    // TIOCEXCL and it does not stop root; the lock stops everyone who asks.
    ::ioctl(m_fd, TIOCEXCL);
    if (!LockExclusive(m_fd)) {
        const int error = errno;
        ::close(m_fd);
        m_fd = -1;
        errno = error;
        return false;
    }
    return true;
}

bool HPosixSerialLine::LockExclusive(int fd) {
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
        return true;
    }
    if (errno == EWOULDBLOCK) {
        errno = EBUSY;
    }
    return false;
}

void HPosixSerialLine::Close() {
    m_taken = m_filled = 0;
    m_wakeCount = 0;
    m_frameSoFar = m_frameExpected = 0;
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
    m_charTime = CharacterTime(settings);
    m_wakeCount = 0;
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
    if (m_frameSoFar > 0) {
        m_frameExpected = m_frameSoFar;
        m_frameSoFar = 0;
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

int HPosixSerialLine::WaitForBytes(std::size_t count, int waitMs) {
    const cc_t wakeCount = static_cast<cc_t>(std::min(count, kMaxWakeCount));
    termios tio{};
    if (wakeCount != m_wakeCount && ::tcgetattr(m_fd, &tio) == 0) {
        // With VTIME zero, poll() reports the line readable once VMIN bytes
        // are there. Where that cannot be set, the wait ends at each byte.
        tio.c_cc[VMIN] = wakeCount;
        tio.c_cc[VTIME] = 0;
        if (::tcsetattr(m_fd, TCSANOW, &tio) == 0) {
            m_wakeCount = wakeCount;
        }
    }
    return WaitFor(m_fd, POLLIN, waitMs);
}

bool HPosixSerialLine::Fill() {
    if (m_taken > 0) {
        std::copy(m_buffer.begin() + static_cast<long>(m_taken),
                  m_buffer.begin() + static_cast<long>(m_filled), m_buffer.begin());
        m_filled -= m_taken;
        m_taken = 0;
    }
    if (m_filled == m_buffer.size()) {
        return true; // full: the caller takes from it first
    }
    // Whatever has arrived, not only what was asked for: this saves a system
    // call per frame.
    const ssize_t n = ::read(m_fd, m_buffer.data() + m_filled, m_buffer.size() - m_filled);
    if (n > 0) {
        m_filled += static_cast<std::size_t>(n);
        m_frameSoFar += static_cast<std::size_t>(n);
        return true;
    }
    // n == 0: the other end is gone (a pulled USB adapter, a closed pty).
    return n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR);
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
        const std::size_t rest = count - got;
        int wait = timed ? MillisUntil(deadline) : -1;
        if (got > 0 && t.readInterval != 0) {
            // The rest should have come by now, with a gap of at most the limit.
            const int gap = MillisUntil(lastByte + LineTime(rest) + Millis(t.readInterval));
            wait = wait < 0 ? gap : std::min(wait, gap);
        }
        if (wait == 0) {
            break;
        }
        // The first byte on its own: from then on the gap limit counts.
        const int ready = WaitForBytes(got == 0 ? 1 : rest, wait);
        if (ready < 0) {
            return -1;
        }
        if (ready != 0 && (ready & POLLIN) == 0) {
            return got > 0 ? static_cast<long>(got) : -1; // hung up or failed
        }
        // On a time-out too: some of the rest may have come meanwhile.
        const std::size_t before = got;
        if (!Fill()) {
            return got > 0 ? static_cast<long>(got) : -1;
        }
        got += TakeBuffered(data + got, count - got);
        if (got > before) {
            lastByte = Clock::now();
        }
    }
    ReadAheadFrame(deadline);
    return static_cast<long>(got);
}

void HPosixSerialLine::ReadAheadFrame(Clock::time_point deadline) {
    if (m_frameSoFar == 0 || m_frameSoFar >= m_frameExpected) {
        return;
    }
    const std::size_t due = m_frameExpected - m_frameSoFar;
    const int wait = MillisUntil(std::min(deadline, Clock::now() + LineTime(due)));
    // Whatever came is kept; a hang-up or failure shows at the next read.
    if (wait > 0 && WaitForBytes(due, wait) >= 0) {
        Fill();
    }
    // A frame that stopped short is waited for once, not again at every byte
    // taken from it: from here on the reads' own time-outs apply.
    m_frameExpected = std::min(m_frameExpected, m_frameSoFar);
}

void HPosixSerialLine::Purge() {
    m_taken = m_filled = 0;
    m_frameSoFar = 0;
    if (IsOpen()) {
        ::tcflush(m_fd, TCIOFLUSH);
    }
}
