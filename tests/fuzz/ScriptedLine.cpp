#include "ScriptedLine.h"

#include <algorithm>

ScriptedLine::ScriptedLine(HonestRadio& radio, std::vector<Fault> faults)
    : m_radio(radio), m_faults(std::move(faults)) {}

bool ScriptedLine::Open(const std::string&) {
    m_open = !m_unplugged;
    return m_open;
}

long ScriptedLine::Write(const std::uint8_t* data, std::size_t count) {
    if (!m_open || m_unplugged) {
        return -1;
    }
    if (!m_gone) {
        m_waiting.insert(m_waiting.end(), data, data + count); // the cable's echo
        m_radio.Hear(data, count, m_waiting);
    }
    return static_cast<long>(count);
}

long ScriptedLine::Read(std::uint8_t* data, std::size_t count) {
    if (!m_open || m_unplugged) {
        return -1;
    }
    const long got = ReadWithFaults(data, count);
    ++m_reads;
    return got;
}

long ScriptedLine::ReadWithFaults(std::uint8_t* data, std::size_t count) {
    std::size_t limit = count;
    bool reads = true;
    std::vector<std::pair<std::size_t, std::uint8_t>> flips;
    for (; m_nextFault < m_faults.size() && m_faults[m_nextFault].atRead <= m_reads;
         ++m_nextFault) {
        const Fault& fault = m_faults[m_nextFault];
        switch (fault.kind) {
        case kSilence:
            reads = false;
            break;
        case kLose:
            Drop(fault.arg);
            m_forged = true;
            break;
        case kCorrupt:
            flips.emplace_back(fault.arg >> 3, static_cast<std::uint8_t>(1U << (fault.arg & 7)));
            break;
        case kImpostor:
            m_gone = true;
            m_impostor = fault.arg;
            break;
        case kStray:
            if (m_head > 0) {
                m_waiting[--m_head] = fault.arg;
            } else {
                m_waiting.insert(m_waiting.begin(), fault.arg);
            }
            m_forged = true;
            break;
        case kPulled:
            m_gone = true;
            m_impostor = -1;
            Drop(m_waiting.size());
            break;
        case kUnplugged:
            m_unplugged = true;
            return -1;
        case kSlow:
            limit = std::min<std::size_t>(limit, fault.arg);
            break;
        default:
            break;
        }
    }
    if (!reads) {
        return 0;
    }
    const long got = Deliver(data, limit);
    for (const auto& [at, bit] : flips) {
        if (got > 0) {
            data[at % static_cast<std::size_t>(got)] ^= bit;
            m_forged = true;
        }
    }
    return got;
}

long ScriptedLine::Deliver(std::uint8_t* data, std::size_t count) {
    if (m_impostor >= 0) {
        std::fill_n(data, count, static_cast<std::uint8_t>(m_impostor));
        m_forged = true;
        return static_cast<long>(count);
    }
    const std::size_t n = std::min(count, m_waiting.size() - m_head);
    std::copy_n(m_waiting.begin() + static_cast<long>(m_head), n, data);
    Drop(n);
    return static_cast<long>(n);
}

void ScriptedLine::Drop(std::size_t count) {
    m_head += std::min(count, m_waiting.size() - m_head);
    if (m_head == m_waiting.size()) {
        m_waiting.clear();
        m_head = 0;
    }
}
