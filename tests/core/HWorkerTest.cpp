/*
 * Tests HEventWorker: Start creates one thread, Post queues events that the thread hands to
 * OnEvent in posted order, and Stop ends the thread after the queue is handled. When a thread does
 * not end within the stop timeout, HWorker::Dispose gives the worker to HThreadKeeper, which
 * destroys it once the thread ends. Marked events record in a Graveyard when and on which thread
 * they are destroyed. The tests use this to check that the worker owns each event and releases it.
 */
#include "LogCapture.h"
#include "comm/HEventWorker.h"
#include "comm/HThreadKeeper.h"

#include <future>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace std::chrono_literals;
using ::testing::ElementsAre;

namespace {

// Destroyed events leave their number here, with the thread that destroyed them.
struct Graveyard {
    // The lock guards both vectors because events may be destroyed on the worker thread while the
    // test thread is also running.
    std::mutex lock;
    std::vector<int> buried;
    std::vector<std::thread::id> buriedOn;
};

// A move-only event that is buried once, where its last owner lets it go.
// Number 99 blocks its handler until the worker is released.
struct Marked {
    Marked(Graveyard& g, int n) : graveyard(&g), number(n) {}
    // Moving takes the graveyard pointer and leaves null behind, so only the last owner records a
    // burial. The copy constructor is implicitly deleted because a move constructor is declared.
    Marked(Marked&& other) noexcept
        : graveyard(std::exchange(other.graveyard, nullptr)), number(other.number) {}
    Marked& operator=(Marked&&) = delete;
    // A null graveyard marks a moved-from shell, which must not be counted.
    ~Marked() {
        if (graveyard != nullptr) {
            std::lock_guard guard(graveyard->lock);
            graveyard->buried.push_back(number);
            graveyard->buriedOn.push_back(std::this_thread::get_id());
        }
    }
    Graveyard* graveyard;
    int number;
};

// Records what reaches it and on which thread.
class Worker : public HEventWorker<Marked> {
  public:
    // The destroyed flag lets a test see when the worker object is really gone. With stopsItself
    // false, stopping the thread is left to the base destructor.
    explicit Worker(bool* destroyed = nullptr, bool stopsItself = true)
        : m_destroyed(destroyed), m_stopsItself(stopsItself) {}
    ~Worker() override {
        if (m_stopsItself) {
            // Stopping here, before this class's members are destroyed, keeps OnEvent from
            // touching m_lock or m_events after they are gone: by language rules, derived members
            // die before the base destructor runs.
            Stop();
        }
        if (m_destroyed != nullptr) {
            *m_destroyed = true;
        }
    }

    struct Seen {
        int number;
        std::thread::id thread;
    };

    std::vector<Seen> Events() {
        std::lock_guard guard(m_lock);
        return m_events;
    }
    bool AwaitEvents(std::size_t count) {
        std::unique_lock lock(m_lock);
        // The wait gives up after 2 s and returns false, so a lost event fails the test instead of
        // hanging it.
        return m_changed.wait_for(lock, 2s, [&] { return m_events.size() >= count; });
    }
    void Release() { m_release.set_value(); }

  protected:
    // Event 99 holds the worker thread here until Release is called. This is how the stop timeout
    // is forced.
    void OnEvent(Marked& event) override {
        if (event.number == 99) {
            m_released.wait();
        }
        std::lock_guard guard(m_lock);
        m_events.push_back({event.number, std::this_thread::get_id()});
        m_changed.notify_all();
    }

