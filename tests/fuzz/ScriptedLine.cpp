/*
 * ScriptedLine only forwards to its Wire, which holds every piece of state. Write echoes the bytes
 * into waiting, then lets the radio append its answers, unless the radio is gone. Read fires each
 * fault whose atRead has been reached, then Deliver copies from waiting[head], or fills with the
 * impostor byte, and corrupt faults flip a bit of what was delivered. Drop moves head on and
 * empties waiting once all of it is read.
 */
#include "ScriptedLine.h"

#include <algorithm>

ScriptedLine::ScriptedLine(HonestRadio& radio, std::vector<Fault> faults)
    : m_wire(radio, std::move(faults)) {}

bool ScriptedLine::Open(const std::string&) {
    m_wire.open = !m_wire.unplugged;
    return m_wire.open;
}

long ScriptedLine::Write(const std::uint8_t* data, std::size_t count) {
    return m_wire.Write(data, count);
}

long ScriptedLine::Read(std::uint8_t* data, std::size_t count) {
    return m_wire.Read(data, count);
}

long ScriptedLine::Wire::Write(const std::uint8_t* data, std::size_t count) {
    if (!Works()) {
        return -1;
    }
    if (!gone) {
        // The echo goes in before the radio's answer, so a reader meets its own bytes first.
        waiting.insert(waiting.end(), data, data + count); // the cable's echo
        radio.Hear(data, count, waiting);
    }
    return static_cast<long>(count);
}

long ScriptedLine::Wire::Read(std::uint8_t* data, std::size_t count) {
    if (!Works()) {
        return -1;
    }
    // Every read is counted, even one a silence fault leaves empty.
    const std::size_t read = reads++;
    const std::size_t firstDue = nextFault;
    std::size_t limit = count;
    bool silent = false;
    // A fault whose read has passed still fires here; several can fire at one read.
    for (; nextFault < faults.size() && faults[nextFault].atRead <= read; ++nextFault) {
        const Fault& fault = faults[nextFault];
        switch (fault.kind) {
        case kSilence:
            silent = true;
            break;
        case kLose:
            Drop(fault.arg);
            forged = true;
            break;
        case kImpostor:
            gone = true;
            impostor = fault.arg;
            break;
        case kStray:
            // A slot already read is reused, which avoids shifting the whole buffer.
            if (head > 0) {
                waiting[--head] = fault.arg;
            } else {
                waiting.insert(waiting.begin(), fault.arg);
            }
            forged = true;
            break;
        case kPulled:
            gone = true;
            impostor = -1;
            Drop(waiting.size());
            break;
        case kUnplugged:
            unplugged = true;
            // Faults after this one stay pending; Works makes every later call fail.
            return -1;
        case kSlow:
            limit = std::min<std::size_t>(limit, fault.arg);
            break;
        case kCorrupt: // once the bytes are read, below
        default:
            break;
        }
    }
    if (silent) {
        return 0;
    }
    const long got = Deliver(data, limit);
    for (std::size_t k = firstDue; k < nextFault && got > 0; ++k) {
        if (faults[k].kind == kCorrupt) {
            const std::uint8_t arg = faults[k].arg;
            // Example: arg 0x13 with got 2 flips bit 3 (mask 0x08) of byte 2 % 2 = 0.
            data[(arg >> 3) % static_cast<std::size_t>(got)] ^=
                static_cast<std::uint8_t>(1U << (arg & 7));
            forged = true;
        }
    }
    return got;
}

long ScriptedLine::Wire::Deliver(std::uint8_t* data, std::size_t count) {
    if (impostor >= 0) {
        std::fill_n(data, count, static_cast<std::uint8_t>(impostor));
        forged = true;
        return static_cast<long>(count);
    }
    const std::size_t waits = waiting.size() - head;
    // Fewer bytes than asked is what the reader takes for a time-out.
    const std::size_t n = count < waits ? count : waits;
    std::copy_n(waiting.data() + head, n, data);
    Drop(n);
    return static_cast<long>(n);
}

void ScriptedLine::Wire::Drop(std::size_t count) {
    const std::size_t waits = waiting.size() - head;
    // Example: 10 waiting from head 4; Drop(3) sets head to 7, Drop(6) clears all.
    if (count < waits) {
        head += count;
    } else {
        waiting.clear();
        head = 0;
    }
}
