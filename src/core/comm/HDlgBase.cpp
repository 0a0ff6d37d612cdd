/*
 * Runs a dialog's worker thread. Post appends messages to a deque under m_lock and wakes the
 * thread; NextMessage takes them out or makes a timer tick; ThreadMain hands each message to the
 * virtual hooks until TM_QUIT, then sets m_finished and signals. StopThread posts TM_QUIT and
 * waits up to m_stopTimeout for that signal before joining, while the destructor and
 * WaitForThreadEnd wait without limit. The thread captures this, so the object must outlive it,
 * hence the waits and Dispose's hand-over to HThreadKeeper. The settings helpers read PL46Win.ini
 * and record each failed key in m_readErrors.
 */
#include "comm/HDlgBase.h"

#include "comm/HThreadKeeper.h"
#include "ini/HIniFile.h"
#include "log/HLogPrint.h"
#include "platform/HProgramPlaces.h"

#include <algorithm>
#include <cerrno>
#include <system_error>

namespace {

using Clock = std::chrono::steady_clock;
constexpr const char* kSettingsFileName = "PL46Win.ini";
constexpr std::size_t kMaxIniText = 512;

// The settings file: PL46Win.ini in the program's settings folder (the
// current directory for a program run from its build folder).
std::filesystem::path SettingsFilePath() {
    // With an error_code, a failing current_path yields an empty path instead of throwing, and the
    // result is then the bare file name.
    std::error_code error;
    std::filesystem::path directory = HProgramPlaces::ForRunningProgram().SettingsFolder();
    if (directory.empty()) {
        directory = std::filesystem::current_path(error);
    }
    return directory / kSettingsFileName; // "/" adds a separator only where one is missing
}

} // namespace

HDlgBase::HDlgBase() : m_iniPath(SettingsFilePath()) {
    PL46_FUNC_IN();
    PL46_FUNC_OUT();
}

HDlgBase::~HDlgBase() {
    PL46_FUNC_IN();
    if (m_thread.joinable()) {
        // The owner neither stopped the thread nor used Dispose. Waiting is
        // the one safe choice left; the loop calls no virtuals from here on.
        PL46_PRINT(2, "Worker thread still running while its dialog is destroyed; waiting "
                      "for it to end.");
        m_closing = true;
        // Post still works because the thread is joinable; with m_closing set, the loop skips
        // every message up to this TM_QUIT.
        Post({TM_QUIT, 0, 0, nullptr, Clock::now()}, "~HDlgBase");
        WaitForThreadEnd();
    }
    PL46_FUNC_OUT();
}

void HDlgBase::Dispose(std::unique_ptr<HDlgBase> dialog) {
    if (!dialog) {
        return;
    }
    // On the worker thread, StopThread only queues TM_QUIT, so the thread still runs and the
    // dialog goes to the keeper. When the thread was joined in time, the unique_ptr destroys the
    // dialog on return and its destructor finds nothing to wait for.
    dialog->StopThread();
    if (dialog->IsThreadRunning()) {
        HThreadKeeper::Instance().Adopt(std::move(dialog));
    }
}

void HDlgBase::InitDialog() {
    PL46_FUNC_IN();
    InitEventTable();
    PL46_FUNC_OUT();
}

// Runs OnEvent on the calling thread, not the worker, and returns 0 whatever OnEvent returned; a
// null record is ignored.
int HDlgBase::HandleDlgEvent(std::unique_ptr<HEventData> record) {
    PL46_PRINT(5, "%s", "ベースクラスイベント受信");
    if (record) {
        OnEvent(*record);
        record.reset();
    }
    PL46_PRINT(5, "%s", "ベースクラスにて、イベント通知用データクラス破棄");
    return 0;
}

int HDlgBase::StartThread() {
    PL46_FUNC_IN();
    // A running thread is kept as it is, and the caller gets 1.
    if (m_thread.joinable()) {
        PL46_PRINT(2, "%s", "すでにスレッドが存在します。");
        PL46_FUNC_OUT();
        return 1;
    }
    PL46_PRINT(3, "%s", "*****スレッド構築*****");
    {
        std::lock_guard guard(m_lock);
        // Messages left behind a previous TM_QUIT are dropped, and the flag is reset so that a
        // later stop waits for this run's end, not the last one's.
        m_finished = false;
        m_queue.clear();
    }
    m_thread = std::thread([this] { ThreadMain(); });
    PL46_FUNC_OUT();
    return 0;
}