  private:
    std::mutex m_lock;
    std::condition_variable m_changed;
    std::vector<Seen> m_events;
    std::promise<void> m_release;
    // This member is initialised from m_release, which is declared just above and so is
    // constructed first.
    std::shared_future<void> m_released = m_release.get_future().share();
    bool* m_destroyed;
    bool m_stopsItself;
};

TEST(WorkerTest, SecondStartIsRefusedAndOneThreadHandlesTheEventsInOrder) {
    LogCapture log;
    Graveyard graveyard; // outlives the worker, which buries into it
    Worker worker;
    EXPECT_TRUE(worker.Start());
    EXPECT_FALSE(worker.Start());
    // A second Start on a running worker fails and logs a warning at level 2.
    EXPECT_TRUE(log.Has(2, "すでにスレッドが存在します。"));
    for (int n : {0, 1, 2}) {
        EXPECT_TRUE(worker.Post(Marked(graveyard, n)));
    }
    ASSERT_TRUE(worker.AwaitEvents(3));
    const std::thread::id workerThread = worker.ThreadId();
    const auto events = worker.Events();
    ASSERT_EQ(events.size(), 3u);
    for (std::size_t i = 0; i < events.size(); ++i) {
        EXPECT_EQ(events[i].number, static_cast<int>(i)) << "posted order kept";
        EXPECT_EQ(events[i].thread, workerThread);
        EXPECT_NE(events[i].thread, std::this_thread::get_id());
    }
    worker.Stop();
    EXPECT_FALSE(worker.IsRunning());
    // Once stopped, the worker reports a default thread id.
    EXPECT_EQ(worker.ThreadId(), std::thread::id{});
    // Each event is destroyed right after it is handled, on the worker thread, and in posted
    // order.
    EXPECT_THAT(graveyard.buried, ElementsAre(0, 1, 2)) << "the worker destroys what it handled";
    EXPECT_THAT(graveyard.buriedOn, ElementsAre(workerThread, workerThread, workerThread));
}

TEST(WorkerTest, EventsPostedBeforeStopAreHandledFirst) {
    Graveyard graveyard;
    Worker worker;
    ASSERT_TRUE(worker.Start());
    for (int n : {1, 2, 3}) {
        worker.Post(Marked(graveyard, n));
    }
    worker.Stop();
    EXPECT_EQ(worker.Events().size(), 3u);
}

TEST(WorkerTest, StoppedWorkerCanBeStartedAgain) {
    Graveyard graveyard;
    Worker worker;
    ASSERT_TRUE(worker.Start());
    worker.Stop();
    EXPECT_TRUE(worker.Start());
    worker.Post(Marked(graveyard, 7));
    EXPECT_TRUE(worker.AwaitEvents(1));
}

TEST(WorkerTest, PostingWithoutAThreadFailsAndDestroysTheEvent) {
    LogCapture log;
    Graveyard graveyard;
    Worker worker;
    // With no thread, Post returns false and the event is destroyed at once instead of being
    // queued.
    EXPECT_FALSE(worker.Post(Marked(graveyard, 4)));
    EXPECT_THAT(graveyard.buried, ElementsAre(4));
    EXPECT_TRUE(worker.Events().empty());
    EXPECT_TRUE(log.Has(1, "存在しないスレッドへイベントを通知しようとしました。"));
}

TEST(WorkerTest, StuckThreadIsLeftRunningAndItsWorkerKeptUntilItEnds) {
    LogCapture log;
    Graveyard graveyard;
    bool destroyed = false;
    auto worker = std::make_unique<Worker>(&destroyed);
    Worker* raw = worker.get();
    // The 50 ms timeout lets Stop give up while event 99 is still blocked.
    worker->SetStopTimeout(50ms);
    ASSERT_TRUE(worker->Start());
    worker->Post(Marked(graveyard, 99));
    worker->Stop();
    EXPECT_TRUE(worker->IsRunning());
    EXPECT_TRUE(log.Has(2, "Worker thread did not end within 50 ms; it is left to finish."));
    // The derived destructor stops the thread once more; the keeper then waits.
    HWorker::Dispose(std::move(worker));
    // The keeper holds the one worker whose thread is still busy, so the worker is not destroyed
    // yet.
    EXPECT_EQ(HThreadKeeper::Instance().Pending(), 1u);
    EXPECT_FALSE(destroyed);
    raw->Release();
    // Releasing event 99 lets the thread end. WaitUntilEmpty then reports true once the keeper has
    // destroyed the worker.
    EXPECT_TRUE(HThreadKeeper::Instance().WaitUntilEmpty(5s));
    EXPECT_TRUE(destroyed);
    EXPECT_THAT(graveyard.buried, ElementsAre(99));
}

TEST(WorkerTest, DisposeOfAnIdleWorkerDestroysItAtOnce) {
    bool destroyed = false;
    auto worker = std::make_unique<Worker>(&destroyed);
    ASSERT_TRUE(worker->Start());
    // The thread ends within the timeout, so Dispose destroys the worker itself and leaves nothing
    // with the keeper.
    HWorker::Dispose(std::move(worker));
    EXPECT_TRUE(destroyed);
    EXPECT_EQ(HThreadKeeper::Instance().Pending(), 0u);
}

TEST(WorkerTest, DestroyingARunningWorkerEndsItsThreadFirst) {
    // This worker's destructor does not stop the thread: the base must, or
    // the running thread's destructor ends the program.
    LogCapture log;
    Graveyard graveyard;
    auto worker = std::make_unique<Worker>(nullptr, false);
    ASSERT_TRUE(worker->Start());
    worker->Post(Marked(graveyard, 3));
    ASSERT_TRUE(worker->AwaitEvents(1));
    // The base destructor finds the thread still running, waits for it, and logs that at level 2.
    worker.reset();
    EXPECT_THAT(graveyard.buried, ElementsAre(3));
    EXPECT_TRUE(log.Has(2, "Worker thread still running while its worker is destroyed; waiting "
                           "for it to end."));
}

} // namespace
