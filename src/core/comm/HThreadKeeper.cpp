#include "comm/HThreadKeeper.h"

#include "comm/HWorker.h"

#include <thread>

HThreadKeeper& HThreadKeeper::Instance() {
    // Never destroyed: a reaper may still run while the process exits.
    static auto* keeper = new HThreadKeeper();
    return *keeper;
}

void HThreadKeeper::Adopt(std::unique_ptr<HWorker> worker) {
    if (!worker) {
        return;
    }
    {
        std::lock_guard guard(m_lock);
        ++m_pending;
    }
    // Waits on the worker's own finished signal; no polling.
    std::thread([this, kept = std::move(worker)]() mutable {
        kept->WaitForEnd();
        kept.reset();
        Released();
    }).detach();
}

void HThreadKeeper::Released() {
    {
        std::lock_guard guard(m_lock);
        --m_pending;
    }
    m_empty.notify_all();
}

std::size_t HThreadKeeper::Pending() const {
    std::lock_guard guard(m_lock);
    return m_pending;
}

bool HThreadKeeper::WaitUntilEmpty(std::chrono::milliseconds timeout) {
    std::unique_lock lock(m_lock);
    return m_empty.wait_for(lock, timeout, [this] { return m_pending == 0; });
}
