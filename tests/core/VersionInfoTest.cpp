/*
 * Checks how VersionInfo::LoadFromFile finds a block of named version entries anywhere in a file's
 * bytes. The cases are the running program's own entries, EncodeBlock blocks surrounded by junk,
 * truncated or malformed blocks, missing paths, and blocks lying across the 1 MiB pieces the file
 * is read in. Items come back through Get in a fixed order, and "-" marks an item the block lacks.
 * Each load replaces what the previous load found, and a failed load leaves every item as "-".
 */
#include "log/VersionInfo.h"

#include "LogTestDirectory.h"
#include "platform/HExecutablePath.h"

#include <gtest/gtest.h>

namespace {

using Entries = std::vector<std::pair<std::string, std::string>>;

// Every item has a distinct value and is listed in Item order. The order test relies on entry i
// matching item i, and the missing-entry test erases entries by item index.
const Entries kFullBlock = {
    {"CompanyName", "Company"},      {"FileDescription", "Description"},
    {"FileVersion", "2, 1, 0, 0"},   {"InternalName", "Internal"},
    {"LegalCopyright", "Copyright"}, {"OriginalFileName", "Original.EXE"},
    {"ProductName", "Product"},      {"ProductVersion", "2, 1"},
    {"Comments", "Comments"},        {"LegalTrademarks", "Trademarks"},
    {"PrivateBuild", "Private"},     {"SpecialBuild", "Special"},
};

// Reads each item by its index, from 0 to kItemCount - 1, so a comparison covers every item.
std::vector<std::string> All(const VersionInfo& info) {
    std::vector<std::string> values;
    for (int i = 0; i < VersionInfo::kItemCount; ++i) {
        values.push_back(info.Get(static_cast<VersionInfo::Item>(i)));
    }
    return values;
}

// What every item reads after a load that found no block.
const std::vector<std::string> kAllMissing(VersionInfo::kItemCount, "-");

class VersionInfoTest : public ::testing::Test {
  protected:
    LogTestDirectory dir;
    VersionInfo info;
};

TEST_F(VersionInfoTest, TheRunningProgramCarriesItsOwnVersionInformation) {
    ASSERT_TRUE(info.LoadFromFile(HExecutablePath::Running()));
    EXPECT_EQ(info.GetCompanyName(), "Kestrel Harbour");
    EXPECT_EQ(info.GetFileDescription(), "PL46 for Windows");
    EXPECT_EQ(info.GetFileVersion(), VersionInfo::kFileVersion);
    EXPECT_EQ(info.GetInternalName(), "PL46 for Windows");
    EXPECT_NE(info.GetLegalCopyright().find("Kestrel Harbour"), std::string::npos);
    EXPECT_EQ(info.GetOriginalFileName(), "PL46Win.EXE");
    EXPECT_EQ(info.GetProductName(), "PL46 Application");
    EXPECT_EQ(info.GetProductVersion(), VersionInfo::kFileVersion);
    // Empty strings, not "-", show that these entries exist in the program's block with no text.
    EXPECT_EQ(info.GetComments(), "");
    EXPECT_EQ(info.GetLegalTrademarks(), "");
    EXPECT_EQ(info.GetPrivateBuild(), "");
    EXPECT_EQ(info.GetSpecialBuild(), "");
}

TEST_F(VersionInfoTest, ItemsComeInTheirFixedOrder) {
    dir.Write("ordered.bin", VersionInfo::EncodeBlock(kFullBlock));
    ASSERT_TRUE(info.LoadFromFile(dir / "ordered.bin"));
    std::vector<std::string> expected;
    for (const auto& [key, value] : kFullBlock) {
        expected.push_back(value);
    }
    EXPECT_EQ(All(info), expected);
    for (int i = 0; i < VersionInfo::kItemCount; ++i) {
        EXPECT_EQ(VersionInfo::Key(static_cast<VersionInfo::Item>(i)), kFullBlock[i].first);
    }
}

TEST_F(VersionInfoTest, AMissingEntryGivesADashForThatItemOnly) {
    Entries entries = kFullBlock;
    entries.erase(entries.begin() + VersionInfo::LegalTrademarks);
    // The block sits between arbitrary bytes, so it must be found by searching, not at a fixed
    // offset.
    dir.Write("program.bin", "\x7f"
                             "ELF junk before" +
                                 VersionInfo::EncodeBlock(entries) + "junk after");
    ASSERT_TRUE(info.LoadFromFile(dir / "program.bin"));
    EXPECT_EQ(info.GetLegalTrademarks(), "-");
    EXPECT_EQ(info.GetCompanyName(), "Company");
    EXPECT_EQ(info.GetSpecialBuild(), "Special");
    EXPECT_EQ(info.GetComments(), "Comments");
}

TEST_F(VersionInfoTest, FilesWithoutAUsableBlockGiveDashesEverywhere) {
    const std::string block = VersionInfo::EncodeBlock(kFullBlock);
    // The leading bytes of an encoded block, as many as come before the first entry in the full
    // block, taken from an empty block so that they carry no entry.
    const std::string begin = VersionInfo::EncodeBlock({}).substr(0, block.find("Company"));
    struct Case {
        const char* name;
        std::string content;
    };
    const Case cases[] = {
        {"empty", ""},
        {"plain", std::string(5000, 'a')},
        {"cut-short", block.substr(0, block.size() - 3)},
        {"begin-only", begin + "CompanyName=x"},
        {"bad-entry", begin + "no equals sign" + std::string(1, '\0') +
                          block.substr(block.size() - (block.size() - begin.size()) / 4)},
    };
    for (const auto& c : cases) {
        dir.Write(c.name, c.content);
        EXPECT_FALSE(info.LoadFromFile(dir / c.name)) << c.name;
        EXPECT_EQ(All(info), kAllMissing) << c.name;
    }
    // A missing file, a directory and an empty path also fail and leave dashes.
    EXPECT_FALSE(info.LoadFromFile(dir / "does-not-exist"));
    EXPECT_EQ(All(info), kAllMissing);
    EXPECT_FALSE(info.LoadFromFile(dir.Path()));
    EXPECT_EQ(All(info), kAllMissing);
    EXPECT_FALSE(info.LoadFromFile({}));
    EXPECT_EQ(All(info), kAllMissing);
}

TEST_F(VersionInfoTest, ALoadForgetsTheValuesOfTheLastOne) {
    dir.Write("good.bin", VersionInfo::EncodeBlock(kFullBlock));
    dir.Write("partial.bin", VersionInfo::EncodeBlock({{"FileVersion", "9"}}));
    ASSERT_TRUE(info.LoadFromFile(dir / "good.bin"));
    ASSERT_TRUE(info.LoadFromFile(dir / "partial.bin"));
    // Only FileVersion is set and everything else is a dash, which shows that nothing from
    // good.bin lingers.
    std::vector<std::string> expected = kAllMissing;
    expected[VersionInfo::FileVersion] = "9";
    EXPECT_EQ(All(info), expected);
    EXPECT_FALSE(info.LoadFromFile(dir / "nothing"));
    EXPECT_EQ(All(info), kAllMissing);
}

TEST_F(VersionInfoTest, ABrokenBlockDoesNotHideALaterGoodOne) {
    const std::string good = VersionInfo::EncodeBlock({{"FileVersion", "good"}});
    // The broken copy keeps the real start of a block but is followed by garbage. After 100 filler
    // bytes comes a complete block.
    const std::string broken = good.substr(0, good.find("FileVersion")) + "\x01\x02\x03";
    dir.Write("two.bin", broken + std::string(100, 'x') + good);
    ASSERT_TRUE(info.LoadFromFile(dir / "two.bin"));
    EXPECT_EQ(info.GetFileVersion(), "good");
}

TEST_F(VersionInfoTest, BlocksAreFoundWhereverTheyLieInALargeFile) {
    // The file is read in 1 MiB pieces; put the block across every kind of seam.
    const std::string block = VersionInfo::EncodeBlock({{"FileVersion", "seam"}});
    const std::size_t mib = std::size_t{1} << 20;
    for (const std::size_t offset :
         {mib - 5, mib - block.size() / 2, mib - block.size(), mib, 2 * mib + 1, 3 * mib - 1}) {
        std::string content(offset, '\0');
        content += block;
        // The trailing zeros put bytes after the block, so the block does not end the file.
        content += std::string(64, '\0');
        dir.Write("large.bin", content);
        EXPECT_TRUE(info.LoadFromFile(dir / "large.bin")) << offset;
        EXPECT_EQ(info.GetFileVersion(), "seam") << offset;
    }
}

} // namespace
