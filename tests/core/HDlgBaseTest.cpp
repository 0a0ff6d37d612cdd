/*
 * Exercises HDlgBase's worker thread and its settings-file helpers. The Worker subclass records,
 * under one mutex, what each override receives and on which thread, and it wakes waiting tests
 * through a condition variable. MarkedRecord wraps an event record type so that its destructor
 * writes its number into a Graveyard, which lets a test see whether, when and in what order
 * records were destroyed. The tests cover starting and stopping, posting events and plain
 * messages, direct handling, the timer, a stop that times out while Dispose and HThreadKeeper keep
 * the dialog alive, and INI reads from the current directory, with log lines checked through
 * LogCapture.
 */
#include "comm/HDlgBase.h"

#include "LogCapture.h"
#include "TempDir.h"
#include "comm/HCommParam.h"
#include "comm/HThreadKeeper.h"

#include <fstream>
#include <future>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace std::chrono_literals;
using ::testing::ElementsAre;

namespace {

// Destroyed records leave their number here.
struct Graveyard {
    // Records may be destroyed on the worker thread, so burials are pushed under this lock.
    std::mutex lock;
    std::vector<int> buried;
};

// Sets eventNumber on the wrapped type; the destructor override requires Base's destructor to be
// virtual, so destruction through a base pointer still reaches it.
template <typename Base> struct MarkedRecord : Base {
    MarkedRecord(Graveyard& g, int number) : graveyard(g) { this->eventNumber = number; }
    ~MarkedRecord() override {
        std::lock_guard guard(graveyard.lock);
        graveyard.buried.push_back(this->eventNumber);
    }
    // Held by reference, so the Graveyard must outlive every record made from it.
    Graveyard& graveyard;
};

// Records what reaches it and on which thread; an event number of 99 blocks
// until released.
class Worker : public HDlgBase {
  public:
    // destroyed, if given, is set to true at destruction, which lets a test see when Dispose or
    // the keeper actually deletes the object.
    explicit Worker(bool* destroyed = nullptr) : m_destroyed(destroyed) {}
    ~Worker() override {
        // Stops the thread while the derived overrides and members still exist; the stuck-thread
        // test relies on this call as a second stop.
        StopThread();
        if (m_destroyed != nullptr) {
            *m_destroyed = true;
        }
    }

    struct Seen {
        int eventNumber;
        int kind;
        std::thread::id thread;
        bool recordAlive;
    };

    std::vector<Seen> Events() {
        std::lock_guard guard(m_lock);
        // Returns a copy so the caller can read it while the worker keeps appending.
        return m_events;
    }
    // Waits until `count` events were handled; false after two seconds.
    bool AwaitEvents(std::size_t count) {
        std::unique_lock lock(m_lock);
        return m_changed.wait_for(lock, 2s, [&] { return m_events.size() >= count; });
    }
    bool AwaitTicks(int count) {
        std::unique_lock lock(m_lock);
        return m_changed.wait_for(lock, 2s, [&] { return m_ticks >= count; });
    }
    // Fulfils the promise that events numbered 99 wait on; a std::promise may be satisfied only
    // once.
    void Release() { m_release.set_value(); }

    // Returned through GetThreadTimerInterval; the timer test sets it to 10 before StartThread,
    // and other tests leave it at 0.
    int timerInterval = 0;
    std::vector<HThreadMessage> others;
    int quits = 0;

  protected:
    int OnEvent(HEventData& record) override {
        // The wait comes before taking m_lock, so the test thread can still call Events and
        // StopThread while the handler is blocked.
        if (record.eventNumber == 99) {
            m_released.wait();
        }
        std::lock_guard guard(m_lock);
        m_events.push_back({record.eventNumber, record.kind, std::this_thread::get_id(), true});
        m_changed.notify_all();
        return 0;
    }
    int GetThreadTimerInterval() override { return timerInterval; }
    int OnThreadTimer() override {
        std::lock_guard guard(m_lock);
        ++m_ticks;
        m_changed.notify_all();
        return 0;
    }
    int OnThreadMessage(const HThreadMessage& message) override {
        std::lock_guard guard(m_lock);
        // Copies the message with its fourth member set to nullptr.
        others.push_back({message.message, message.wParam, message.lParam, nullptr, message.time});
        m_changed.notify_all();
        // Returning 1 for message 2000 marks it as taken; the log check in
        // OtherMessagesReachTheHandlerWithTheirParameters shows only 2001 (0x7d1) being reported.
        return message.message == 2000 ? 1 : 0;
    }
    void OnThreadQuit() override { ++quits; }

