/*
 * Runs the simulator: it opens the pseudo-terminal, then loops on ppoll, moving bytes between the
 * computer and SimRadio through m_wire, built from the baud and chunk options. Each pass hands
 * arrived bytes to the radio, fires the radio's timer, flushes what is due to the computer, and
 * sleeps until the earliest next event. A session begins with the first byte read and ends on
 * hang-up. SimServer is itself the radio's host, and m_eventTime stamps the radio's answers.
 */
#include "SimServer.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <iostream>
#include <poll.h>
#include <sched.h>
#include <sys/prctl.h>
#include <unistd.h>

namespace {

using Clock = SimWire::Clock;

// Set only by the signal handler and read by the main loop.
std::atomic<bool> g_stop{false};

// How long the line lives on after the radio decided to pull the cable:
// long enough for bytes already on their way.
constexpr auto kPullGrace = std::chrono::milliseconds(50);

extern "C" void OnStopSignal(int) {
    g_stop = true;
}

// SIGINT and SIGTERM stay blocked except inside ppoll(), so a stop request
// can never slip in between the check of the flag and the wait.
sigset_t BlockStopSignals() {
    struct sigaction action {};
    action.sa_handler = OnStopSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
    sigset_t stops;
    sigemptyset(&stops);
    sigaddset(&stops, SIGINT);
    sigaddset(&stops, SIGTERM);
    sigset_t previous;
    sigprocmask(SIG_BLOCK, &stops, &previous);
    // Removing the stop signals from the saved mask lets ppoll unblock them only while it waits.
    sigdelset(&previous, SIGINT);
    sigdelset(&previous, SIGTERM);
    return previous;
}

} // namespace

SimServer::SimServer(const SimOptions& options)
    : m_options(options), m_wire(options.baud, options.chunk), m_radio(m_image, options, *this) {}

SimServer::~SimServer() {
    if (m_rxLog != nullptr) {
        std::fclose(m_rxLog);
    }
}

bool SimServer::Start() {
    // Wake-ups as exact as the kernel allows: a byte at 38400 baud lasts 260 us.
    ::prctl(PR_SET_TIMERSLACK, 1000UL, 0UL, 0UL, 0UL);
    if (m_options.realtime) {
        sched_param priority{};
        priority.sched_priority = 10;
        if (::sched_setscheduler(0, SCHED_FIFO, &priority) != 0) {
            std::cerr << "pl46-radiosim: real-time priority not allowed; running without it\n";
        }
    }
    std::string error;
    if (!m_options.imageFile.empty() && !m_image.Load(m_options.imageFile, error)) {
        std::cerr << "pl46-radiosim: " << error << "\n";
        return false;
    }
    // Overrides are applied after Load, so they also change an image read from a file.
    if (m_options.productNumber) {
        m_image.SetProductNumber(*m_options.productNumber);
    }
    if (m_options.productType) {
        m_image.SetProductType(*m_options.productType);
    }
    if (!m_options.rxLogFile.empty()) {
        m_rxLog = std::fopen(m_options.rxLogFile.c_str(), "ab");
        if (m_rxLog == nullptr) {
            std::cerr << "pl46-radiosim: cannot open " << m_options.rxLogFile << "\n";
            return false;
        }
    }
    if (!m_pty.Create(error) ||
        (!m_options.linkPath.empty() && !m_pty.MakeLink(m_options.linkPath, error))) {
        std::cerr << "pl46-radiosim: " << error << "\n";
        return false;
    }
    // endl flushes, so a program reading stdout gets the device path before the loop starts.
    std::cout << m_pty.DevicePath() << std::endl;
    return true;
}

int SimServer::Run() {
    const sigset_t waitMask = BlockStopSignals();
    if (!Start()) {
        return 1;
    }
    bool running = true;
    while (running && !g_stop) {
        const auto now = Clock::now();
        Deliver(now);
        // After a pull the whole run ends, not just the session, once kPullGrace has passed.
        if (m_pulled && now >= m_pullAt) {
            break;
        }
        // m_eventTime is set first, so a Check sent from OnTimer goes on the wire at this moment.
        if (const auto due = m_radio.NextTimer(); due && *due <= now) {
            m_eventTime = now;
            m_radio.OnTimer(now);
        }
        if (!Flush(now)) {
            EndSession("the computer closed the port");
            running = !m_options.once;
            continue;
        }
        const auto wait = WaitTime(now, m_outputBlocked);
        // POLLOUT is asked for only while the master refuses output, so a writable master does not
        // wake the loop on every pass.
        pollfd pfd{m_pty.Master(), static_cast<short>(POLLIN | (m_outputBlocked ? POLLOUT : 0)), 0};
        timespec timeout{};
        if (wait) {
            const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(*wait).count();
            // A wait of 1.5 ms is 1500000 ns, giving {0 s, 1500000 ns}.
            timeout = {static_cast<time_t>(ns / 1000000000), static_cast<long>(ns % 1000000000)};
        }
        // A null timeout waits with no limit, for when nothing is scheduled.
        const int ready = ::ppoll(&pfd, 1, wait ? &timeout : nullptr, &waitMask);
        if (ready < 0 && errno != EINTR) {
            std::cerr << "pl46-radiosim: poll failed\n";
            return 1;
        }
        if (ready <= 0) {
            continue;
        }
        if ((pfd.revents & POLLIN) != 0 && !ReadFromComputer(Clock::now())) {
            // A read that fails outright is handled as a hang-up.
            pfd.revents |= POLLHUP;
        }
        // A hang-up is ignored while the simulator holds the device end itself, because no client
        // session is then attached.
        if ((pfd.revents & POLLHUP) != 0 && !m_pty.Holding()) {
            EndSession("the computer closed the port");
            running = !m_options.once;
        }
    }
    // On the way out the image is saved if a session was open, the cable was pulled or a stop
    // signal arrived.
    if (m_inSession || m_pulled || g_stop) {
        SaveImage();
    }
    m_pty.Close();
    if (m_kliFaults > 0) {
        std::cerr << "pl46-radiosim: " << m_kliFaults << " KLI-30 framing faults\n";
        // A separate exit status, 3, marks KLI-30 framing faults even when the run otherwise ended
        // normally.
        return 3;
    }
    return 0;
}

