#pragma once

#include "comm/HEventData.h"
#include "comm/HIniReadError.h"
#include "comm/HThreadMessage.h"
#include "log/HLogClient.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

// The working part of the program's own dialogs: a worker thread with its own
// message queue that takes work as event records, and the settings file. The
// window that shows the dialog is the GUI's; it owns this object, hands it
// records (HandleDlgEvent on its own thread, PTMessage1 for the worker) and
// ends it with Dispose.
//
// A worker thread is never killed: one that does not end within the stop
// time-out may be holding the log's lock or using the object, so it is left
// to finish, and Dispose hands the object to HThreadKeeper, which destroys
// it once the thread is gone.
class HDlgBase : public HLogClient {
  public:
    static constexpr std::chrono::milliseconds kStopTimeout{10000};

    HDlgBase();
    ~HDlgBase() override;

    HDlgBase(const HDlgBase&) = delete;
    HDlgBase& operator=(const HDlgBase&) = delete;

    // Ends the worker thread and destroys the dialog, at once when the
    // thread ends in time, else once it has ended.
    static void Dispose(std::unique_ptr<HDlgBase> dialog);

    // The dialog's window is ready: event table filled.
    void InitDialog();
    // A record delivered on the caller's thread (WM_DLG_EVENT); the caller
    // waits until it is handled. The record is destroyed afterwards.
    int HandleDlgEvent(std::unique_ptr<HEventData> record);

    int StartThread();
    int StopThread();
    int PTMessage1(std::unique_ptr<HEventData> record);
    int PTMessage2(unsigned message, std::intptr_t lParam);
    int PTMessage3(unsigned message, std::uintptr_t wParam, std::intptr_t lParam);

    bool IsThreadRunning() const { return m_thread.joinable(); }
    std::thread::id WorkerThreadId() const { return m_threadId.load(); }
    // Blocks until the worker thread has ended and been joined.
    void WaitForThreadEnd();

    int GetStatus() const { return m_status; }
    void SetStatus(int status) { m_status = status; }

    int ReadIniInt(const std::string& section, const std::string& key, int lower, int upper);
    std::string ReadIniString(const std::string& section, const std::string& key);
    const std::filesystem::path& IniPath() const { return m_iniPath; }
    const HIniReadError& ReadErrors() const { return m_readErrors; }

    // Tests shorten the wait for a stuck thread; the program keeps kStopTimeout.
    void SetStopTimeout(std::chrono::milliseconds timeout) { m_stopTimeout = timeout; }

  protected:
    virtual int OnEvent(HEventData& record);
    virtual void InitEventTable();
    virtual int GetThreadTimerInterval();
    virtual void OnThreadQuit();
    virtual int OnThreadTimer();
    // Non-zero when the message was handled.
    virtual int OnThreadMessage(const HThreadMessage& message);
    // Sets the settings file path: PL46Win.ini in the program's settings folder.
    virtual int BuildIniPath();

    void SetIniPath(std::filesystem::path path) { m_iniPath = std::move(path); }

  private:
    void ThreadMain();
    int Post(HThreadMessage message, const char* poster);
    HThreadMessage NextMessage(std::chrono::milliseconds interval,
                               std::chrono::steady_clock::time_point& nextTick);
    bool ReadIniText(const std::string& section, const std::string& key, std::string& text);
    void ForgetThread();
    bool OnWorkerThread() const;

    int m_status = 0;
    std::thread m_thread;
    std::atomic<std::thread::id> m_threadId{};
    std::filesystem::path m_iniPath;
    HIniReadError m_readErrors;
    unsigned m_timerId = 0;
    std::chrono::milliseconds m_stopTimeout = kStopTimeout;

    std::mutex m_lock; // guards the queue and the finished flag
    std::condition_variable m_wake;
    std::condition_variable m_finishedSignal;
    std::deque<HThreadMessage> m_queue;
    bool m_finished = false;
    // Set while the object is being destroyed: the loop calls no more virtuals.
    std::atomic<bool> m_closing{false};
};
