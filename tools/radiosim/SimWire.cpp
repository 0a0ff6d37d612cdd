/*
 * Times the serial line between the pty and the simulated radio with two queues of stamped bytes.
 * The server reads the computer's bytes with FromComputer, takes each due byte with TakeArrived,
 * echoes it, and queues the radio's replies with FromRadio. It sleeps until NextArrival or
 * NextDelivery, then hands TakeDeliverable's bytes to the pty, pushing refused ones back with
 * Undeliverable.
 */
#include "SimWire.h"

#include <algorithm>

SimWire::SimWire(int baud, int chunk) : m_chunk(static_cast<std::size_t>(std::max(chunk, 1))) {
    if (baud > 0) {
        // Ten bit times per byte: at 9600 baud, about 1.04 ms. With baud 0 it stays zero, so every
        // byte is due at once.
        m_byteTime = std::chrono::duration_cast<Clock::duration>(std::chrono::seconds(10)) / baud;
    }
}

void SimWire::FromComputer(const std::vector<std::uint8_t>& bytes, Clock::time_point now) {
    for (std::uint8_t b : bytes) {
        // A byte starts when it was read or when the line frees up, whichever is later, so a burst
        // queues back to back.
        m_lastToRadio = std::max(now, m_lastToRadio) + m_byteTime;
        m_toRadio.push_back({b, m_lastToRadio});
    }
}

std::optional<SimWire::Clock::time_point> SimWire::NextArrival() const {
    if (m_toRadio.empty()) {
        return std::nullopt;
    }
    return m_toRadio.front().at;
}

bool SimWire::TakeArrived(Clock::time_point now, std::uint8_t& byte, Clock::time_point& at) {
    if (m_toRadio.empty() || m_toRadio.front().at > now) {
        return false;
    }
    byte = m_toRadio.front().byte;
    at = m_toRadio.front().at;
    m_toRadio.pop_front();
    return true;
}

void SimWire::Echo(std::uint8_t byte, Clock::time_point at) {
    m_toComputer.push_back({byte, at});
}

void SimWire::FromRadio(const std::vector<std::uint8_t>& bytes, Clock::time_point from) {
    for (std::uint8_t b : bytes) {
        m_lastFromRadio = std::max(from, m_lastFromRadio) + m_byteTime;
        m_toComputer.push_back({b, m_lastFromRadio});
    }
}

std::optional<SimWire::Clock::time_point> SimWire::NextDelivery() const {
    if (m_toComputer.empty()) {
        return std::nullopt;
    }
    // With fewer bytes queued than a chunk, this is the last byte's time.
    return m_toComputer[std::min(m_chunk, m_toComputer.size()) - 1].at;
}

std::vector<std::uint8_t> SimWire::TakeDeliverable(Clock::time_point now) {
    std::size_t due = 0;
    while (due < m_toComputer.size() && m_toComputer[due].at <= now) {
        ++due;
    }
    std::vector<std::uint8_t> out;
    // With chunk 4 and 6 queued, 3 due returns nothing, while 5 due returns all 5.
    if (due < m_chunk && due < m_toComputer.size()) {
        return out; // the chunk is not complete yet
    }
    for (std::size_t i = 0; i < due; ++i) {
        out.push_back(m_toComputer.front().byte);
        m_toComputer.pop_front();
    }
    return out;
}

void SimWire::Undeliverable(const std::vector<std::uint8_t>& bytes, std::size_t from) {
    for (std::size_t i = bytes.size(); i > from; --i) {
        // Walking backwards keeps the bytes in their order, and a zero time makes them due at
        // once.
        m_toComputer.push_front({bytes[i - 1], Clock::time_point{}});
    }
}

void SimWire::Clear() {
    m_toRadio.clear();
    m_toComputer.clear();
}
