/*
 * Tests the file layer: HDataFile's checks and reads of an image file, HAtomicFileWriter's
 * whole-file replacement and its probe, and HMessages' formatting. Files are made in a TempDir
 * with Pattern bytes, so each test starts from a known folder. Writer tests check both the
 * target's bytes and the folder listing, since a write or probe must leave no temporary file
 * behind. Two subclasses override the protected WriteChunk and TemporaryName hooks to force a
 * part-way failure and a name that is already taken.
 */
#include "document/HDataFile.h"

#include "FileTestUtil.h"
#include "TempDir.h"
#include "document/HMessages.h"
#include "platform/HAtomicFileWriter.h"

#include <cerrno>
#include <chrono>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// Bytes step by 7 from seed and wrap at 256, so Pattern(3, 3) is 3, 10, 17; different seeds give
// different contents of the same size.
std::vector<std::uint8_t> Pattern(std::size_t size, std::uint8_t seed) {
    std::vector<std::uint8_t> bytes(size);
    for (std::size_t i = 0; i < size; ++i) {
        bytes[i] = static_cast<std::uint8_t>(seed + i * 7);
    }
    return bytes;
}

TEST(CheckDataFile, SizesAndStates) {
    TempDir dir;
    struct Case {
        const char* name;
        long size; // -1: do not create
        HDataFile::CheckResult expected;
    };
    const Case cases[] = {
        {"exact.L46", kImageSize, HDataFile::CheckResult::kUsable},
        {"short.L46", kImageSize - 1, HDataFile::CheckResult::kWrongSize},
        {"long.L46", kImageSize + 1, HDataFile::CheckResult::kWrongSize},
        {"empty.L46", 0, HDataFile::CheckResult::kWrongSize},
        {"missing.L46", -1, HDataFile::CheckResult::kCannotOpen},
    };
    for (const Case& c : cases) {
        if (c.size >= 0) {
            WriteBytes(dir / c.name, Pattern(static_cast<std::size_t>(c.size), 3));
        }
        EXPECT_EQ(HDataFile::CheckDataFile(dir / c.name), c.expected) << c.name;
    }
    // A folder exists but is not a usable file, and it reports kCannotOpen just as a missing file
    // does.
    EXPECT_EQ(HDataFile::CheckDataFile(dir.Path()), HDataFile::CheckResult::kCannotOpen);
}

TEST(ReadImage, ShortFileOverwritesOnlyItsBytes) {
    TempDir dir;
    WriteBytes(dir / "short.L46", Pattern(100, 1));
    HImageBytes image;
    image.fill(0xEE);
    // ReadImage returns the count of bytes read, 100 here, and -1 when the file cannot be opened,
    // an empty path included; the 0xEE fill marks the bytes left untouched.
    EXPECT_EQ(HDataFile::ReadImage(dir / "short.L46", image), 100);
    EXPECT_EQ(image[99], Pattern(100, 1)[99]);
    EXPECT_EQ(image[100], 0xEE);
    EXPECT_EQ(HDataFile::ReadImage(dir / "none.L46", image), -1);
    EXPECT_EQ(HDataFile::ReadImage({}, image), -1);
}

#ifndef _WIN32 // Windows cannot replace a file that is open
TEST(ReadImage, AFileRewrittenWhileReadIsRefused) {
    TempDir dir;
    const auto path = dir / "busy.L46";
    WriteBytes(path, Pattern(kImageSize, 1));
    struct Case {
        const char* name;
        std::function<void()> meanwhile;
        int expected;
    };
    // This time, two seconds past the original, is set after the same-size rewrite, so the file's
    // modification time differs as well as its bytes.
    const auto later = std::filesystem::last_write_time(path) + std::chrono::seconds(2);
    const Case cases[] = {
        {"untouched", [] {}, kImageSize},
        {"rewritten in place, same size",
         [&] {
             WriteBytes(path, Pattern(kImageSize, 2));
             std::filesystem::last_write_time(path, later);
         },
         HDataFile::kReadChanged},
        {"cut short", [&] { std::filesystem::resize_file(path, 100); }, HDataFile::kReadChanged},
        {"removed", [&] { std::filesystem::remove(path); }, HDataFile::kReadChanged},
    };
    for (const Case& c : cases) {
        // The file is rewritten before each case, since the previous case may have changed,
        // shortened or removed it.
        WriteBytes(path, Pattern(kImageSize, 1));
        HImageBytes image{};
        // The third argument runs while ReadImage reads; any change it makes must turn the result
        // into kReadChanged instead of a byte count.
        EXPECT_EQ(HDataFile::ReadImage(path, image, c.meanwhile), c.expected) << c.name;
    }
    // RefusalText joins the reason, the path and the advice with CRLF breaks.
    EXPECT_EQ(HDataFile::RefusalText(HDataFile::ReadResult(HDataFile::kReadChanged), "/x/a.L46"),
              "The file changed while it was read.\r\nFile Name = /x/a.L46\r\nWait until the "
              "program writing it has finished, then open it again.");
}
#endif