  private:
    std::mutex m_lock;
    std::condition_variable m_changed;
    std::vector<Seen> m_events;
    int m_ticks = 0;
    std::promise<void> m_release;
    // Declared after m_release, so the promise exists before its future is taken; shared so any
    // thread may wait on it.
    std::shared_future<void> m_released = m_release.get_future().share();
    bool* m_destroyed;
};

TEST(DlgBaseTest, SecondStartIsRefusedAndOneThreadDoesTheWork) {
    LogCapture log;
    Graveyard graveyard; // outlives the worker, which buries into it
    Worker worker;
    EXPECT_EQ(worker.StartThread(), 0);
    // A second start while running returns 1 and logs instead of starting another thread.
    EXPECT_EQ(worker.StartThread(), 1);
    EXPECT_TRUE(log.Has(2, "すでにスレッドが存在します。"));
    for (int n : {0, 1, 2}) {
        // PTMessage1 takes ownership of the record; the worker destroys it after handling.
        EXPECT_EQ(worker.PTMessage1(std::make_unique<MarkedRecord<HEventData>>(graveyard, n)), 0);
    }
    ASSERT_TRUE(worker.AwaitEvents(3));
    const auto events = worker.Events();
    ASSERT_EQ(events.size(), 3u);
    for (std::size_t i = 0; i < events.size(); ++i) {
        EXPECT_EQ(events[i].eventNumber, static_cast<int>(i)) << "posted order kept";
        EXPECT_EQ(events[i].thread, events[0].thread);
        EXPECT_NE(events[i].thread, std::this_thread::get_id());
    }
    EXPECT_EQ(worker.StopThread(), 0);
    EXPECT_FALSE(worker.IsThreadRunning());
    // Read without the lock once StopThread has returned, since no worker thread is left to bury
    // records.
    EXPECT_THAT(graveyard.buried, ElementsAre(0, 1, 2)) << "the worker destroys what it handled";
    EXPECT_EQ(worker.quits, 1);
    EXPECT_TRUE(log.Has(4, "[PTMessage1]1026"));
    EXPECT_TRUE(log.Has(4, "[PTMessage2]1027"));
}

TEST(DlgBaseTest, StoppedThreadCanBeStartedAgain) {
    Graveyard graveyard;
    Worker worker;
    ASSERT_EQ(worker.StartThread(), 0);
    ASSERT_EQ(worker.StopThread(), 0);
    EXPECT_EQ(worker.StartThread(), 0);
    worker.PTMessage1(std::make_unique<MarkedRecord<HEventData>>(graveyard, 7));
    EXPECT_TRUE(worker.AwaitEvents(1));
}

TEST(DlgBaseTest, PostingWithoutAThreadFailsAndDestroysTheRecord) {
    LogCapture log;
    Graveyard graveyard;
    Worker worker;
    // With no thread, posting returns 1 and the record is destroyed during the call.
    EXPECT_EQ(worker.PTMessage1(std::make_unique<MarkedRecord<HCommParam>>(graveyard, 4)), 1);
    EXPECT_THAT(graveyard.buried, ElementsAre(4));
    EXPECT_EQ(worker.PTMessage2(2000, 1), 1);
    EXPECT_EQ(worker.PTMessage3(2000, 1, 2), 1);
    EXPECT_TRUE(log.Has(1, "存在しないスレッドへイベントを通知しようとしました。"));
    EXPECT_TRUE(log.Has(1, "存在しないスレッドへメッセージを通知しようとしました。"));
}

TEST(DlgBaseTest, DirectEventRunsOnTheCallersThreadAndDestroysTheRecord) {
    Graveyard graveyard;
    Worker worker;
    // HandleDlgEvent needs no thread; kind comes from the wrapped base type, because MarkedRecord
    // never sets it.
    EXPECT_EQ(worker.HandleDlgEvent(std::make_unique<MarkedRecord<HEventData>>(graveyard, 0)), 0);
    EXPECT_EQ(worker.HandleDlgEvent(std::make_unique<MarkedRecord<HCommParam>>(graveyard, 1)), 0);
    const auto events = worker.Events();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].kind, HEventData::kPlain);
    EXPECT_EQ(events[1].kind, HEventData::kCommParam);
    EXPECT_EQ(events[1].thread, std::this_thread::get_id());
    EXPECT_THAT(graveyard.buried, ElementsAre(0, 1));
}