std::optional<Clock::duration> SimServer::WaitTime(Clock::time_point now,
                                                   bool outputBlocked) const {
    std::optional<Clock::time_point> next = m_wire.NextArrival();
    const auto consider = [&next](std::optional<Clock::time_point> t) {
        if (t && (!next || *t < *next)) {
            next = t;
        }
    };
    // While output is blocked, POLLOUT wakes the loop instead of a delivery deadline.
    if (!outputBlocked) {
        consider(m_wire.NextDelivery());
    }
    consider(m_radio.NextTimer());
    if (m_pulled) {
        consider(m_pullAt);
    }
    if (!next) {
        return std::nullopt;
    }
    // To the nanosecond: at 38400 baud a byte lasts 260 us, and rounding
    // every wait up to a millisecond would stretch each block's round trip.
    return std::max(*next - now, Clock::duration::zero());
}

bool SimServer::ReadFromComputer(Clock::time_point now) {
    std::uint8_t buffer[4096];
    const ssize_t n = ::read(m_pty.Master(), buffer, sizeof buffer);
    if (n <= 0) {
        // End of file means the client closed; EAGAIN or EINTR only mean there is nothing to read
        // now.
        return n < 0 && (errno == EAGAIN || errno == EINTR);
    }
    if (!m_inSession) {
        m_inSession = true;
        m_pty.LetGo(); // from now on the client's close is a hang-up
        Note("session begins");
    }
    // The log gets the raw bytes, before any KLI-30 stripping, and each read is flushed to it at
    // once.
    if (m_rxLog != nullptr) {
        std::fwrite(buffer, 1, static_cast<std::size_t>(n), m_rxLog);
        std::fflush(m_rxLog);
    }
    std::vector<std::uint8_t> data;
    if (m_options.kli30) {
        std::vector<std::string> faults;
        for (ssize_t i = 0; i < n; ++i) {
            m_kli.Feed(buffer[i], data, faults);
        }
        for (const auto& fault : faults) {
            std::cerr << "pl46-radiosim: " << fault << "\n";
        }
        m_kliFaults += static_cast<int>(faults.size());
    } else {
        data.assign(buffer, buffer + n);
    }
    m_wire.FromComputer(data, now);
    return true;
}

void SimServer::Deliver(Clock::time_point now) {
    std::uint8_t byte = 0;
    Clock::time_point at;
    while (!m_pulled && m_wire.TakeArrived(now, byte, at)) {
        if (m_stalled) {
            continue; // the hung radio hears nothing and nothing comes back
        }
        if (m_options.echo) {
            // The echo is queued before OnByte, so it comes ahead of whatever the radio answers to
            // this byte.
            m_wire.Echo(byte, at);
        }
        // Radio answers are stamped with the byte's arrival time, not with the loop's current
        // time.
        m_eventTime = at;
        m_radio.OnByte(byte, at);
    }
}

bool SimServer::Flush(Clock::time_point now) {
    const auto bytes = m_wire.TakeDeliverable(now);
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(m_pty.Master(), bytes.data() + done, bytes.size() - done);
        if (n > 0) {
            done += static_cast<std::size_t>(n);
        } else if (n < 0 && errno == EINTR) {
            continue;
        } else if (n < 0 && errno == EAGAIN) {
            // The master's buffer is full, so the rest waits for a later pass, when POLLOUT fires.
            break;
        } else {
            // Outside a session, a failed write ends nothing.
            return !m_inSession; // nobody at the other end any more
        }
    }
    m_outputBlocked = done < bytes.size();
    // Tells the wire how many of these bytes were written.
    m_wire.Undeliverable(bytes, done);
    return true;
}

void SimServer::EndSession(const char* why) {
    if (!m_inSession) {
        return;
    }
    Note(why);
    SaveImage();
    m_inSession = false;
    m_wire.Clear();
    m_kli.Reset();
    m_radio.Reset();
    m_outputBlocked = false;
    m_stalled = false;
    std::string error;
    // Holding the device end again keeps the master from reporting hang-ups while the next client
    // is awaited; with --once the loop ends anyway.
    if (!m_options.once && !m_pty.Hold(error)) {
        std::cerr << "pl46-radiosim: " << error << "\n";
    }
}

void SimServer::SaveImage() {
    std::string error;
    if (!m_options.outputFile.empty() && !m_image.Save(m_options.outputFile, error)) {
        std::cerr << "pl46-radiosim: " << error << "\n";
    }
}

void SimServer::Transmit(const std::vector<std::uint8_t>& bytes) {
    m_wire.FromRadio(bytes, m_eventTime);
}

void SimServer::PullCable() {
    // What is already on the wire (the echo of the last byte) still arrives.
    m_pulled = true;
    // Counted from the event that caused the pull: 50 ms after it, the run loop exits.
    m_pullAt = m_eventTime + kPullGrace;
}

void SimServer::Stall() {
    // What is already on its way to the computer still arrives.
    m_stalled = true;
}

void SimServer::DownloadComplete() {
    SaveImage();
}

void SimServer::Note(const std::string& text) {
    if (m_options.verbose) {
        std::cerr << "pl46-radiosim: " << text << "\n";
    }
}
