/*
 * Drives CPL46Doc through its file life cycle, with ScriptedPrompts standing in for the user. Each
 * test queues the answers a command may ask for (save changes, a Save As path, yes or no), then
 * checks the recorded messages, the question counts, the image bytes and the current path. The
 * tests cover where each type's default file is looked for and created, product-type switches and
 * File New, Open and its refusals, Save and Save As with their failures, the modified flag, and
 * how edits and unnamed bytes survive a saved file.
 */
#include "document/CPL46Doc.h"

#include "FileTestUtil.h"
#include "ImagePattern.h"
#include "ScopedCurrentDirectory.h"
#include "ScriptedPrompts.h"
#include "TempDir.h"
#include "document/HMessages.h"
#include "document/HSaveFailure.h"
#include "params/HAvailableChannelParams.h"
#include "params/HCommonParams.h"
#include "params/HDefaultImages.h"
#include "params/HImageModel.h"
#include "params/HUSAChannelParams.h"

#include <functional>
#include <gtest/gtest.h>
#include <random>

namespace {

using Answer = HDocumentPrompts::Answer;

// Gives the bytes of RandomImage as a vector, for WriteBytes and for byte-by-byte comparison.
std::vector<std::uint8_t> RandomBytes(unsigned seed) {
    const HImageBytes image = RandomImage(seed);
    return {image.begin(), image.end()};
}

// Each test runs in a fresh folder that is both the program's folder and the
// current directory, unless it says otherwise.
class DocumentTest : public ::testing::Test {
  protected:
    TempDir dir;
    // Declared after dir, so dir already exists when its path is taken; members are destroyed in
    // reverse order, so the old current directory comes back before the folder is removed.
    ScopedCurrentDirectory cwd{dir.Path()};
    ScriptedPrompts prompts;