int HDlgBase::StopThread() {
    PL46_FUNC_IN();
    // TM_QUIT is queued and 0 returned while the thread stays joinable; the loop ends once the
    // current handler returns.
    if (OnWorkerThread()) {
        PTMessage2(TM_QUIT, 0); // it cannot wait for itself; the loop ends after this handler
    } else if (m_thread.joinable()) {
        PTMessage2(TM_QUIT, 0);
        bool ended = false;
        {
            std::unique_lock lock(m_lock);
            ended = m_finishedSignal.wait_for(lock, m_stopTimeout, [this] { return m_finished; });
        }
        if (!ended) {
            // Killing it could leave the log's lock held or free memory it
            // still uses; it is left to finish instead.
            PL46_PRINT(2, "Worker thread did not end within %lld ms; it is left to finish.",
                       static_cast<long long>(m_stopTimeout.count()));
            PL46_FUNC_OUT();
            // 0 is returned even here; callers tell the cases apart by IsThreadRunning, as Dispose
            // does.
            return 0;
        }
        // The join returns promptly, since setting m_finished is ThreadMain's last step.
        ForgetThread();
    }
    PL46_FUNC_OUT();
    return 0;
}

void HDlgBase::WaitForThreadEnd() {
    if (!m_thread.joinable()) {
        return;
    }
    // After the detach, IsThreadRunning reports false although this thread is still inside its
    // handler.
    if (OnWorkerThread()) {
        m_thread.detach(); // a thread cannot join itself
        return;
    }
    {
        std::unique_lock lock(m_lock);
        // Unlike StopThread, this waits without a time limit.
        m_finishedSignal.wait(lock, [this] { return m_finished; });
    }
    ForgetThread();
}

bool HDlgBase::OnWorkerThread() const {
    return m_thread.joinable() && m_thread.get_id() == std::this_thread::get_id();
}

void HDlgBase::ForgetThread() {
    m_thread.join();
    // Cleared so that WorkerThreadId no longer names a thread that has ended.
    m_threadId = std::thread::id{};
    PL46_PRINT(3, "%s", "*****スレッド破棄*****");
}

int HDlgBase::Post(HThreadMessage message, const char* poster) {
    // A message to a thread that was never started, or was joined or detached, is refused with 1.
    if (!m_thread.joinable()) {
        PL46_PRINT(1, "%s",
                   message.record ? "存在しないスレッドへイベントを通知しようとしました。"
                                  : "存在しないスレッドへメッセージを通知しようとしました。");
        return 1; // the record, if any, dies with the message
    }
    PL46_PRINT(4, "[%s]%03d", poster, static_cast<int>(message.message));
    {
        std::lock_guard guard(m_lock);
        m_queue.push_back(std::move(message));
    }
    // Only the worker waits on m_wake, so one notify is enough; it is sent after the lock is
    // released.
    m_wake.notify_one();
    return 0;
}

int HDlgBase::PTMessage1(std::unique_ptr<HEventData> record) {
    PL46_FUNC_IN();
    // The record's ownership moves into the queued message; both parameters are zero.
    const int result = Post({TM_EVENT, 0, 0, std::move(record), Clock::now()}, "PTMessage1");
    PL46_FUNC_OUT();
    return result;
}

int HDlgBase::PTMessage2(unsigned message, std::intptr_t lParam) {
    PL46_FUNC_IN();
    const int result = Post({message, 0, lParam, nullptr, Clock::now()}, "PTMessage2");
    PL46_FUNC_OUT();
    return result;
}

int HDlgBase::PTMessage3(unsigned message, std::uintptr_t wParam, std::intptr_t lParam) {
    PL46_FUNC_IN();
    const int result = Post({message, wParam, lParam, nullptr, Clock::now()}, "PTMessage3");
    PL46_FUNC_OUT();
    return result;
}

HThreadMessage HDlgBase::NextMessage(std::chrono::milliseconds interval,
                                     Clock::time_point& nextTick) {
    std::unique_lock lock(m_lock);
    const auto ready = [this] { return !m_queue.empty(); };
    // With a timer, the wait ends at nextTick. Queued messages always come before a tick, and a
    // tick is made here rather than queued.
    if (interval.count() > 0) {
        if (!m_wake.wait_until(lock, nextTick, ready)) {
            const auto now = Clock::now();
            // Ticks missed while busy are not made up one by one.
            nextTick = std::max(nextTick + interval, now + interval / 2);
            return {TM_TIMER, m_timerId, 0, nullptr, now};
        }
    } else {
        // Without a timer, the thread sleeps until a message arrives.
        m_wake.wait(lock, ready);
    }
    HThreadMessage message = std::move(m_queue.front());
    m_queue.pop_front();
    return message;
}

