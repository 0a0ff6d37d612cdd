/*
 * Tests HInputFile::Read, which fills a string with a whole file's bytes under a byte limit and
 * reports a Result code. Regular files at, under and over the limit, a directory, a missing path
 * and an endless device each map to one code. On every refusal the content is left empty. Named
 * pipes show that the limit also holds where no size can be checked in advance.
 */
#include "platform/HInputFile.h"

#include "FileTestUtil.h"
#include "TempDir.h"

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <thread>
#include <vector>

#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace {

constexpr std::uintmax_t kLimit = 10000;

TEST(InputFile, ReadsFilesUpToTheLimitAndRefusesTheRest) {
    TempDir dir;
    WriteBytes(dir / "full", std::vector<std::uint8_t>(kLimit, 'a'));
    // Exactly the limit is accepted; one byte over is refused as too large.
    WriteBytes(dir / "over", std::vector<std::uint8_t>(kLimit + 1, 'a'));
    WriteBytes(dir / "empty", {});
    std::filesystem::create_directory(dir / "folder");
    struct Case {
        std::filesystem::path path;
        HInputFile::Result result;
        std::size_t size;
    };
    const Case cases[] = {
        {dir / "full", HInputFile::kOk, kLimit},
        {dir / "empty", HInputFile::kOk, 0},
        {dir / "over", HInputFile::kTooLarge, 0},
        {dir / "folder", HInputFile::kNotAFile, 0},
        {dir / "missing", HInputFile::kCannotOpen, 0},
#ifndef _WIN32
        // A device that never ends is refused before a byte is read.
        {"/dev/zero", HInputFile::kNotAFile, 0},
#endif
    };
    for (const Case& c : cases) {
        // Starting from leftover text checks that Read replaces the content rather than appending
        // to it.
        std::string content = "left over";
        EXPECT_EQ(HInputFile::Read(c.path, kLimit, content), c.result) << c.path;
        EXPECT_EQ(content.size(), c.size) << c.path;
    }
}

#ifndef _WIN32 // named pipes as POSIX has them
// A pipe has no size to look at first: the limit holds as the bytes come.
TEST(InputFile, ReadsPipesUpToTheLimit) {
    TempDir dir;
    const auto pipe = dir / "pipe";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    struct Case {
        std::size_t sent;
        HInputFile::Result result;
        std::size_t size;
    };
    const Case cases[] = {
        {kLimit, HInputFile::kOk, kLimit},
        {kLimit + 1, HInputFile::kTooLarge, 0},
    };
    for (const Case& c : cases) {
        // Opening a FIFO for writing blocks until a reader opens it, so the writer runs on its own
        // thread while Read opens the other end.
        std::thread writer([&] { std::ofstream(pipe) << std::string(c.sent, 'p'); });
        std::string content;
        EXPECT_EQ(HInputFile::Read(pipe, kLimit, content), c.result) << c.sent;
        EXPECT_EQ(content.size(), c.size) << c.sent;
        // Joined every round so the next case's writer cannot meet a reader left from the previous
        // one.
        writer.join();
    }
}
#endif

} // namespace