    std::unique_ptr<CPL46Doc> StartDocument() {
        // Passes the fixture's folder as the program folder; with no third argument, the default
        // file is written in the current directory, which here is the same folder.
        auto doc = std::make_unique<CPL46Doc>(prompts, dir.Path());
        doc->BuildDocument(HProductType::KH250S);
        return doc;
    }
};

TEST_F(DocumentTest, FirstStartCreatesTheDefaultFileAndTheNextOpensIt) {
    // A first start finds no default file, so the document has no path and writes the built-in
    // image to default018.l46; the second start opens that file with no message.
    auto first = StartDocument();
    EXPECT_EQ(first->CurrentFilePath(), "<none>");
    ASSERT_TRUE(std::filesystem::exists(dir / "default018.l46"));
    const auto* builtIn = HDefaultImages::Find(HProductType::KH250S);
    EXPECT_EQ(ReadBytes(dir / "default018.l46"),
              std::vector<std::uint8_t>(builtIn->begin(), builtIn->end()));

    auto second = StartDocument();
    EXPECT_EQ(second->CurrentFilePath(), (dir / "default018.l46").string());
    EXPECT_TRUE(prompts.messages.empty());
}

TEST_F(DocumentTest, ProgramFolderDefaultFileIsUsedAsTheStartingImage) {
    auto bytes = std::vector<std::uint8_t>(HDefaultImages::Find(HProductType::KH250S)->begin(),
                                           HDefaultImages::Find(HProductType::KH250S)->end());
    // Changing an unnamed byte marks the file, so the encoded image shows the file was loaded
    // rather than the built-in image.
    bytes[0x1200] = 0x42; // a byte no setting names
    WriteBytes(dir / "default018.l46", bytes);
    auto doc = StartDocument();
    EXPECT_EQ(doc->Encode()[0x1200], 0x42);
}

TEST_F(DocumentTest, DefaultFileThatCannotBeCreatedIsReported) {
    // An empty program folder has no default file to read, so the document must create one in the
    // current directory, where a folder of that name blocks it.
    TempDir programDir;
    std::filesystem::create_directory(dir / "default018.l46"); // a folder in the way
    CPL46Doc doc(prompts, programDir.Path());
    doc.BuildDocument(HProductType::KH250S);
    // Exactly one message is expected: the create failure joined with the advice for a path that
    // is not a regular file. The document then runs on the decoded built-in image, with no path.
    ASSERT_EQ(prompts.messages.size(), 1U);
    EXPECT_EQ(prompts.messages[0].first,
              HMessages::Format(kMsgCreateFailed, "default018.l46") + "\r\n" +
                  HSaveFailure::Advice(HAtomicFileWriter::kNotRegularFile, 0));
    EXPECT_EQ(doc.CurrentFilePath(), "<none>");
    EXPECT_EQ(doc.Encode(), *HDefaultImages::Find(HProductType::KH250S));
    EXPECT_EQ(doc.Usa().GetNumberText(20), "16") << "the built-in image is decoded";
}

TEST_F(DocumentTest, ProductTypeSwitchAndFileNew) {
    auto doc = StartDocument();
    // The two No answers cover any save-changes question the two commands raise, so nothing is
    // written.
    prompts.saveChanges = {Answer::No, Answer::No};
    ASSERT_TRUE(doc->ChangeProductType(HProductType::KH350S));
    // Byte 0x0007 differs between the two types' images, so it shows which type's defaults are
    // loaded.
    EXPECT_EQ(doc->Encode()[0x0007], 0xFF);
    EXPECT_EQ(doc->GetProductType(), HProductType::KH350S);
    // Switching type creates that type's default file, just as the first start did for the first
    // type.
    EXPECT_TRUE(std::filesystem::exists(dir / "default019.l46"));
    ASSERT_TRUE(doc->FileNew());
    EXPECT_EQ(doc->Encode()[0x0007], 0x7F);
    EXPECT_EQ(doc->GetProductType(), HProductType::KH250S);
}

TEST_F(DocumentTest, CancelAtTheSaveChangesQuestionLeavesEverything) {
    auto doc = StartDocument();
    doc->Usa().SetText(0, 0, "MINE");
    WriteBytes(dir / "other.L46", RandomBytes(1));
    const HImageBytes before = doc->Encode();
    const std::string path = doc->CurrentFilePath();
    // One Cancel per command: each command is stopped at the question and leaves the edit, the
    // image and the path as they were.
    prompts.saveChanges = {Answer::Cancel, Answer::Cancel, Answer::Cancel};
    EXPECT_FALSE(doc->FileNew());
    EXPECT_FALSE(doc->ChangeProductType(HProductType::KH350S));
    EXPECT_EQ(doc->Open(dir / "other.L46"), CPL46Doc::OpenResult::Cancelled);
    EXPECT_EQ(doc->Encode(), before);
    EXPECT_EQ(doc->CurrentFilePath(), path);
}

TEST_F(DocumentTest, YesThenCancelledSaveAsStopsTheCommand) {
    auto doc = StartDocument();
    doc->Usa().SetText(0, 0, "MINE");
    prompts.saveChanges = {Answer::Yes};
    // nullopt stands for a cancelled Save As dialog; Yes leads into that dialog, and its
    // cancellation stops File New.
    prompts.saveAsPaths = {std::nullopt};
    EXPECT_FALSE(doc->FileNew());
    EXPECT_EQ(doc->Usa().GetNameText(0), "MINE") << "the edit is still there";
}

TEST_F(DocumentTest, OpenRefusesFilesOfTheWrongSize) {
    auto doc = StartDocument();
    const HImageBytes before = doc->Encode();
    // Files one byte short and one byte long are both refused with the invalid-format error; a
    // missing file gets the open-failed message with its path.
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
    EXPECT_EQ(doc->Encode(), before);
    // No refused open changes the image, and none of them asks the save-changes question.
    EXPECT_EQ(prompts.saveChangesAsked, 0);
}

TEST_F(DocumentTest, AnyImageOpensAndSavesBackWithUnnamedBytesUnchanged) {
    auto doc = StartDocument();
    const auto original = RandomBytes(7);
    WriteBytes(dir / "radio.L46", original);
    prompts.saveChanges = {Answer::No};
    ASSERT_EQ(doc->Open(dir / "radio.L46"), CPL46Doc::OpenResult::Opened);
    EXPECT_EQ(doc->CurrentFilePath(), (dir / "radio.L46").string());
    // Save writes back to the opened file, whose bytes are then compared over the listed ranges.
    ASSERT_TRUE(doc->Save());
    const auto saved = ReadBytes(dir / "radio.L46");
    ASSERT_EQ(saved.size(), original.size());
    // Areas that no setting names: radio-owned data, and the space between the tables.
    for (auto [first, last] : {std::pair{0x0000, 0x0001}, std::pair{0x1100, 0x1130},
                               std::pair{0x1146, 0x207F}, std::pair{0x24D0, kImageSize - 1}}) {
        // Ranges are inclusive; ASSERT stops at the first differing byte and reports its offset.
        for (int i = first; i <= last; ++i) {
            ASSERT_EQ(saved[static_cast<std::size_t>(i)], original[static_cast<std::size_t>(i)])
                << "byte " << i;
        }
    }
}

TEST_F(DocumentTest, OpeningTheOpenFileAgainAsksTwice) {
    auto doc = StartDocument();
    WriteBytes(dir / "a.L46", RandomBytes(3));
    prompts.saveChanges = {Answer::No, Answer::No, Answer::No};
    // Marking the document modified forces the save-changes question. Opening the already open
    // file again raises the count from 1 to 3, so that open asks twice; three No answers cover
    // every ask.
    doc->SetModified(true);
    ASSERT_EQ(doc->Open(dir / "a.L46"), CPL46Doc::OpenResult::Opened);
    EXPECT_EQ(prompts.saveChangesAsked, 1);
    doc->SetModified(true);
    ASSERT_EQ(doc->Open(dir / "a.L46"), CPL46Doc::OpenResult::Opened);
    EXPECT_EQ(prompts.saveChangesAsked, 3);
    EXPECT_EQ(doc->CurrentFilePath(), (dir / "a.L46").string());
}

// A radio's image belongs to no file: Save asks where to write it and leaves
// the file that was open alone; opening that file again reads it afresh.
TEST_F(DocumentTest, ImageFromARadioIsSavedOnlyWhereTheUserChooses) {
    auto doc = StartDocument();
    const auto opened = RandomBytes(5);
    WriteBytes(dir / "boat.L46", opened);
    ASSERT_EQ(doc->Open(dir / "boat.L46"), CPL46Doc::OpenResult::Opened);
    // Taking a radio's image detaches the document from boat.L46 and marks it modified, so the
    // next Save must ask for a path.
    doc->TakeRadioImage(RandomImage(6));
    EXPECT_EQ(doc->CurrentFilePath(), CPL46Doc::kNoFile);
    EXPECT_EQ(doc->Title(), CPL46Doc::kFromRadioTitle);
    EXPECT_TRUE(doc->IsModified());

    // A cancelled dialog makes Save fail and leaves both the title and boat.L46 untouched.
    prompts.saveAsPaths = {std::nullopt};
    EXPECT_FALSE(doc->Save());
    EXPECT_EQ(prompts.saveAsAsked, 1);
    EXPECT_EQ(ReadBytes(dir / "boat.L46"), opened);
    EXPECT_EQ(doc->Title(), CPL46Doc::kFromRadioTitle);

    // A chosen path becomes the title and clears the modified flag, while boat.L46 keeps the bytes
    // it was opened with.
    prompts.saveAsPaths = {(dir / "radio.L46").string()};
    ASSERT_TRUE(doc->Save());
    EXPECT_EQ(doc->Title(), (dir / "radio.L46").string());
    EXPECT_FALSE(doc->IsModified());
    EXPECT_EQ(ReadBytes(dir / "boat.L46"), opened);

    // The second radio image is modified, so opening boat.L46 asks once; No discards the image,
    // and the file is read anew, unmodified.
    doc->TakeRadioImage(RandomImage(6));
    prompts.saveChanges = {Answer::No};
    ASSERT_EQ(doc->Open(dir / "boat.L46"), CPL46Doc::OpenResult::Opened);
    EXPECT_EQ(prompts.saveChangesAsked, 1);
    EXPECT_EQ(doc->Title(), (dir / "boat.L46").string());
    EXPECT_FALSE(doc->IsModified());
}

TEST_F(DocumentTest, SavingAFreshDocumentAsksForAPathAndKeepsItWhole) {
    auto doc = StartDocument();
    std::filesystem::create_directories(dir / "a-rather-long-folder-name-for-the-boat-files");
    const std::string path =
        (dir / "a-rather-long-folder-name-for-the-boat-files" / "my-boat-settings-2026.L46")
            .string();
    // The path is made longer than 64 characters so the test shows it is stored whole; this ASSERT
    // makes sure of that length.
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
    // The default-name check ignores case and the folder, so both spellings in sub/ ask, while
    // another number or an extra suffix does not. The No answer declines, so SaveAs fails and no
    // file appears.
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
        // Clearing the answers keeps an unused No from reaching the next case.
        prompts.yesNo.clear();
    }
}

