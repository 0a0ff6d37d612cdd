#include "document/HDataFile.h"

#include "FileTestUtil.h"
#include "TempDir.h"
#include "platform/HAtomicFileWriter.h"
#include "document/HMessages.h"

#include <gtest/gtest.h>

namespace {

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
        int expected;
    };
    const Case cases[] = {
        {"exact.L46", kImageSize, HDataFile::kUsable},
        {"short.L46", kImageSize - 1, HDataFile::kWrongSize},
        {"long.L46", kImageSize + 1, HDataFile::kWrongSize},
        {"empty.L46", 0, HDataFile::kWrongSize},
        {"missing.L46", -1, HDataFile::kCannotOpen},
    };
    for (const Case& c : cases) {
        if (c.size >= 0) {
            WriteBytes(dir / c.name, Pattern(static_cast<std::size_t>(c.size), 3));
        }
        EXPECT_EQ(HDataFile::CheckDataFile(dir / c.name), c.expected) << c.name;
    }
    EXPECT_EQ(HDataFile::CheckDataFile(dir.Path()), HDataFile::kCannotOpen);
}

TEST(ReadImage, ShortFileOverwritesOnlyItsBytes) {
    TempDir dir;
    WriteBytes(dir / "short.L46", Pattern(100, 1));
    HImageBytes image;
    image.fill(0xEE);
    EXPECT_EQ(HDataFile::ReadImage(dir / "short.L46", image), 100);
    EXPECT_EQ(image[99], Pattern(100, 1)[99]);
    EXPECT_EQ(image[100], 0xEE);
    EXPECT_EQ(HDataFile::ReadImage(dir / "none.L46", image), -1);
    EXPECT_EQ(HDataFile::ReadImage({}, image), -1);
}

TEST(IsReadOnly, FollowsTheOwnerWriteBit) {
    TempDir dir;
    const auto path = dir / "ro.L46";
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
    bool WriteChunk(std::FILE* file, std::span<const std::uint8_t> chunk) override {
        if (m_left-- <= 0) {
            return false;
        }
        return HAtomicFileWriter::WriteChunk(file, chunk);
    }

  private:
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
    EXPECT_EQ(writer.Write(dir / "no/such/folder/a.L46", Pattern(10, 0)),
              HAtomicFileWriter::kCannotCreate);
}

TEST(AtomicFileWriter, KeepsThePermissionsOfTheReplacedFile) {
    TempDir dir;
    const auto path = dir / "a.L46";
    WriteBytes(path, Pattern(10, 0));
    const auto perms = std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                       std::filesystem::perms::group_read;
    std::filesystem::permissions(path, perms);
    HAtomicFileWriter writer;
    ASSERT_EQ(writer.Write(path, Pattern(10, 1)), HAtomicFileWriter::kOk);
    EXPECT_EQ(std::filesystem::status(path).permissions(), perms);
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
    for (const Case& c : cases) {
        EXPECT_EQ(HMessages::Format(c.id, "/x/a.L46"), c.expected) << c.id;
    }
    EXPECT_EQ(HMessages::Format(9999, "x"), "");
}

} // namespace
