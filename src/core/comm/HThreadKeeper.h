#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <memory>
#include <mutex>

class HWorker;

// Keeps workers whose thread would not stop until the thread has ended,
// then destroys them. The thread may still be using its worker, so neither
// may go before the other.
class HThreadKeeper {
  public:
    static HThreadKeeper& Instance();

    HThreadKeeper(const HThreadKeeper&) = delete;
    HThreadKeeper& operator=(const HThreadKeeper&) = delete;

    void Adopt(std::unique_ptr<HWorker> worker);
    std::size_t Pending() const;
    // True when every adopted worker is gone within the time-out.
    bool WaitUntilEmpty(std::chrono::milliseconds timeout);

  private:
    HThreadKeeper() = default;
    ~HThreadKeeper() = default;
    void Released();

    mutable std::mutex m_lock;
    std::condition_variable m_empty;
    std::size_t m_pending = 0;
};