TEST_F(DocumentTest, ReadOnlyFileIsNotTouched) {
    auto doc = StartDocument();
    const auto original = RandomBytes(5);
    WriteBytes(dir / "ro.L46", original);
    prompts.saveChanges = {Answer::No};
    ASSERT_EQ(doc->Open(dir / "ro.L46"), CPL46Doc::OpenResult::Opened);
    doc->Usa().SetText(0, 0, "CHANGED");
    // Only the owner's read bit is left, so Save fails with the read-only message and the file
    // keeps its first bytes.
    std::filesystem::permissions(dir / "ro.L46", std::filesystem::perms::owner_read);
    EXPECT_FALSE(doc->Save());
    EXPECT_EQ(prompts.messages.back().first,
              HMessages::Format(kMsgReadOnly, (dir / "ro.L46").string()));
    EXPECT_EQ(ReadBytes(dir / "ro.L46"), original);
}

TEST_F(DocumentTest, FailedWriteLeavesThePreviousContentAndSaysSo) {
    auto doc = StartDocument();
    // A folder at the target path cannot be replaced by a file; the message adds advice for that
    // case, and the folder stays.
    std::filesystem::create_directory(dir / "taken.L46"); // cannot be replaced by a file
    prompts.saveAsPaths = {(dir / "taken.L46").string()};
    EXPECT_FALSE(doc->SaveAs());
    EXPECT_EQ(prompts.messages.back().first,
              HMessages::Format(kMsgCreateFailed, (dir / "taken.L46").string()) + "\r\n" +
                  "The name belongs to a device, a pipe or a folder, not a file: choose another "
                  "name.");
    EXPECT_TRUE(std::filesystem::is_directory(dir / "taken.L46"));

    // A path inside a folder that does not exist gets its own advice text.
    prompts.saveAsPaths = {(dir / "no-such-folder" / "a.L46").string()};
    EXPECT_FALSE(doc->SaveAs());
    EXPECT_EQ(prompts.messages.back().first,
              HMessages::Format(kMsgCreateFailed, (dir / "no-such-folder" / "a.L46").string()) +
                  "\r\nThe folder does not exist: choose an existing folder, or create it "
                  "first.");
}