TEST(DlgBaseTest, OtherMessagesReachTheHandlerWithTheirParameters) {
    LogCapture log;
    Worker worker;
    ASSERT_EQ(worker.StartThread(), 0);
    // PTMessage3 carries wParam and lParam, while PTMessage2 carries only lParam and leaves wParam
    // at 0.
    EXPECT_EQ(worker.PTMessage3(2000, 5, -6), 0);
    EXPECT_EQ(worker.PTMessage2(2001, 7), 0);
    worker.StopThread();
    // The size check expects StopThread to let the queued messages be handled first.
    ASSERT_EQ(worker.others.size(), 2u);
    EXPECT_EQ(worker.others[0].message, 2000u);
    EXPECT_EQ(worker.others[0].wParam, 5u);
    EXPECT_EQ(worker.others[0].lParam, -6);
    EXPECT_EQ(worker.others[1].wParam, 0u);
    EXPECT_EQ(worker.others[1].lParam, 7);
    // Only the message the handler did not take is reported.
    EXPECT_THAT(log.At(2), ElementsAre("[スレッド]：規定外のメッセージ受信[msg 7d1]"));
}

TEST(DlgBaseTest, TimerTicksOnTheWorkerThread) {
    LogCapture log;
    Worker worker;
    worker.timerInterval = 10;
    ASSERT_EQ(worker.StartThread(), 0);
    EXPECT_TRUE(worker.AwaitTicks(3));
    worker.StopThread();
    EXPECT_TRUE(log.Has(5, "スレッドタイマ生成"));
    EXPECT_TRUE(log.Has(5, "スレッドタイマ破棄"));
    EXPECT_TRUE(log.Has(6, "[スレッド]メッセージ受信[MSG:275]"));
}

TEST(DlgBaseTest, StuckThreadIsLeftRunningAndItsDialogKeptUntilItEnds) {
    LogCapture log;
    bool destroyed = false;
    auto worker = std::make_unique<Worker>(&destroyed);
    Worker* raw = worker.get();
    worker->SetStopTimeout(50ms);
    ASSERT_EQ(worker->StartThread(), 0);
    // Event 99 blocks OnEvent until Release, so the 50 ms stop timeout expires.
    worker->PTMessage1(std::make_unique<HEventData>([] {
        HEventData e;
        e.eventNumber = 99;
        return e;
    }()));
    // The timed-out stop still returns 0, with the thread left running.
    EXPECT_EQ(worker->StopThread(), 0);
    EXPECT_TRUE(worker->IsThreadRunning());
    EXPECT_TRUE(log.Has(2, "Worker thread did not end within 50 ms; it is left to finish."));
    // The derived destructor stops the thread once more; the keeper then waits.
    HDlgBase::Dispose(std::move(worker));
    // The keeper holds the disposed dialog, so raw stays valid until the thread ends.
    EXPECT_EQ(HThreadKeeper::Instance().Pending(), 1u);
    EXPECT_FALSE(destroyed);
    raw->Release();
    // Release lets OnEvent return, the thread ends, and the keeper then destroys the worker.
    EXPECT_TRUE(HThreadKeeper::Instance().WaitUntilEmpty(5s));
    EXPECT_TRUE(destroyed);
}

