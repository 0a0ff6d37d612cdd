/*
 * Tests HPortAdvice, which turns a serial device that failed and its errno into a sentence saying
 * why and what to do. ForError builds the text from a given error, worded for the window or for
 * the command line. Explain and ExplainForCommandLine first try the device to find that error
 * themselves.
 */
#include "comm/HPortAdvice.h"

#include "TempDir.h"

#include <cerrno>
#include <fstream>
#include <gtest/gtest.h>
#include <pty.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

TEST(HPortAdviceTest, EachCommonErrorGetsItsReasonAndWhatToDo) {
    using Chooser = HPortAdvice::Chooser;
    struct Case {
        int error;
        const char* expected;
        // Window wording, unless a case asks for the command line.
        Chooser chooser = Chooser::kWindow;
    };
    const Case cases[] = {
        {ENOENT, "/dev/ttyUSB0 does not exist. Plug the cable in"},
        {ENXIO, "/dev/ttyUSB0 does not exist."},
        {EACCES, "Permission denied for /dev/ttyUSB0. Add your user to the dialout group"},
        {EBUSY, "/dev/ttyUSB0 is in use by another program. Close that program"},
        {ENOTTY, "/dev/ttyUSB0 is not a serial device."},
        {EIO, "/dev/ttyUSB0: Input/output error."},
        // The window names its settings dialog, the command line its option.
        {ENODEV,
         "/dev/ttyUSB0 does not exist. Plug the cable in, then choose the device it appears as in "
         "File > Configure."},
        {ENODEV,
         "/dev/ttyUSB0 does not exist. Plug the cable in, then choose the device it appears as "
         "with --port (pl46 ports lists them).",
         Chooser::kCommandLine},
        {ENOTTY,
         "/dev/ttyUSB0 is not a serial device. Choose the cable's device in File > Configure."},
        {ENOTTY,
         "/dev/ttyUSB0 is not a serial device. Choose the cable's device with --port (pl46 ports "
         "lists them).",
         Chooser::kCommandLine},
        {EACCES, "Permission denied for /dev/ttyUSB0. Add your user to the dialout group",
         Chooser::kCommandLine},
    };
    for (const Case& c : cases) {
        const std::string advice = HPortAdvice::ForError("/dev/ttyUSB0", c.error, c.chooser);
        // Only the start of the advice is checked, since rfind from position 0 matches only a
        // prefix.
        EXPECT_EQ(advice.rfind(c.expected, 0), 0u) << advice;
    }
}

TEST(HPortAdviceTest, ExplainTriesTheDevice) {
    TempDir dir;
    const std::string missing = (dir / "ttyUSB9").string();
    EXPECT_EQ(HPortAdvice::Explain(missing), HPortAdvice::ForError(missing, ENOENT));
    EXPECT_EQ(HPortAdvice::ExplainForCommandLine(missing),
              HPortAdvice::ForError(missing, ENOENT, HPortAdvice::Chooser::kCommandLine));

    const std::string plainFile = (dir / "notes.txt").string();
    std::ofstream(plainFile) << "not a line";
    EXPECT_EQ(HPortAdvice::Explain(plainFile), HPortAdvice::ForError(plainFile, ENOTTY));

    // Permission bits do not stop root, so the locked file gives EACCES only when the test runs as
    // another user.
    if (::geteuid() != 0) {
        const std::string locked = (dir / "locked").string();
        std::ofstream(locked) << "x";
        ::chmod(locked.c_str(), 0);
        EXPECT_EQ(HPortAdvice::Explain(locked), HPortAdvice::ForError(locked, EACCES));
    }

    // A terminal that opens has nothing to explain.
    int controller = -1;
    int terminal = -1;
    char name[256] = {};
    // openpty makes a pseudo-terminal pair and writes the terminal side's path into name, giving a
    // device that opens as a terminal.
    ASSERT_EQ(::openpty(&controller, &terminal, name, nullptr, nullptr), 0);
    // An empty string means there is nothing to advise.
    EXPECT_EQ(HPortAdvice::Explain(name), "");
    ::close(terminal);
    ::close(controller);
}

} // namespace