TEST_F(DocumentTest, FailedSaveAsKeepsTheDocumentsFile) {
    auto doc = StartDocument();
    prompts.saveAsPaths = {(dir / "mine.L46").string()};
    ASSERT_TRUE(doc->SaveAs());
    doc->Usa().SetText(0, 0, "LATER");
    // Two failures in a row: a missing folder, then an existing folder as the target. On the
    // second pass create_directory leaves the existing folder as it is. Neither failure changes
    // the document's file.
    for (const char* failing : {"no-such-folder/a.L46", "taken.L46"}) {
        std::filesystem::create_directory(dir / "taken.L46");
        prompts.saveAsPaths = {(dir / failing).string()};
        EXPECT_FALSE(doc->SaveAs()) << failing;
        EXPECT_EQ(doc->CurrentFilePath(), (dir / "mine.L46").string()) << failing;
    }
    // Ctrl+S and the close question go on writing the file the title shows.
    ASSERT_TRUE(doc->Save());
    // A fresh document reading the file confirms that the later edit went to mine.L46.
    CPL46Doc reopened(prompts, dir.Path());
    ASSERT_TRUE(reopened.LoadFile(dir / "mine.L46"));
    EXPECT_EQ(reopened.Usa().GetNameText(0), "LATER");
}

TEST_F(DocumentTest, ModifiedFollowsEditsLoadsAndSaves) {
    auto doc = StartDocument();
    EXPECT_FALSE(doc->IsModified()) << "a fresh document";
    doc->Usa().SetText(0, 0, "MINE");
    EXPECT_TRUE(doc->IsModified()) << "a channel table edit";
    prompts.saveAsPaths = {(dir / "mine.L46").string()};
    ASSERT_TRUE(doc->Save());
    EXPECT_FALSE(doc->IsModified()) << "after saving";
    HCommonParams& common = doc->Model().common;
    // Sets 1 if the value is 0, and 0 otherwise, so the write is always a real change.
    common.SetValue(0, common.GetValue(0) == 0 ? 1 : 0);
    EXPECT_TRUE(doc->IsModified()) << "a settings page's edit";
    doc->SetModified(false);
    EXPECT_FALSE(doc->IsModified()) << "marked unchanged, as an undo back to the saved state does";
    doc->SetModified(true);
    EXPECT_TRUE(doc->IsModified()) << "marked changed";
    // Loading clears the flag, even though it was set just before.
    ASSERT_TRUE(doc->LoadFile(dir / "mine.L46"));
    EXPECT_FALSE(doc->IsModified()) << "after loading";
}

