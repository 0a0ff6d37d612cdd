#pragma once

#include "comm/HSerialLine.h"

#include <algorithm>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// A serial line in memory. The test keeps the shared state and looks into it
// after the port has taken the line: what was written, which settings and
// modem lines were applied, what the port read. The cable's echo, lost
// bytes, failures after N bytes and answers are set up on the state.
class FakeSerialLine final : public HSerialLine {
  public:
    struct State {
        bool open = false;
        std::string device;
        int opens = 0;
        bool failOpen = false;
        bool failTimeouts = false;
        bool failConfigure = false;
        bool failClearErrors = false;
        bool failRead = false;
        HSerialTimeouts timeouts;
        bool timeoutsSet = false;
        std::vector<HLineSettings> configured;
        std::vector<bool> dtrChanges;
        int purges = 0;

        std::vector<std::uint8_t> written;  // everything the port put on the line
        std::deque<std::uint8_t> incoming;  // what the next reads return
        bool echo = true;                   // the cable returns what is written
        bool echoHeaders = true;            // false: not the USB interface's packets
        std::size_t echoBytesToDrop = 0;    // echo bytes lost on the way back
        long writeBudget = -1;              // bytes accepted before writes fail; -1 no limit
        std::vector<std::size_t> readSizes; // count asked by each read
        // Called with each accepted write, after the echo; may queue answers.
        std::function<void(State&, const std::vector<std::uint8_t>&)> respond;

        void Queue(std::initializer_list<std::uint8_t> bytes) {
            incoming.insert(incoming.end(), bytes.begin(), bytes.end());
        }
    };

    explicit FakeSerialLine(std::shared_ptr<State> state) : m_state(std::move(state)) {}

    bool Open(const std::string& device) override {
        m_state->device = device;
        ++m_state->opens;
        m_state->open = !m_state->failOpen;
        return m_state->open;
    }
    bool IsOpen() const override { return m_state->open; }
    void Close() override { m_state->open = false; }

    bool SetQueueSizes(std::size_t, std::size_t) override { return true; }
    bool SetTimeouts(const HSerialTimeouts& timeouts) override {
        m_state->timeouts = timeouts;
        m_state->timeoutsSet = true;
        return !m_state->failTimeouts;
    }
    bool Configure(const HLineSettings& settings) override {
        m_state->configured.push_back(settings);
        return !m_state->failConfigure;
    }
    bool SetDtr(bool raised) override {
        m_state->dtrChanges.push_back(raised);
        return true;
    }

    long Write(const std::uint8_t* data, std::size_t count) override {
        auto& s = *m_state;
        if (!s.open) {
            return -1;
        }
        std::size_t accepted = count;
        if (s.writeBudget >= 0) {
            accepted = std::min(count, static_cast<std::size_t>(s.writeBudget));
            s.writeBudget -= static_cast<long>(accepted);
        }
        const std::vector<std::uint8_t> chunk(data, data + accepted);
        s.written.insert(s.written.end(), chunk.begin(), chunk.end());
        if (s.echo && (s.echoHeaders || !IsInterfacePacket(chunk))) {
            for (std::uint8_t b : chunk) {
                if (s.echoBytesToDrop > 0) {
                    --s.echoBytesToDrop;
                } else {
                    s.incoming.push_back(b);
                }
            }
        }
        if (s.respond && accepted > 0) {
            s.respond(s, chunk);
        }
        if (accepted < count) {
            return accepted == 0 ? -1 : static_cast<long>(accepted);
        }
        return static_cast<long>(count);
    }

    long Read(std::uint8_t* data, std::size_t count) override {
        auto& s = *m_state;
        s.readSizes.push_back(count);
        if (!s.open || s.failRead) {
            return -1;
        }
        const std::size_t n = std::min(count, s.incoming.size());
        std::copy_n(s.incoming.begin(), n, data);
        s.incoming.erase(s.incoming.begin(), s.incoming.begin() + static_cast<long>(n));
        return static_cast<long>(n);
    }

    bool ClearErrors() override { return m_state->open && !m_state->failClearErrors; }
    void Purge() override {
        ++m_state->purges;
        m_state->incoming.clear();
    }
    void ClearEventMask() override {}

  private:
    static bool IsInterfacePacket(const std::vector<std::uint8_t>& chunk) {
        return chunk.size() == 8 &&
               ((chunk[0] == 0x50 && chunk[1] == 0xAF) || (chunk[0] == 0x51 && chunk[1] == 0xAE));
    }

    std::shared_ptr<State> m_state;
};