TEST(DlgBaseTest, DisposeOfAnIdleDialogDestroysItAtOnce) {
    bool destroyed = false;
    auto worker = std::make_unique<Worker>(&destroyed);
    ASSERT_EQ(worker->StartThread(), 0);
    // An idle dialog stops at once, and the keeper keeps nothing.
    HDlgBase::Dispose(std::move(worker));
    EXPECT_TRUE(destroyed);
    EXPECT_EQ(HThreadKeeper::Instance().Pending(), 0u);
}

TEST(DlgBaseTest, DestroyingARunningDialogWaitsForItsThread) {
    // A plain HDlgBase has no destructor of its own that stops the thread.
    Graveyard graveyard;
    auto dialog = std::make_unique<HDlgBase>();
    ASSERT_EQ(dialog->StartThread(), 0);
    dialog->PTMessage1(std::make_unique<MarkedRecord<HEventData>>(graveyard, 3));
    dialog.reset();
    EXPECT_THAT(graveyard.buried, ElementsAre(3)) << "queued record handled or dropped, not leaked";
}

class IniTest : public ::testing::Test {
  protected:
    void SetUp() override {
        m_previous = std::filesystem::current_path();
        // Switches to the temporary directory so IniPath, which uses the current directory, finds
        // this file.
        std::filesystem::current_path(dir.Path());
        // D holds leading blanks before "7x" to exercise how numbers and strings are trimmed.
        std::ofstream(dir / "PL46Win.ini") << "[Initialize]\nA=20\nB=0\nC=abc\nD=  7x\n";
    }
    // TearDown runs before members are destroyed, so the old working directory is restored while
    // dir still exists.
    void TearDown() override { std::filesystem::current_path(m_previous); }

    TempDir dir;
    std::filesystem::path m_previous;
};

TEST_F(IniTest, SettingsFileIsInTheCurrentDirectory) {
    HDlgBase dialog;
    EXPECT_EQ(dialog.IniPath(), dir.Path() / "PL46Win.ini");
}

TEST_F(IniTest, IntegersAreReadAndBounded) {
    const struct {
        const char* key;
        int lower, upper, expected;
    } cases[] = {
        {"A", 1, 16, 16}, {"B", 1, 16, 1}, {"A", 0, 0, 20}, {"B", 0, 0, 0},
        {"C", 0, 0, 0},   {"D", 0, 5, 5},  {"D", 0, 0, 7},  {"Missing", 1, 16, -1},
    };
    HDlgBase dialog;
    for (const auto& c : cases) {
        // Equal lower and upper (0, 0) means unbounded; A = 20 in 1..16 gives 16, B = 0 gives 1, C
        // gives 0, D reads its leading 7, and a missing key gives -1.
        EXPECT_EQ(dialog.ReadIniInt("Initialize", c.key, c.lower, c.upper), c.expected) << c.key;
    }
    // names holds the section and key of the missing entry; integer reads leave failed at 0.
    EXPECT_THAT(dialog.ReadErrors().names, ElementsAre("Initialize", "Missing"));
    EXPECT_EQ(dialog.ReadErrors().failed, 0);
}

TEST_F(IniTest, StringsAreReadAndMissingOnesRemembered) {
    LogCapture log;
    HDlgBase dialog;
    // Leading blanks are dropped from string values.
    EXPECT_EQ(dialog.ReadIniString("Initialize", "D"), "7x");
    EXPECT_EQ(dialog.ReadErrors().failed, 0);
    // A missing string gives "", increments failed and records its section and key.
    EXPECT_EQ(dialog.ReadIniString("Other", "E"), "");
    EXPECT_EQ(dialog.ReadErrors().failed, 1);
    EXPECT_THAT(dialog.ReadErrors().names, ElementsAre("Other", "E"));
    const std::string file = (dir.Path() / "PL46Win.ini").string();
    EXPECT_TRUE(log.Has(4, "[FILE:" + file + "][SEC:Initialize][KEY:D]7xを読み出しました"));
    EXPECT_TRUE(log.Has(2, "[FILE:" + file + "][SEC:Other][KEY:E]値が読み取れませんでした。"));
}

} // namespace