TEST_F(DocumentTest, TheSaveChangesQuestionComesOnlyAfterAChange) {
    WriteBytes(dir / "other.L46", RandomBytes(2));
    struct Case {
        const char* name;
        bool edit;
        int asked;
    };
    const Case cases[] = {{"unchanged", false, 0}, {"changed", true, 1}};
    for (const Case& c : cases) {
        auto doc = StartDocument();
        prompts.saveChangesAsked = 0;
        prompts.saveChanges = {Answer::No, Answer::No, Answer::No};
        using Command = std::function<bool(CPL46Doc&)>;
        // The three commands run one after another on the same document. In the changed case the
        // edit is repeated before each command, so every command meets a modified document, and
        // the count is reset so each command's asks are counted alone.
        const Command commands[] = {
            [](CPL46Doc& d) { return d.FileNew(); },
            [](CPL46Doc& d) { return d.ChangeProductType(HProductType::KH350S); },
            [this](CPL46Doc& d) {
                return d.Open(dir / "other.L46") == CPL46Doc::OpenResult::Opened;
            },
        };
        for (const Command& command : commands) {
            if (c.edit) {
                doc->Usa().SetText(1, 0, "EDIT");
            }
            prompts.saveChangesAsked = 0;
            // Each command must succeed: No discards the edit rather than cancelling.
            EXPECT_TRUE(command(*doc)) << c.name;
            EXPECT_EQ(prompts.saveChangesAsked, c.asked) << c.name;
        }
    }
}

// The model is the document: an edit of any section, made from anywhere,
// reaches the saved file, counts as a change and is undone by a restore.
TEST_F(DocumentTest, EditsOfEverySectionReachTheSavedFile) {
    struct Case {
        const char* section;
        std::function<void(HImageModel&)> edit;
        std::function<std::string(const HImageModel&)> read;
        std::string expected;
    };
    // Each case reads a value, edits one section through the model, saves, reopens the file in a
    // fresh document and reads the value back, then restores the unedited image.
    const Case cases[] = {
        {"channel table", [](HImageModel& m) { m.usa.SetText(20, 0, "LIGHTHOUSE"); },
         [](const HImageModel& m) { return m.usa.GetNameText(20); }, "LIGHTHOUSE"},
        {"group settings",
         [](HImageModel& m) { m.available.SetValue(HAvailableChannelParams::kUSATxTot, 0); },
         [](const HImageModel& m) {
             return std::to_string(m.available.GetValue(HAvailableChannelParams::kUSATxTot));
         },
         "0"},
        {"weather", [](HImageModel& m) { m.wx.SetValue(3, m.wx.Layout().index.used, 0); },
         [](const HImageModel& m) { return std::to_string(m.wx.IsUsed(3)); }, "0"},
        {"common", [](HImageModel& m) { m.common.SetValue(HCommonParams::kScanResumeTime, 3); },
         [](const HImageModel& m) {
             return std::to_string(m.common.GetValue(HCommonParams::kScanResumeTime));
         },
         "3"},
        {"DSC", [](HImageModel& m) { m.dsc.SetMMSIText("366912345"); },
         [](const HImageModel& m) { return m.dsc.GetMMSIText(); }, "366912345"},
        {"ATIS", [](HImageModel& m) { m.atis.SetATISCodeText("9234567890"); },
         [](const HImageModel& m) { return m.atis.GetATISCodeText(); }, "9234567890"},
        {"SAME", [](HImageModel& m) { m.same.SetSameCode(1, "654321"); },
         [](const HImageModel& m) { return m.same.GetSameCode(1); }, "654321"},
    };
    for (const Case& c : cases) {
        CPL46Doc doc(prompts, dir.Path());
        doc.BuildDocument(HProductType::KH350S);
        const HImageBytes unedited = doc.Encode();
        const std::string before = c.read(doc.Model());
        // The starting value must differ from the target, or the round trip would prove nothing.
        ASSERT_NE(before, c.expected) << c.section;
        c.edit(doc.Model());
        EXPECT_TRUE(doc.IsModified()) << c.section;
        const auto path = dir / "edited.L46";
        prompts.saveAsPaths = {path.string()};
        // Every case saves to the same edited.L46, overwriting the previous case's file.
        ASSERT_TRUE(doc.SaveAs()) << c.section;
        CPL46Doc reopened(prompts, dir.Path());
        ASSERT_TRUE(reopened.LoadFile(path));
        EXPECT_EQ(c.read(reopened.Model()), c.expected) << c.section;

        doc.Restore(unedited);
        EXPECT_EQ(c.read(doc.Model()), before) << c.section;
        EXPECT_EQ(doc.Encode(), unedited) << c.section;
    }
}