void HDlgBase::ThreadMain() {
    // Stored atomically so that other threads can read it through WorkerThreadId.
    m_threadId = std::this_thread::get_id();
    PL46_PRINT(3, "%s", "*****スレッド開始*****");
    // The virtual interval is asked for once, on the worker thread; a negative value means no
    // timer and is logged with EINVAL.
    auto interval = std::chrono::milliseconds(GetThreadTimerInterval());
    if (interval.count() < 0) {
        PL46_PRINT(1, "スレッドタイマーの設定に失敗[Err%d]", static_cast<int>(EINVAL));
        interval = std::chrono::milliseconds(0);
    } else if (interval.count() > 0) {
        PL46_PRINT(5, "%s", "スレッドタイマ生成");
        // A non-zero id marks the timer as running and is passed as wParam of each TM_TIMER.
        m_timerId = 1;
    }
    auto nextTick = Clock::now() + interval;
    for (bool running = true; running;) {
        HThreadMessage message = NextMessage(interval, nextTick);
        PL46_PRINT(message.message == TM_TIMER ? 6 : 4, "[スレッド]メッセージ受信[MSG:%d]",
                   static_cast<int>(message.message));
        // While closing, messages are only drained: their records die unhandled with them.
        if (m_closing) {
            running = message.message != TM_QUIT;
            continue;
        }
        switch (message.message) {
        case TM_TIMER:
            OnThreadTimer();
            break;
        case TM_EVENT:
            if (message.record) {
                OnEvent(*message.record);
                message.record.reset();
            }
            break;
        case TM_QUIT:
            OnThreadQuit();
            running = false;
            break;
        default:
            // Any other message goes to OnThreadMessage; a zero result, which the base hook always
            // gives, is logged as unhandled.
            if (OnThreadMessage(message) == 0) {
                PL46_PRINT(2, "[スレッド]：規定外のメッセージ受信[msg %x]", message.message);
            }
            break;
        }
    }
    if (m_timerId != 0) {
        m_timerId = 0;
        PL46_PRINT(5, "%s", "スレッドタイマ破棄");
    }
    PL46_PRINT(3, "%s", "*****スレッド終了*****");
    {
        // m_finished is set under the lock, then both kinds of waiter, StopThread and
        // WaitForThreadEnd, are woken.
        std::lock_guard guard(m_lock);
        m_finished = true;
    }
    m_finishedSignal.notify_all();
}

// The base hooks from here on do nothing, and those returning int give 0.
int HDlgBase::OnEvent(HEventData&) {
    PL46_FUNC_IN();
    PL46_FUNC_OUT();
    return 0;
}

void HDlgBase::InitEventTable() {
    PL46_FUNC_IN();
    PL46_FUNC_OUT();
}

int HDlgBase::GetThreadTimerInterval() {
    PL46_FUNC_IN();
    PL46_FUNC_OUT();
    return 0;
}

void HDlgBase::OnThreadQuit() {
    PL46_FUNC_IN();
    PL46_FUNC_OUT();
}

int HDlgBase::OnThreadTimer() {
    PL46_FUNC_IN();
    PL46_FUNC_OUT();
    return 0;
}

int HDlgBase::OnThreadMessage(const HThreadMessage&) {
    PL46_FUNC_IN();
    PL46_FUNC_OUT();
    return 0;
}

bool HDlgBase::ReadIniText(const std::string& section, const std::string& key, std::string& text) {
    // With an empty default, a missing key and a key set to empty text both count as failures;
    // kMaxIniText is passed as the length limit.
    text = HIniFile(m_iniPath).ReadString(section, key, "", kMaxIniText);
    const std::string file = m_iniPath.string();
    if (text.empty()) {
        PL46_PRINT(2, "[FILE:%s][SEC:%s][KEY:%s]値が読み取れませんでした。", file.c_str(),
                   section.c_str(), key.c_str());
        // Section and key go in as a pair, two entries per failed read.
        m_readErrors.names.push_back(section);
        m_readErrors.names.push_back(key);
        return false;
    }
    PL46_PRINT(4, "[FILE:%s][SEC:%s][KEY:%s]%sを読み出しました", file.c_str(), section.c_str(),
               key.c_str(), text.c_str());
    return true;
}

int HDlgBase::ReadIniInt(const std::string& section, const std::string& key, int lower, int upper) {
    PL46_FUNC_IN();
    std::string text;
    if (!ReadIniText(section, key, text)) {
        PL46_FUNC_OUT();
        // -1 is returned, unclamped, when the key could not be read.
        return -1;
    }
    const int value = HIniReader::ParseLeadingInt(text);
    PL46_FUNC_OUT();
    // A bound of zero means no bound on that side. Example with lower 1 and upper 10: 15 gives 10,
    // 0 gives 1 and 7 stays 7; with lower 0, -5 stays -5.
    if (upper != 0 && value > upper) {
        return upper;
    }
    if (lower != 0 && value < lower) {
        return lower;
    }
    return value;
}

std::string HDlgBase::ReadIniString(const std::string& section, const std::string& key) {
    PL46_FUNC_IN();
    std::string text;
    if (!ReadIniText(section, key, text)) {
        // Only this reader sets the failed flag; ReadIniInt records the names alone.
        m_readErrors.failed = 1;
    }
    PL46_FUNC_OUT();
    return text;
}