TEST(IsReadOnly, FollowsTheOwnerWriteBit) {
    TempDir dir;
    const auto path = dir / "ro.L46";
    // A path that does not exist is not read-only.
    EXPECT_FALSE(HDataFile::IsReadOnly(path));
    WriteBytes(path, Pattern(10, 0));
    EXPECT_FALSE(HDataFile::IsReadOnly(path));
    std::filesystem::permissions(path, std::filesystem::perms::owner_read);
    EXPECT_TRUE(HDataFile::IsReadOnly(path));
}

// Fails after a number of chunks, as a disk that fills up part-way.
class FailingWriter : public HAtomicFileWriter {
  public:
    explicit FailingWriter(int chunksBeforeFailure) : m_left(chunksBeforeFailure) {}

  protected:
    bool WriteChunk(int fd, std::span<const std::uint8_t> chunk) override {
        if (m_left-- <= 0) {
            return false;
        }
        return HAtomicFileWriter::WriteChunk(fd, chunk);
    }

  private:
    // Chunks still allowed through. Because of the post-decrement, FailingWriter(1) lets the first
    // chunk pass and fails the second.
    int m_left;
};

TEST(AtomicFileWriter, ReplacesTheFileWhole) {
    TempDir dir;
    const auto path = dir / "a.L46";
    WriteBytes(path, Pattern(kImageSize, 1));
    const auto next = Pattern(kImageSize, 9);
    HAtomicFileWriter writer;
    EXPECT_EQ(writer.Write(path, next), HAtomicFileWriter::kOk);
    EXPECT_EQ(ReadBytes(path), next);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()),
                            std::filesystem::directory_iterator()),
              1)
        << "no temporary file is left behind";
}

TEST(AtomicFileWriter, FailurePartWayLeavesThePreviousFile) {
    TempDir dir;
    const auto path = dir / "a.L46";
    const auto before = Pattern(kImageSize, 1);
    WriteBytes(path, before);
    // One good chunk then a failure, so the write gives up with only part of the data written.
    FailingWriter writer(1);
    EXPECT_EQ(writer.Write(path, Pattern(kImageSize, 9)), HAtomicFileWriter::kWriteFailed);
    EXPECT_EQ(ReadBytes(path), before);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()),
                            std::filesystem::directory_iterator()),
              1);
}

TEST(AtomicFileWriter, MissingFolderCannotBeCreated) {
    TempDir dir;
    HAtomicFileWriter writer;
    // Write does not create missing folders: the parent is absent, so the result is kCannotCreate.
    EXPECT_EQ(writer.Write(dir / "no/such/folder/a.L46", Pattern(10, 0)),
              HAtomicFileWriter::kCannotCreate);
}

#if !defined(_WIN32) // files there have no permission bits beyond read-only
TEST(AtomicFileWriter, KeepsThePermissionsOfTheReplacedFile) {
    TempDir dir;
    const auto path = dir / "a.L46";
    WriteBytes(path, Pattern(10, 0));
    // Group read is included, so the check covers bits beyond the owner's.
    const auto perms = std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                       std::filesystem::perms::group_read;
    std::filesystem::permissions(path, perms);
    HAtomicFileWriter writer;
    ASSERT_EQ(writer.Write(path, Pattern(10, 1)), HAtomicFileWriter::kOk);
    EXPECT_EQ(std::filesystem::status(path).permissions(), perms);
}
#endif