// Copies the built-in KH250S image with the unnamed byte 0x1200 set to mark, so the loaded image
// shows which file it came from.
std::vector<std::uint8_t> MarkedDefaults(std::uint8_t mark) {
    auto bytes = std::vector<std::uint8_t>(HDefaultImages::Find(HProductType::KH250S)->begin(),
                                           HDefaultImages::Find(HProductType::KH250S)->end());
    bytes[0x1200] = mark; // a byte no setting names
    return bytes;
}

// The program's folder differs from where default files are written, as for
// an installed program (the per-user data folder) or one started elsewhere
// (the current directory, an empty data folder).
TEST_F(DocumentTest, DefaultFilesAreFoundWhereTheyAreWrittenAndNeverReplaced) {
    struct Case {
        const char* name;
        bool besideProgram;
        bool inDataFolder;
        const char* dataFolder; // below the test folder; empty: the current directory
        std::uint8_t expectedMark;
    };
    // Distinct marks for the file beside the program and the one in the data folder; the built-in
    // image's own byte is the third outcome.
    constexpr std::uint8_t kProgramMark = 0x11;
    constexpr std::uint8_t kUserMark = 0x22;
    const std::uint8_t builtIn = (*HDefaultImages::Find(HProductType::KH250S))[0x1200];
    const Case cases[] = {
        {"the user's own, current directory", false, true, "", kUserMark},
        {"the user's own, per-user folder", false, true, "share/PL46", kUserMark},
        {"beside the program wins", true, true, "share/PL46", kProgramMark},
        {"beside the program only", true, false, "", kProgramMark},
        {"none: created", false, false, "share/PL46", builtIn},
    };
    for (const Case& c : cases) {
        TempDir programDir;
        TempDir cwdDir;
        // Replaces the fixture's current directory for this case; it is declared after both
        // TempDirs, so the directory is restored before they are removed.
        ScopedCurrentDirectory inside(cwdDir.Path());
        const std::filesystem::path dataDir =
            *c.dataFolder == '\0' ? std::filesystem::path() : cwdDir / c.dataFolder;
        const std::filesystem::path written = cwdDir / c.dataFolder / "default018.l46";
        if (c.besideProgram) {
            WriteBytes(programDir / "default018.l46", MarkedDefaults(kProgramMark));
        }
        if (c.inDataFolder) {
            std::filesystem::create_directories(written.parent_path());
            WriteBytes(written, MarkedDefaults(kUserMark));
        }
        CPL46Doc doc(prompts, programDir.Path(), dataDir);
        doc.BuildDocument(HProductType::KH250S);
        // The file beside the program wins over the data folder; with neither file present, the
        // built-in image is used.
        EXPECT_EQ(doc.Encode()[0x1200], c.expectedMark) << c.name;
        prompts.saveChanges = {Answer::No, Answer::No};
        // File New and a switch to the same type must both give the same mark as the start.
        ASSERT_TRUE(doc.FileNew()) << c.name;
        ASSERT_TRUE(doc.ChangeProductType(HProductType::KH250S)) << c.name;
        EXPECT_EQ(doc.Encode()[0x1200], c.expectedMark) << c.name;
        // Created only when there was none anywhere; a file there stays as it was.
        ASSERT_EQ(std::filesystem::exists(written), c.inDataFolder || !c.besideProgram) << c.name;
        // The data-folder file is checked only when there is no program-folder file: the user's
        // own file keeps its mark, and a created one holds the built-in byte.
        if (!c.besideProgram) {
            EXPECT_EQ(ReadBytes(written)[0x1200], c.inDataFolder ? kUserMark : builtIn) << c.name;
        }
        // The program folder is never written: its file exists only where the case put it.
        EXPECT_EQ(std::filesystem::exists(programDir / "default018.l46"), c.besideProgram)
            << c.name;
        EXPECT_TRUE(prompts.messages.empty()) << c.name;
    }
}

} // namespace
