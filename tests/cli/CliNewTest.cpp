/*
 * Tests the "new" command, which writes the built-in default image of a chosen product type to the
 * file named by -o. Each test runs the command in-process through CliRun. It then reads the result
 * back and checks one of two things: the bytes match HDefaultImages, or an earlier file, folder,
 * pipe or link target is left as expected. Exit code 0 is success, 1 a problem with the file, and
 * 2 a usage mistake, which also prints the command's usage.
 */
#include "CliRun.h"
#include "FileTestUtil.h"
#include "TempDir.h"
#include "image/HProductInfo.h"
#include "params/HDefaultImages.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

using ::testing::HasSubstr;

namespace {

// Copies the built-in image for a type into a byte vector, so it compares directly with what
// ReadBytes returns. Find's result is dereferenced without a check, so only types that have a
// built-in image may be passed.
std::vector<std::uint8_t> DefaultBytes(HProductType productType) {
    const HImageBytes* image = HDefaultImages::Find(productType);
    return {image->begin(), image->end()};
}

TEST(CliNew, WritesTheBuiltInImageOfTheChosenType) {
    TempDir dir;
    struct Case {
        std::vector<std::string> typeArgs;
        HProductType productType;
    };
    // The first case has no --type, so it shows KH250S is the default. The last case shows the
    // short option -t and that the type name is matched regardless of case.
    const Case cases[] = {
        {{}, HProductType::KH250S},
        {{"--type", "KH250S"}, HProductType::KH250S},
        {{"--type", "KH350S"}, HProductType::KH350S},
        {{"-t", "kh350s"}, HProductType::KH350S},
    };
    int n = 0;
    for (const Case& c : cases) {
        // Each case writes its own file (new0.L46, new1.L46, ...), so no case can pass by finding
        // an earlier case's output.
        const auto path = dir / ("new" + std::to_string(n++) + ".L46");
        std::vector<std::string> args{"new", "-o", path.string()};
        args.insert(args.end(), c.typeArgs.begin(), c.typeArgs.end());
        CliRun run(args);
        ASSERT_EQ(run.code, 0) << run.err;
        const auto bytes = ReadBytes(path);
        ASSERT_EQ(bytes.size(), static_cast<std::size_t>(kImageSize));
        EXPECT_EQ(bytes, DefaultBytes(c.productType)) << path;
        // The bytes are copied into a fixed-size image so that ReadProductType can check the type
        // recorded inside the image, not just byte equality.
        HImageBytes image{};
        std::copy(bytes.begin(), bytes.end(), image.begin());
        EXPECT_EQ(ReadProductType(image), c.productType) << path;
    }
}

TEST(CliNew, KeepsAnExistingFileUnlessForced) {
    TempDir dir;
    const auto path = dir / "mine.L46";
    // Filling with 0x5A makes the file full size yet unlike any default image, so an overwrite
    // would show.
    const std::vector<std::uint8_t> mine(kImageSize, 0x5A);
    WriteBytes(path, mine);

    CliRun refused({"new", "--type", "KH350S", "-o", path.string()});
    EXPECT_EQ(refused.code, 1);
    EXPECT_THAT(refused.err, HasSubstr("already exists"));
    EXPECT_THAT(refused.err, HasSubstr("--force"));
    EXPECT_EQ(ReadBytes(path), mine);

    CliRun forced({"new", "--type", "KH350S", "-o", path.string(), "--force"});
    EXPECT_EQ(forced.code, 0) << forced.err;
    EXPECT_EQ(ReadBytes(path), DefaultBytes(HProductType::KH350S));
}

TEST(CliNew, ReportsAFileItCannotCreate) {
    TempDir dir;
    const auto inMissingFolder = (dir / "no-such-folder" / "x.L46").string();
    CliRun missing({"new", "-o", inMissingFolder});
    EXPECT_EQ(missing.code, 1);
    EXPECT_THAT(missing.err, HasSubstr("Problem opening file\n" + inMissingFolder +
                                       "\nThe folder does not exist"));

    // A folder in the way is not replaced, even when forced.
    std::filesystem::create_directory(dir / "folder.L46");
    // A file inside the folder makes it non-empty. Its unchanged contents prove the folder was
    // neither removed nor recreated.
    WriteBytes(dir / "folder.L46" / "inside", {1, 2, 3});
    CliRun folder({"new", "-o", (dir / "folder.L46").string(), "--force"});
    EXPECT_EQ(folder.code, 1);
    EXPECT_FALSE(folder.err.empty());
    EXPECT_EQ(ReadBytes(dir / "folder.L46" / "inside"), (std::vector<std::uint8_t>{1, 2, 3}));
}

// A forced write replaces files only: a pipe or a link stays what it is.
TEST(CliNew, ForcedWritesReplaceFilesOnly) {
    TempDir dir;
    // mkfifo returns 0 only when the named pipe was made.
    ASSERT_EQ(::mkfifo((dir / "pipe.L46").c_str(), 0600), 0);
    CliRun pipe({"new", "-f", "-o", (dir / "pipe.L46").string()});
    EXPECT_EQ(pipe.code, 1);
    EXPECT_THAT(pipe.err, HasSubstr("not a file: choose another name"));
    EXPECT_TRUE(std::filesystem::is_fifo(dir / "pipe.L46"));

    WriteBytes(dir / "real.L46", {1, 2, 3});
    // The link target is relative, so it resolves against the link's own folder, the temporary
    // one.
    std::filesystem::create_symlink("real.L46", dir / "link.L46");
    CliRun link({"new", "-f", "-o", (dir / "link.L46").string()});
    EXPECT_EQ(link.code, 0) << link.err;
    EXPECT_TRUE(std::filesystem::is_symlink(dir / "link.L46"));
    // Writing through the link puts the default KH250S image into the target, while the link
    // itself stays a symlink.
    EXPECT_EQ(ReadBytes(dir / "real.L46"), DefaultBytes(HProductType::KH250S));
}

TEST(CliNew, UsageErrors) {
    TempDir dir;
    const std::string path = (dir / "x.L46").string();
    struct Case {
        std::vector<std::string> args;
        const char* problem;
    };
    const Case cases[] = {
        {{"new"}, "--output is required"},
        {{"new", "-o"}, "--output: 1 required FILE missing"},
        {{"new", "--type"}, "--type: 1 required"},
        {{"new", "--type", "KH450S", "-o", path}, "--type: KH450S not in {KH250S,KH350S}"},
        {{"new", "-o", path, "--bogus"}, "unexpected argument '--bogus'"},
        {{"new", "-o", path, "extra.L46"}, "unexpected argument 'extra.L46'"},
    };
    for (const Case& c : cases) {
        CliRun run(c.args);
        EXPECT_EQ(run.code, 2) << c.problem;
        EXPECT_THAT(run.err, HasSubstr(c.problem));
        EXPECT_THAT(run.err, HasSubstr("Usage: pl46 new"));
    }
    // No usage error may create the output, not even the cases whose -o names a valid path.
    EXPECT_FALSE(std::filesystem::exists(path));

    // --help is not an error: the usage goes to standard output and the exit code is 0.
    CliRun help({"new", "--help"});
    EXPECT_EQ(help.code, 0);
    EXPECT_THAT(help.out, HasSubstr("Usage: pl46 new"));
}

} // namespace
