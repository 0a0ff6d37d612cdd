#include "document/CPL46Doc.h"

#include "FileTestUtil.h"
#include "ScopedCurrentDirectory.h"
#include "ScriptedPrompts.h"
#include "TempDir.h"
#include "document/HMessages.h"
#include "params/HDefaultImages.h"
#include "params/HUSAChannelParams.h"

#include <gtest/gtest.h>
#include <random>

namespace {

using Answer = HDocumentPrompts::Answer;

std::vector<std::uint8_t> RandomImage(unsigned seed) {
    std::mt19937 random(seed);
    std::vector<std::uint8_t> bytes(kImageSize);
    for (auto& b : bytes) {
        b = static_cast<std::uint8_t>(random());
    }
    return bytes;
}

// Each test runs in a fresh folder that is both the program's folder and the
// current directory, unless it says otherwise.
class DocumentTest : public ::testing::Test {
  protected:
    TempDir dir;
    ScopedCurrentDirectory cwd{dir.Path()};
    ScriptedPrompts prompts;

    std::unique_ptr<CPL46Doc> StartDocument() {
        auto doc = std::make_unique<CPL46Doc>(prompts, dir.Path());
        doc->BuildDocument(KH250S);
        return doc;
    }
};

TEST_F(DocumentTest, FirstStartCreatesTheDefaultFileAndTheNextOpensIt) {
    auto first = StartDocument();
    EXPECT_EQ(first->CurrentFilePath(), "<none>");
    ASSERT_TRUE(std::filesystem::exists(dir / "default018.l46"));
    const auto* builtIn = HDefaultImages::Find(KH250S);
    EXPECT_EQ(ReadBytes(dir / "default018.l46"),
              std::vector<std::uint8_t>(builtIn->begin(), builtIn->end()));

    auto second = StartDocument();
    EXPECT_EQ(second->CurrentFilePath(), (dir / "default018.l46").string());
    EXPECT_TRUE(prompts.messages.empty());
}

TEST_F(DocumentTest, ProgramFolderDefaultFileIsUsedAsTheStartingImage) {
    auto bytes = std::vector<std::uint8_t>(HDefaultImages::Find(KH250S)->begin(),
                                           HDefaultImages::Find(KH250S)->end());
    bytes[0x1200] = 0x42; // a byte no setting names
    WriteBytes(dir / "default018.l46", bytes);
    auto doc = StartDocument();
    EXPECT_EQ(doc->Image()[0x1200], 0x42);
}

TEST_F(DocumentTest, DefaultFileThatCannotBeCreatedIsReported) {
    TempDir programDir;
    std::filesystem::create_directory(dir / "default018.l46"); // a folder in the way
    CPL46Doc doc(prompts, programDir.Path());
    doc.BuildDocument(KH250S);
    ASSERT_EQ(prompts.messages.size(), 1U);
    EXPECT_EQ(prompts.messages[0].first, HMessages::Format(kMsgCreateFailed, "default018.l46"));
    EXPECT_EQ(doc.CurrentFilePath(), "<none>");
    EXPECT_EQ(doc.Image(), *HDefaultImages::Find(KH250S));
    EXPECT_EQ(doc.Usa().GetNumberText(20), "16") << "the built-in image is decoded";
}

TEST_F(DocumentTest, ProductTypeSwitchAndFileNew) {
    auto doc = StartDocument();
    prompts.saveChanges = {Answer::No, Answer::No};
    ASSERT_TRUE(doc->ChangeProductType(KH350S));
    EXPECT_EQ(doc->Image()[0x0007], 0xFF);
    EXPECT_EQ(doc->GetProductType(), KH350S);
    EXPECT_TRUE(std::filesystem::exists(dir / "default019.l46"));
    ASSERT_TRUE(doc->FileNew());
    EXPECT_EQ(doc->Image()[0x0007], 0x7F);
    EXPECT_EQ(doc->GetProductType(), KH250S);
}

TEST_F(DocumentTest, CancelAtTheSaveChangesQuestionLeavesEverything) {
    auto doc = StartDocument();
    WriteBytes(dir / "other.L46", RandomImage(1));
    const HImageBytes before = doc->Image();
    const std::string path = doc->CurrentFilePath();
    prompts.saveChanges = {Answer::Cancel, Answer::Cancel, Answer::Cancel};
    EXPECT_FALSE(doc->FileNew());
    EXPECT_FALSE(doc->ChangeProductType(KH350S));
    EXPECT_EQ(doc->Open(dir / "other.L46"), CPL46Doc::OpenResult::Cancelled);
    EXPECT_EQ(doc->Image(), before);
    EXPECT_EQ(doc->CurrentFilePath(), path);
}

TEST_F(DocumentTest, YesThenCancelledSaveAsStopsTheCommand) {
    auto doc = StartDocument();
    doc->Usa().SetText(0, 0, "MINE");
    prompts.saveChanges = {Answer::Yes};
    prompts.saveAsPaths = {std::nullopt};
    EXPECT_FALSE(doc->FileNew());
    EXPECT_EQ(doc->Usa().GetNameText(0), "MINE") << "the edit is still there";
}

TEST_F(DocumentTest, OpenRefusesFilesOfTheWrongSize) {
    auto doc = StartDocument();
    const HImageBytes before = doc->Image();
    for (std::size_t size : {std::size_t{kImageSize - 1}, std::size_t{kImageSize + 1}}) {
        WriteBytes(dir / "bad.L46", std::vector<std::uint8_t>(size, 0));
        EXPECT_EQ(doc->Open(dir / "bad.L46"), CPL46Doc::OpenResult::Refused);
        ASSERT_FALSE(prompts.messages.empty());
        EXPECT_EQ(prompts.messages.back().first, HMessages::Format(kMsgInvalidFormat));
        EXPECT_EQ(prompts.messages.back().second, HDocumentPrompts::Icon::Error);
    }
    EXPECT_EQ(doc->Open(dir / "missing.L46"), CPL46Doc::OpenResult::Refused);
    EXPECT_EQ(prompts.messages.back().first,
              HMessages::Format(kMsgOpenFailed, (dir / "missing.L46").string()));
    EXPECT_EQ(doc->Image(), before);
    EXPECT_EQ(prompts.saveChangesAsked, 0);
}

TEST_F(DocumentTest, AnyImageOpensAndSavesBackWithUnnamedBytesUnchanged) {
    auto doc = StartDocument();
    const auto original = RandomImage(7);
    WriteBytes(dir / "radio.L46", original);
    prompts.saveChanges = {Answer::No};
    ASSERT_EQ(doc->Open(dir / "radio.L46"), CPL46Doc::OpenResult::Opened);
    EXPECT_EQ(doc->CurrentFilePath(), (dir / "radio.L46").string());
    ASSERT_TRUE(doc->Save());
    const auto saved = ReadBytes(dir / "radio.L46");
    ASSERT_EQ(saved.size(), original.size());
    // Areas that no setting names: radio-owned data, and the space between the tables.
    for (auto [first, last] : {std::pair{0x0000, 0x0001}, std::pair{0x1100, 0x1130},
                               std::pair{0x1146, 0x207F}, std::pair{0x24D0, kImageSize - 1}}) {
        for (int i = first; i <= last; ++i) {
            ASSERT_EQ(saved[static_cast<std::size_t>(i)], original[static_cast<std::size_t>(i)])
                << "byte " << i;
        }
    }
}

TEST_F(DocumentTest, OpeningTheOpenFileAgainAsksTwice) {
    auto doc = StartDocument();
    WriteBytes(dir / "a.L46", RandomImage(3));
    prompts.saveChanges = {Answer::No, Answer::No, Answer::No};
    ASSERT_EQ(doc->Open(dir / "a.L46"), CPL46Doc::OpenResult::Opened);
    EXPECT_EQ(prompts.saveChangesAsked, 1);
    ASSERT_EQ(doc->Open(dir / "a.L46"), CPL46Doc::OpenResult::Opened);
    EXPECT_EQ(prompts.saveChangesAsked, 3);
    EXPECT_EQ(doc->CurrentFilePath(), (dir / "a.L46").string());
}

TEST_F(DocumentTest, SavingAFreshDocumentAsksForAPathAndKeepsItWhole) {
    auto doc = StartDocument();
    std::filesystem::create_directories(dir / "a-rather-long-folder-name-for-the-boat-files");
    const std::string path =
        (dir / "a-rather-long-folder-name-for-the-boat-files" / "my-boat-settings-2026.L46")
            .string();
    ASSERT_GT(path.size(), 64U);
    prompts.saveAsPaths = {path};
    ASSERT_TRUE(doc->Save());
    EXPECT_EQ(prompts.saveAsAsked, 1);
    EXPECT_EQ(doc->CurrentFilePath(), path);
    EXPECT_EQ(ReadBytes(path).size(), std::size_t{kImageSize});
}

TEST_F(DocumentTest, SavingOverTheFirstDefaultFileAsks) {
    auto doc = StartDocument();
    std::filesystem::create_directory(dir / "sub");
    struct Case {
        std::string name;
        bool asks;
    };
    const Case cases[] = {{"DEFAULT018.L46", true},
                          {"Default018.l46", true},
                          {"default019.l46", false},
                          {"default018.l46.bak", false}};
    for (const Case& c : cases) {
        prompts.questions.clear();
        prompts.yesNo = {Answer::No};
        prompts.saveAsPaths = {(dir / "sub" / c.name).string()};
        const bool saved = doc->SaveAs();
        EXPECT_EQ(prompts.questions.size(), c.asks ? 1U : 0U) << c.name;
        EXPECT_EQ(saved, !c.asks) << c.name;
        EXPECT_EQ(std::filesystem::exists(dir / "sub" / c.name), !c.asks) << c.name;
        if (c.asks) {
            EXPECT_EQ(prompts.questions[0], "Do  you want to write default file?");
        }
        prompts.yesNo.clear();
    }
}

TEST_F(DocumentTest, ReadOnlyFileIsNotTouched) {
    auto doc = StartDocument();
    const auto original = RandomImage(5);
    WriteBytes(dir / "ro.L46", original);
    prompts.saveChanges = {Answer::No};
    ASSERT_EQ(doc->Open(dir / "ro.L46"), CPL46Doc::OpenResult::Opened);
    doc->Usa().SetText(0, 0, "CHANGED");
    std::filesystem::permissions(dir / "ro.L46", std::filesystem::perms::owner_read);
    EXPECT_FALSE(doc->Save());
    EXPECT_EQ(prompts.messages.back().first,
              HMessages::Format(kMsgReadOnly, (dir / "ro.L46").string()));
    EXPECT_EQ(ReadBytes(dir / "ro.L46"), original);
}

TEST_F(DocumentTest, FailedWriteLeavesThePreviousContentAndSaysSo) {
    auto doc = StartDocument();
    std::filesystem::create_directory(dir / "taken.L46"); // cannot be replaced by a file
    prompts.saveAsPaths = {(dir / "taken.L46").string()};
    EXPECT_FALSE(doc->SaveAs());
    EXPECT_EQ(prompts.messages.back().first, "Problem writing to file");
    EXPECT_TRUE(std::filesystem::is_directory(dir / "taken.L46"));

    prompts.saveAsPaths = {(dir / "no-such-folder" / "a.L46").string()};
    EXPECT_FALSE(doc->SaveAs());
    EXPECT_EQ(prompts.messages.back().first,
              HMessages::Format(kMsgCreateFailed, (dir / "no-such-folder" / "a.L46").string()));
}

TEST_F(DocumentTest, EditsReachTheSavedFile) {
    auto doc = StartDocument();
    doc->Usa().SetText(20, 0, "DISTRESS");
    prompts.saveAsPaths = {(dir / "edited.L46").string()};
    ASSERT_TRUE(doc->Save());
    prompts.saveChanges = {Answer::No};
    CPL46Doc reopened(prompts, dir.Path());
    ASSERT_TRUE(reopened.LoadFile(dir / "edited.L46"));
    EXPECT_EQ(reopened.Usa().GetNameText(20), "DISTRESS");
}

} // namespace
