#include "comm/HWorker.h"

#include "comm/HThreadKeeper.h"
#include "log/HLogPrint.h"

HWorker::~HWorker() {
    if (m_thread.joinable()) {
        // The owner neither stopped the thread nor used Dispose. Waiting is
        // the one safe choice left; the thread runs no more jobs from here on.
        PL46_PRINT(2, "Worker thread still running while its worker is destroyed; waiting "
                      "for it to end.");
        m_closing = true;
        RequestEnd();
        WaitForEnd();
    }
}

void HWorker::Dispose(std::unique_ptr<HWorker> worker) {
    if (!worker) {
        return;
    }
    worker->Stop();
    if (worker->IsRunning()) {
        HThreadKeeper::Instance().Adopt(std::move(worker));
    }
}

bool HWorker::Start() {
    if (m_thread.joinable()) {
        PL46_PRINT(2, "%s", "すでにスレッドが存在します。");
        return false;
    }
    PL46_PRINT(3, "%s", "*****スレッド構築*****");
    {
        std::lock_guard guard(m_lock);
        m_finished = false;
        m_queue.clear();
    }
    m_thread = std::thread([this] { ThreadMain(); });
    return true;
}

void HWorker::Stop() {
    if (!m_thread.joinable()) {
        return;
    }
    RequestEnd();
    if (OnWorkerThread()) {
        return; // it cannot wait for itself; the loop ends after this job
    }
    bool ended = false;
    {
        std::unique_lock lock(m_lock);
        ended = m_finishedSignal.wait_for(lock, m_stopTimeout, [this] { return m_finished; });
    }
    if (!ended) {
        // Killing it could leave the log's lock held or free memory it still
        // uses; it is left to finish instead.
        PL46_PRINT(2, "Worker thread did not end within %lld ms; it is left to finish.",
                   static_cast<long long>(m_stopTimeout.count()));
        return;
    }
    ForgetThread();
}

void HWorker::WaitForEnd() {
    if (!m_thread.joinable()) {
        return;
    }
    if (OnWorkerThread()) {
        m_thread.detach(); // a thread cannot join itself
        return;
    }
    {
        std::unique_lock lock(m_lock);
        m_finishedSignal.wait(lock, [this] { return m_finished; });
    }
    ForgetThread();
}

bool HWorker::OnWorkerThread() const {
    return m_thread.joinable() && m_thread.get_id() == std::this_thread::get_id();
}

void HWorker::ForgetThread() {
    m_thread.join();
    m_threadId = std::thread::id{};
    PL46_PRINT(3, "%s", "*****スレッド破棄*****");
}

bool HWorker::Queue(std::unique_ptr<Job> job) {
    if (!m_thread.joinable()) {
        PL46_PRINT(1, "%s", "存在しないスレッドへイベントを通知しようとしました。");
        return false;
    }
    {
        std::lock_guard guard(m_lock);
        m_queue.push_back(std::move(job));
    }
    m_wake.notify_one();
    return true;
}

void HWorker::RequestEnd() {
    {
        std::lock_guard guard(m_lock);
        m_queue.push_back(nullptr); // after the jobs queued before it
    }
    m_wake.notify_one();
}

std::unique_ptr<HWorker::Job> HWorker::NextJob() {
    std::unique_lock lock(m_lock);
    m_wake.wait(lock, [this] { return !m_queue.empty(); });
    std::unique_ptr<Job> job = std::move(m_queue.front());
    m_queue.pop_front();
    return job;
}

void HWorker::ThreadMain() {
    m_threadId = std::this_thread::get_id();
    PL46_PRINT(3, "%s", "*****スレッド開始*****");
    while (std::unique_ptr<Job> job = NextJob()) {
        if (!m_closing) {
            job->Run();
        }
    }
    PL46_PRINT(3, "%s", "*****スレッド終了*****");
    {
        std::lock_guard guard(m_lock);
        m_finished = true;
    }
    m_finishedSignal.notify_all();
}
