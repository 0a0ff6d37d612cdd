#include "comm/HPosixSerialLine.h"

#include "comm/HLineSpeeds.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <iterator>
#include <optional>
#include <poll.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;
using Millis = std::chrono::milliseconds;
using Deadline = std::optional<Clock::time_point>;

// The termios code of each of HLineSpeeds::kRates, in the same order.
constexpr speed_t kSpeedCodes[] = {B300,   B600,   B1200,  B2400,   B4800,  B9600,
                                   B19200, B38400, B57600, B115200, B230400};
static_assert(std::size(kSpeedCodes) == HLineSpeeds::kRates.size());

// Errors by which a device says it has no such control, as a pseudo-terminal
// does for modem lines.
bool NotSupported(int error) {
    return error == ENOTTY || error == EINVAL || error == ENOTSUP || error == EOPNOTSUPP;
}

// A sleeper looks this often whether the device has hung up: some devices
// tell only those who wait for data. As long as the gap limit, so a pulled
// cable shows as soon as a silent line would.
constexpr auto kHangUpLook = Millis(100);

// A sleep for the rest of a frame ends this many characters before the rest
// is due; its last bytes then wake the read as they come. A timer may fire a
// few tenths of a millisecond late, and the answer to the frame would wait
// for it.
constexpr std::size_t kFinishCharacters = 2;

bool Passed(const Deadline& deadline) {
    return deadline && Clock::now() >= *deadline;
}

Deadline Earliest(const Deadline& deadline, Clock::time_point t) {
    return deadline ? std::min(*deadline, t) : t;
}

// One poll() until `until`, for ever without it. To the nanosecond where the
// system has ppoll(): at 38400 baud a byte lasts 260 us, and rounding each
// wait up to a millisecond would add a millisecond to every frame.
int PollOnce(pollfd& pfd, const Deadline& until) {
    if (!until) {
        return ::poll(&pfd, 1, -1);
    }
    const auto left = std::max(*until - Clock::now(), Clock::duration::zero());
#if defined(__APPLE__)
    return ::poll(&pfd, 1, static_cast<int>(std::chrono::ceil<Millis>(left).count()));
#else
    const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(left).count();
    const timespec timeout{static_cast<time_t>(ns / 1000000000),
                           static_cast<long>(ns % 1000000000)};
    return ::ppoll(&pfd, 1, &timeout, nullptr);
#endif
}

// Waits for `events` on fd until `until`; the revents, 0 when the time is
// up, -1 on failure. With no events it still ends at a hang-up or failure.
int WaitFor(int fd, short events, const Deadline& until) {
    pollfd pfd{fd, events, 0};
    for (;;) {
        const int n = PollOnce(pfd, until);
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
    m_frameSoFar = m_frameExpected = 0;
    m_finishing = false;
    m_wroteAt.reset();
    m_cameAt.reset();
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
    m_finishing = false;
    m_wroteAt = Clock::now();
    const auto limit = Millis(m_timeouts.writeConstant + m_timeouts.writeMultiplier * count);
    const Deadline deadline = limit.count() != 0 ? Deadline(Clock::now() + limit) : std::nullopt;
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
        if (Passed(deadline)) {
            break;
        }
        const int ready = WaitFor(m_fd, POLLOUT, deadline);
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

int HPosixSerialLine::SleepUntil(Clock::time_point until) const {
    for (;;) {
        const auto now = Clock::now();
        if (now >= until) {
            return 0;
        }
        const int ready = WaitFor(m_fd, 0, std::min(until, now + kHangUpLook));
        if (ready != 0) {
            return ready;
        }
    }
}

bool HPosixSerialLine::Fill(int ready, bool woken) {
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
        m_cameAt = woken ? Deadline(Clock::now()) : std::nullopt;
        return true;
    }
    // With VMIN 0 an empty line reads 0 bytes too: only after a wait that
    // reported the line ready does 0 mean the other end is gone (a pulled USB
    // adapter, a closed pty).
    if (n == 0) {
        return ready == 0;
    }
    return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR;
}

Deadline HPosixSerialLine::DueTime(std::size_t rest) const {
    const auto now = Clock::now();
    Deadline due;
    if (m_cameAt) {
        due = *m_cameAt + LineTime(rest);
    }
    if (m_wroteAt) {
        // An answer follows our write without a pause: sooner, while that holds.
        const auto fromWrite = *m_wroteAt + LineTime(m_frameSoFar + rest);
        if (fromWrite > now) {
            due = Earliest(due, fromWrite);
        }
    }
    return due && *due > now ? due : std::nullopt;
}

long HPosixSerialLine::Read(std::uint8_t* data, std::size_t count) {
    if (!IsOpen()) {
        return -1;
    }
    std::size_t got = TakeBuffered(data, count);
    const auto& t = m_timeouts;
    const auto total = Millis(t.readConstant + t.readMultiplier * count);
    const Deadline deadline = total.count() != 0 ? Deadline(Clock::now() + total) : std::nullopt;
    auto lastByte = Clock::now();
    while (got < count) {
        Deadline until = deadline;
        if (got > 0 && t.readInterval != 0) {
            // The rest follows at line speed; the gap limit allows that much more.
            until = Earliest(until, lastByte + LineTime(count - got) + Millis(t.readInterval));
        }
        // Once a frame has begun, sleep until all of it is due and keep what
        // this read does not take for the next ones.
        const std::size_t frameRest =
            m_frameSoFar < m_frameExpected ? m_frameExpected - m_frameSoFar : 0;
        Deadline due;
        if (!m_finishing && (got > 0 || (m_frameSoFar > 0 && frameRest > 0))) {
            due = DueTime(std::max(count - got, frameRest));
        }
        if (due) {
            // Only the last bytes of the frame are waited for as they come.
            m_finishing = true;
            const auto early = *due - LineTime(kFinishCharacters);
            if (early <= Clock::now()) {
                continue;
            }
            due = early;
            until = Earliest(until, early);
        }
        if (Passed(until)) {
            break;
        }
        // The first byte wakes the wait as it comes, so that what came before
        // a hang-up (which drops the input) is taken; so do bytes that are late.
        const int ready = due ? SleepUntil(*until) : WaitFor(m_fd, POLLIN, until);
        if (ready < 0) {
            return -1;
        }
        // On a time-out too: some of the rest may have come meanwhile.
        const std::size_t before = got;
        const bool open = Fill(ready, !due && (ready & POLLIN) != 0);
        got += TakeBuffered(data + got, count - got);
        if (!open || (ready != 0 && (ready & POLLIN) == 0)) {
            return got > 0 ? static_cast<long>(got) : -1; // hung up or failed
        }
        if (got > before) {
            lastByte = Clock::now();
        }
    }
    return static_cast<long>(got);
}

void HPosixSerialLine::Purge() {
    m_taken = m_filled = 0;
    m_frameSoFar = 0;
    m_finishing = false;
    m_cameAt.reset();
    if (IsOpen()) {
        ::tcflush(m_fd, TCIOFLUSH);
    }
}