#ifndef _WIN32 // pipes and symbolic links as POSIX has them
TEST(AtomicFileWriter, RefusesTargetsThatAreNotRegularFiles) {
    TempDir dir;
    // A FIFO, a folder and a link to the FIFO: each must be refused and stay the type it was.
    ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0600), 0);
    std::filesystem::create_directory(dir / "folder");
    std::filesystem::create_symlink("pipe", dir / "link-to-pipe");
    struct Case {
        const char* name;
        std::filesystem::file_type type;
    };
    const Case cases[] = {
        {"pipe", std::filesystem::file_type::fifo},
        {"folder", std::filesystem::file_type::directory},
        {"link-to-pipe", std::filesystem::file_type::fifo},
    };
    for (const Case& c : cases) {
        HAtomicFileWriter writer;
        EXPECT_EQ(writer.Write(dir / c.name, Pattern(10, 1)), HAtomicFileWriter::kNotRegularFile)
            << c.name;
        // status follows links, so the link case reports the FIFO's type and shows the pipe was
        // not replaced.
        EXPECT_EQ(std::filesystem::status(dir / c.name).type(), c.type) << c.name;
    }
    // The three entries are the pipe, the folder and the link.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()),
                            std::filesystem::directory_iterator()),
              3)
        << "no temporary file is left behind";
}
#endif

#ifndef _WIN32 // symbolic links as POSIX has them
TEST(AtomicFileWriter, WritesTheFileALinkPointsToAndKeepsTheLink) {
    TempDir dir;
    std::filesystem::create_directory(dir / "real");
    WriteBytes(dir / "real/a.L46", Pattern(kImageSize, 1));
    // A chain of two links, one relative and one absolute.
    std::filesystem::create_symlink(dir / "real/a.L46", dir / "middle.L46");
    // A relative link target resolves from the link's own folder, so "middle.L46" means
    // dir/middle.L46.
    std::filesystem::create_symlink("middle.L46", dir / "link.L46");
    const auto next = Pattern(kImageSize, 9);
    HAtomicFileWriter writer;
    ASSERT_EQ(writer.Write(dir / "link.L46", next), HAtomicFileWriter::kOk);
    // Both links must still be links afterwards: the writer replaced the file at the end of the
    // chain, not either link.
    EXPECT_TRUE(std::filesystem::is_symlink(dir / "link.L46"));
    EXPECT_TRUE(std::filesystem::is_symlink(dir / "middle.L46"));
    EXPECT_EQ(ReadBytes(dir / "real/a.L46"), next);
}
#endif

TEST(AtomicFileWriter, NamesOfEveryLegalLengthCanBeWritten) {
    TempDir dir;
    // 255 is the usual single-name limit on common file systems, and the writer must still succeed
    // at it.
    for (const std::size_t length : {1u, 240u, 246u, 255u}) {
        const auto path = dir / std::string(length, 'n');
        HAtomicFileWriter writer;
        EXPECT_EQ(writer.Write(path, Pattern(10, 1)), HAtomicFileWriter::kOk) << length;
        EXPECT_EQ(ReadBytes(path), Pattern(10, 1)) << length;
    }
}

// Offers a name someone else already holds first, as an attacker would plant it.
class PlantedNameWriter : public HAtomicFileWriter {
  protected:
    // Gives "planted" on the first call and "fresh" on every later one, so a writer that refuses
    // an existing name gets a usable one next.
    std::string TemporaryName() override { return m_names++ == 0 ? "planted" : "fresh"; }

  private:
    int m_names = 0;
};

#ifndef _WIN32 // symbolic links as POSIX has them
TEST(AtomicFileWriter, NeverWritesThroughANameThatAlreadyExists) {
    TempDir dir;
    const auto victim = Pattern(20, 5);
    WriteBytes(dir / "victim", victim);
    // The planted name is a link to victim, so writing through it would change victim's bytes.
    std::filesystem::create_symlink(dir / "victim", dir / "planted");
    PlantedNameWriter writer;
    ASSERT_EQ(writer.Write(dir / "a.L46", Pattern(10, 1)), HAtomicFileWriter::kOk);
    EXPECT_EQ(ReadBytes(dir / "victim"), victim);
    EXPECT_EQ(ReadBytes(dir / "a.L46"), Pattern(10, 1));
}
#endif

