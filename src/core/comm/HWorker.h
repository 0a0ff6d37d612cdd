#pragma once

#include "log/HLogClient.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

// A worker thread that runs the jobs handed to it one after another, in the
// order they came. HEventWorker gives it typed events; whoever owns a worker
// ends it with Dispose.
//
// A worker thread is never killed: one that does not end within the stop
// time-out may be holding the log's lock or using the object, so it is left
// to finish, and Dispose hands the object to HThreadKeeper, which destroys
// it once the thread is gone.
class HWorker : public HLogClient {
  public:
    static constexpr std::chrono::milliseconds kStopTimeout{10000};

    HWorker() = default;
    ~HWorker() override;

    HWorker(const HWorker&) = delete;
    HWorker& operator=(const HWorker&) = delete;

    // Ends the thread and destroys the worker, at once when the thread ends
    // in time, else once it has ended.
    static void Dispose(std::unique_ptr<HWorker> worker);

    // False when the thread runs already.
    bool Start();
    // Asks the thread to end after the job in hand and waits for it up to the
    // stop time-out. From the worker thread itself it only asks.
    void Stop();
    bool IsRunning() const { return m_thread.joinable(); }
    std::thread::id ThreadId() const { return m_threadId.load(); }
    // Blocks until the thread has ended and been joined.
    void WaitForEnd();

    // Tests shorten the wait for a stuck thread; the program keeps kStopTimeout.
    void SetStopTimeout(std::chrono::milliseconds timeout) { m_stopTimeout = timeout; }

  protected:
    // One piece of work for the thread; it belongs to the worker once queued
    // and is destroyed on the thread after it ran.
    struct Job {
        virtual ~Job() = default;
        virtual void Run() = 0;
    };

    // Queues a job after those queued before it; false (and the job
    // destroyed) when no thread runs.
    bool Queue(std::unique_ptr<Job> job);

  private:
    void ThreadMain();
    // Waits for the next job; nullptr is the request to end.
    std::unique_ptr<Job> NextJob();
    // Queues the request to end: jobs queued before it still run.
    void RequestEnd();
    void ForgetThread();
    bool OnWorkerThread() const;

    std::thread m_thread;
    std::atomic<std::thread::id> m_threadId{};
    std::chrono::milliseconds m_stopTimeout = kStopTimeout;

    std::mutex m_lock; // guards the queue and the flags below
    std::condition_variable m_wake;
    std::condition_variable m_finishedSignal;
    std::deque<std::unique_ptr<Job>> m_queue;
    bool m_finished = false;
    // Set while the object is being destroyed: queued jobs are dropped unrun,
    // for what they would call is gone.
    std::atomic<bool> m_closing{false};
};
