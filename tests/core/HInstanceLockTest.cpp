/*
 * Tests HInstanceLock, which lets only one holder at a time own a lock file. TryLock either takes
 * the lock or reports failure, IsLocked tells whether this object holds it, and Unlock gives it
 * up. The cases cover two holders in one process, a lock path whose folder is missing, a holder
 * process that exits without releasing, and a symbolic link placed under the lock's name.
 */
#include "platform/HInstanceLock.h"

#include "TempDir.h"

#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace {

TEST(InstanceLock, OneHolderAtATimeAndFreeOnceLetGo) {
    TempDir dir;
    const auto path = dir / "PL46Win.lock";
    HInstanceLock first;
    HInstanceLock second;
    ASSERT_TRUE(first.TryLock(path));
    EXPECT_FALSE(second.TryLock(path)) << "a second holder in the same program";
    EXPECT_FALSE(second.IsLocked());

    first.Unlock();
    EXPECT_TRUE(second.TryLock(path)) << "the file left behind is no lock";
    {
        HInstanceLock third;
        EXPECT_FALSE(third.TryLock(path));
    }
    EXPECT_TRUE(second.IsLocked()) << "a refused holder takes nothing from the holder";
}

TEST(InstanceLock, AFileThatCannotBeMadeIsNoLock) {
    TempDir dir;
    HInstanceLock lock;
    EXPECT_FALSE(lock.TryLock(dir / "no such folder" / "PL46Win.lock"));
    EXPECT_FALSE(lock.IsLocked());
}

#ifndef _WIN32 // processes are forked here; Windows closes the handle of an ended process alike
TEST(InstanceLock, AHolderThatDiesWithoutLettingGoLeavesItFree) {
    TempDir dir;
    const auto path = dir / "PL46Win.lock";
    // ready carries the child's TryLock result to the parent and finish tells the child when to
    // exit. Together they make the parent test while the child surely holds the lock.
    int ready[2];
    int finish[2];
    ASSERT_EQ(::pipe(ready), 0);
    ASSERT_EQ(::pipe(finish), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        HInstanceLock held;
        const char taken = held.TryLock(path) ? 'y' : 'n';
        // The child sends its result instead of asserting, since a failure inside the forked child
        // would not reach the parent's test report.
        static_cast<void>(::write(ready[1], &taken, 1));
        char go = 0;
        static_cast<void>(::read(finish[0], &go, 1));
        ::_exit(0); // no destructor: as a crash ends the program
    }
    char taken = 0;
    ASSERT_EQ(::read(ready[0], &taken, 1), 1);
    ASSERT_EQ(taken, 'y');
    HInstanceLock mine;
    EXPECT_FALSE(mine.TryLock(path)) << "held by another running program";
    static_cast<void>(::write(finish[1], "x", 1));
    int status = 0;
    // Once waitpid returns, the child has ended and its hold has gone with it, so the object
    // refused above may now take the lock.
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(mine.TryLock(path));
    for (int fd : {ready[0], ready[1], finish[0], finish[1]}) {
        ::close(fd);
    }
}

TEST(InstanceLock, ALinkUnderTheLocksNameIsNotFollowed) {
    TempDir dir;
    const auto target = dir / "elsewhere";
    // The link dangles: its target does not exist yet.
    std::filesystem::create_symlink(target, dir / "PL46Win.lock");
    HInstanceLock lock;
    // TryLock must refuse the link and must not create the target through it.
    EXPECT_FALSE(lock.TryLock(dir / "PL46Win.lock"));
    EXPECT_FALSE(std::filesystem::exists(target));
}
#endif

} // namespace