#ifndef _WIN32 // symbolic links as POSIX has them
// A probe creates and removes a file of its own and nothing else: names that
// others put there (a file, a link) stay as they were, whatever they are called.
TEST(AtomicFileWriter, ProbeTouchesOnlyAFileOfItsOwn) {
    TempDir dir;
    WriteBytes(dir / "a.L46", Pattern(10, 1));
    // Names set up before the probes: a target file, a file with the probe suffix, two dangling
    // links (one with that suffix) and a folder.
    WriteBytes(dir / "a.L46.pl46-probe", Pattern(10, 2));
    std::filesystem::create_symlink(dir / "victim", dir / "planted");
    std::filesystem::create_symlink(dir / "victim", dir / "b.L46.pl46-probe");
    std::filesystem::create_directory(dir / "folder");
    struct Case {
        std::string name;
        HAtomicFileWriter::Result result;
        int error;
    };
    const Case cases[] = {
        {"a.L46", HAtomicFileWriter::kOk, 0},
        {"b.L46", HAtomicFileWriter::kOk, 0},
        {std::string(250, 'n'), HAtomicFileWriter::kOk, 0},
        {"missing/b.L46", HAtomicFileWriter::kCannotCreate, ENOENT},
        {"folder", HAtomicFileWriter::kNotRegularFile, 0},
    };
    // Each case gets a fresh PlantedNameWriter, whose first temporary name is the taken "planted";
    // LastError holds a system error only for the missing folder.
    for (const Case& c : cases) {
        PlantedNameWriter writer;
        EXPECT_EQ(writer.Probe(dir / c.name), c.result) << c.name;
        EXPECT_EQ(writer.LastError(), c.error) << c.name;
    }
    EXPECT_EQ(ReadBytes(dir / "a.L46"), Pattern(10, 1));
    EXPECT_EQ(ReadBytes(dir / "a.L46.pl46-probe"), Pattern(10, 2));
    // The links dangle: a probe writing through one would create victim, and probing b.L46 must
    // not create b.L46 itself.
    EXPECT_FALSE(std::filesystem::exists(dir / "victim"));
    EXPECT_FALSE(std::filesystem::exists(dir / "b.L46"));
    // The five entries are a.L46, its suffixed twin, both links and the folder, the same set as
    // before the probes.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()),
                            std::filesystem::directory_iterator()),
              5)
        << "nothing is left behind";
}
#endif

TEST(AtomicFileWriter, TellsTheSystemsReason) {
    TempDir dir;
    HAtomicFileWriter writer;
    ASSERT_EQ(writer.Write(dir / "missing/a.L46", Pattern(10, 1)),
              HAtomicFileWriter::kCannotCreate);
    // LastError holds the system's error number from the failed step.
    EXPECT_EQ(writer.LastError(), ENOENT);
    ASSERT_EQ(writer.Write(dir / "a.L46", Pattern(10, 1)), HAtomicFileWriter::kOk);
    // It returns to 0 after the following success.
    EXPECT_EQ(writer.LastError(), 0);
}

TEST(Messages, PathReplacesPlaceholder) {
    struct Case {
        int id;
        const char* expected;
    };
    const Case cases[] = {
        {kMsgOpenFailed, "Problem opening file\r\nFile Name = /x/a.L46"},
        {kMsgWriteFailed, "Problem writing to file"},
        {kMsgReadFailed, "Problem reading from file\r\nFile Name = /x/a.L46"},
        {kMsgCreateFailed, "Problem opening file\r\n/x/a.L46"},
        {kMsgWriteDefaultFile, "Do  you want to write default file?"},
        {kMsgInvalidFormat,
         "The File cannot be Opened.\r\nThe File's format is invalid or not Supported"},
        {kMsgReadOnly, "The File's attribute is Read_Only.\r\nFile Name = /x/a.L46"},
        {kMsgIllegalAction, "It is Illegal action."},
    };
    // The path fills a placeholder where the message has one; kMsgWriteFailed has none, so the
    // path is left out.
    for (const Case& c : cases) {
        EXPECT_EQ(HMessages::Format(c.id, "/x/a.L46"), c.expected) << c.id;
    }
    // An unknown id formats to an empty string.
    EXPECT_EQ(HMessages::Format(9999, "x"), "");
}

} // namespace
