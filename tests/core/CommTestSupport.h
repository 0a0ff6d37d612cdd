/*
 * Shared helpers for the communication tests. RadioFrame builds one frame in the radio's layout,
 * with optional faults. RecordingObserver stores every observer callback under one mutex and lets
 * a test block until TransferFinished has been called. ShortPauses shortens only the test-facing
 * pauses of HCloneTiming.
 */
#pragma once

#include "comm/HCommObserver.h"
#include "comm/HPlCommonCommunication.h"

#include <algorithm>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// Frames as the radio sends them.
inline std::vector<std::uint8_t> RadioFrame(int n, const std::uint8_t* data, int numberShown = -1,
                                            int sumError = 0) {
    // Layout: 0x20, 0x82, the block number, the block's data, then one sum byte computed over the
    // frame by FrameSum.
    std::vector<std::uint8_t> frame(HPlCommonCommunication::kFrameSize);
    frame[0] = 0x20;
    frame[1] = 0x82;
    // A non-negative numberShown puts a different number in the frame than the block it carries.
    frame[2] = static_cast<std::uint8_t>(numberShown < 0 ? n : numberShown);
    std::copy_n(data, HPlCommonCommunication::kBlockSize, frame.begin() + 3);
    // sumError is added to the correct sum to produce a bad checksum; 0 keeps the frame valid.
    frame.back() =
        static_cast<std::uint8_t>(HPlCommonCommunication::FrameSum(frame.data()) + sumError);
    return frame;
}

// Remembers what a transfer showed.
class RecordingObserver final : public HCommObserver {
  public:
    void StatusText(const std::string& text) override {
        std::lock_guard guard(m_lock);
        texts.push_back(text);
    }
    void ProgressRange(int low, int high) override {
        std::lock_guard guard(m_lock);
        ranges.emplace_back(low, high);
    }
    void ProgressPos(int position) override {
        std::lock_guard guard(m_lock);
        positions.push_back(position);
    }
    void BackupKept(const std::string& path) override {
        std::lock_guard guard(m_lock);
        keptBackup = path;
        // The count of progress positions at that moment lets a test check whether the backup was
        // kept before or after progress steps.
        positionsWhenKept = positions.size();
    }
    void TransferFinished(const HCommParam& param, bool errorIcon) override {
        std::lock_guard guard(m_lock);
        finished.push_back({TransferOutcomeText(param.outcome), errorIcon});
        backupPath = param.backupPath;
        // Records the calling thread so that tests can check which thread reported the end.
        finishedOn = std::this_thread::get_id();
        m_done.notify_all();
    }
    bool AwaitFinished(std::chrono::milliseconds timeout) {
        std::unique_lock lock(m_lock);
        // The predicate covers spurious wakeups, and returns true at once if a result was already
        // recorded; it is false after a timeout with nothing finished.
        return m_done.wait_for(lock, timeout, [this] { return !finished.empty(); });
    }

    std::vector<std::string> texts;
    std::vector<std::pair<int, int>> ranges;
    std::vector<int> positions;
    std::vector<std::pair<std::string, bool>> finished; // text, error icon
    std::string backupPath;
    std::string keptBackup;            // as told when it was kept
    std::size_t positionsWhenKept = 0; // progress steps shown by then
    std::thread::id finishedOn;

  private:
    std::mutex m_lock;
    std::condition_variable m_done;
};

// Test-only pauses: the protocol's own stay as they are.
inline HCloneTiming ShortPauses() {
    HCloneTiming timing;
    // Only these two pauses change; all other timing fields keep their defaults.
    timing.sendPause = std::chrono::milliseconds(20);
    timing.answerPause = std::chrono::milliseconds(1);
    return timing;
}
