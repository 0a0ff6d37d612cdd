#pragma once

#include "comm/HCloneTiming.h"
#include "comm/HCommObserver.h"
#include "comm/HCommParam.h"
#include "comm/HSerialPort.h"
#include "log/HLogClient.h"

#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <string>

// The radio's clone protocol over the serial line: open and configure the
// line, bring the radio into clone mode, read one block, write one block,
// switch the radio over to taking blocks. Every operation reads its settings
// from the transfer's HCommParam and leaves its error code and block counter
// there; the order of a whole transfer is the caller's. The operations block
// the calling thread: the command line's own, or a worker thread the window
// starts (HTransferWorker), never a window's.
class HPlCommonCommunication : public HLogClient {
  public:
    static constexpr int kBlockCount = 104;
    static constexpr int kBlockSize = 128;
    static constexpr int kFrameSize = 132;
    static constexpr std::uint8_t kAck = 0x06;
    static constexpr std::uint8_t kNak = 0x15;
    static constexpr std::uint8_t kFrameMark = 0x82;
    // Shown while the radio is awaited, at most SwitchOnWait() long.
    static constexpr const char* kStatusSwitchOn =
        "Switch radio OFF, then back ON to start uploading";
    static std::chrono::milliseconds SwitchOnWait();

    HPlCommonCommunication();
    explicit HPlCommonCommunication(std::unique_ptr<HSerialLine> line);
    ~HPlCommonCommunication() override;

    HPlCommonCommunication(const HPlCommonCommunication&) = delete;
    HPlCommonCommunication& operator=(const HPlCommonCommunication&) = delete;

    // Not owned. Null: nobody watches. Setting waits for a call to the old
    // observer in progress, so once it returns the old one is never called.
    void SetObserver(HCommObserver* observer);
    void SetTiming(const HCloneTiming& timing) { m_timing = timing; }
    const HCloneTiming& Timing() const { return m_timing; }

    HSerialPort& Port() { return m_port; }
    const HSerialPort& Port() const { return m_port; }

    virtual bool OpenPort(HCommParam& param);
    virtual bool SetCloneMode(HCommParam& param);
    virtual void SetInterfaceParams(HCommParam& param);
    virtual void ApplyLineSettings(HCommParam& param);
    // The record's block counter names the block; `block` is not used.
    virtual bool ReadSpecifiedBlock(HCommParam& param, int block);
    virtual bool WriteSpecifiedBlock(HCommParam& param, int block);
    virtual bool ChangeCloneMode(HCommParam& param);

    // Stops the transfer at the next block or wait for Check. Only stores a
    // flag, so a signal handler may call it.
    void RequestCancel() noexcept { m_cancel.store(true); }
    bool CancelRequested() const noexcept { return m_cancel.load(); }

    // The 8-bit sum over a frame's first 131 bytes.
    static std::uint8_t FrameSum(const std::uint8_t* frame);

  protected:
    // Calls `tell` with the observer, when there is one, while no one may
    // change it.
    template <typename Tell> void TellObserver(Tell tell) {
        std::lock_guard guard(m_observerLock);
        if (m_observer != nullptr) {
            tell(*m_observer);
        }
    }
    void ShowStatusText(const std::string& text);
    void ShowProgressRange(int low, int high);
    void ShowProgressPos(int position);

  private:
    enum class Probe { InCloneMode, Silent, Failed };
    Probe ProbeCloneMode(HCommParam& param);
    bool AwaitCheck(HCommParam& param);
    bool ReceiveFrame(HCommParam& param, std::uint8_t* frame);
    bool SendAnswer(bool stored);
    void LogLineSettings(const HLineSettings& settings);

    HSerialPort m_port;
    std::mutex m_observerLock;
    HCommObserver* m_observer = nullptr; // guarded by m_observerLock
    HCloneTiming m_timing;
    std::atomic<bool> m_cancel{false};
};
