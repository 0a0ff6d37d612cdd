#pragma once

#include "HonestRadio.h"
#include "comm/HSerialLine.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// A serial line to an honest radio that goes wrong where a script says. Each
// fault names the read it happens at (counted from 0 over the whole
// transfer) and what happens; between faults the line is a good cable that
// echoes every byte written and carries the radio's answers. Nothing waits:
// a read returns what is there, which is a time-out when it is too little.
class ScriptedLine final : public HSerialLine {
  public:
    enum Kind : std::uint8_t {
        kSilence,   // this read gets nothing; what waits stays for later reads
        kLose,      // `arg` bytes of what waits are lost
        kCorrupt,   // one bit of what this read gets is flipped
        kImpostor,  // the radio is gone; every byte asked for is `arg`
        kStray,     // a stray byte `arg` arrives before what waits
        kPulled,    // the cable is pulled: nothing goes out or comes back
        kUnplugged, // the device fails every call from now on
        kSlow,      // this read gets at most `arg` bytes
        kKinds
    };
    struct Fault {
        std::size_t atRead = 0;
        Kind kind = kSilence;
        std::uint8_t arg = 0;
    };

    // `faults` in the order of their reads.
    ScriptedLine(HonestRadio& radio, std::vector<Fault> faults);

    bool Open(const std::string& device) override;
    bool IsOpen() const override { return m_wire.open; }
    void Close() override { m_wire.open = false; }
    bool SetQueueSizes(std::size_t, std::size_t) override { return m_wire.open; }
    bool SetTimeouts(const HSerialTimeouts&) override { return m_wire.open; }
    bool Configure(const HLineSettings&) override { return m_wire.open; }
    bool SetDtr(bool) override { return m_wire.Works(); }
    long Write(const std::uint8_t* data, std::size_t count) override;
    long Read(std::uint8_t* data, std::size_t count) override;
    bool ClearErrors() override { return m_wire.Works(); }
    void Purge() override { m_wire.Drop(m_wire.waiting.size()); }
    void ClearEventMask() override {}

    // Whether any byte read was not what the radio and the cable sent.
    bool Forged() const { return m_wire.forged; }

  private:
    // The line's state and work, apart from the polymorphic face above: the
    // sanitizer build checks the dynamic type of `this` at every member
    // access of a class with virtual functions, and a download reads some
    // 13,000 single bytes.
    struct Wire {
        explicit Wire(HonestRadio& r, std::vector<Fault> f) : radio(r), faults(std::move(f)) {}

        bool Works() const { return open && !unplugged; }
        long Write(const std::uint8_t* data, std::size_t count);
        // This read with the faults due at it.
        long Read(std::uint8_t* data, std::size_t count);
        long Deliver(std::uint8_t* data, std::size_t count);
        void Drop(std::size_t count);

        HonestRadio& radio;
        std::vector<Fault> faults;
        std::size_t nextFault = 0;
        std::size_t reads = 0;
        // What has come and not been read yet, in order, from waiting[head]:
        // reads take from the front a byte at a time, which an erase there
        // would make quadratic.
        std::vector<std::uint8_t> waiting;
        std::size_t head = 0;
        bool open = false;
        bool forged = false;
        bool gone = false; // the radio no longer hears or answers
        bool unplugged = false;
        int impostor = -1; // the byte every read returns, or -1
    };

    Wire m_wire;
};
