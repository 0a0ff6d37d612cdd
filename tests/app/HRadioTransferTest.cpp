/*
 * Drives the main window's radio transfer commands end to end against a simulated radio, and
 * checks what the user is told, what the document holds and what the radio ends with. Each test
 * builds an HTransferFixture, starts the simulator with an image and options, then runs one
 * command through Fixture::Transfer. Transfer returns what the transfer window showed and can take
 * a callback that is handed the communication dialog while it runs. The scripted prompt records
 * every message and gives the answers and file names set beforehand, so SetNextAnswer and
 * SetNextFileName must come before the action that asks. After the transfer, RadioEndImage gives
 * the bytes the radio held when its session ended, and Backups lists the copies kept of what was
 * read.
 */
#include "transfer/HRadioTransfer.h"

#include "GridCells.h"
#include "HDownloadCommand.h"
#include "HTransferFixture.h"
#include "StaleCurrentGroupFiles.h"
#include "comm/HPlCommonCommunication.h"
#include "compare/HCompareDialog.h"
#include "document/CPL46Doc.h"
#include "exchange/HSettingWriter.h"
#include "navigation/HDocumentPageSource.h"
#include "navigation/HPageId.h"
#include "navigation/HPageTreePlan.h"
#include "pages/HChannelGrid.h"
#include "pages/HChannelTableModel.h"
#include "pages/HChannelsView.h"
#include "pages/HPageView.h"
#include "params/HDefaultImages.h"
#include "params/HUSAChannelParams.h"
#include "prompt/HPromptBridge.h"
#include "settings/HAppSettings.h"
#include "shell/CMainFrame.h"
#include "shell/HCommandId.h"
#include "shell/HFrameCommands.h"
#include "shell/HLeftTreeView.h"
#include "shell/HPageSplitter.h"
#include "transfer/HPL46CommunicationDialog.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <cstdint>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Answer = HUserPrompt::Answer;
using Fixture = HTransferFixture;
using Seen = HTransferSeen;

// The document's image with settings changed as `pl46 set` changes them.
QByteArray Changed(const HImageBytes& image, const QStringList& assignments) {
    // Works on a copy, so the caller's image is left as it was.
    HImageBytes changed = image;
    std::vector<std::string> keys;
    for (const QString& assignment : assignments) {
        // Each assignment becomes one key string for HSettingWriter, for example "atis.usa=1".
        keys.push_back(assignment.toStdString());
    }
    std::vector<std::string> problems;
    // If any assignment cannot be applied the whole result is empty. Callers catch that by
    // comparing its size with kImageSize.
    if (!HSettingWriter::Apply(keys, changed, problems)) {
        return {};
    }
    // Copies exactly kImageSize bytes out of the changed image.
    return QByteArray(reinterpret_cast<const char*>(changed.data()), kImageSize);
}

// Switches on USA channel 0, disabled on the default image, with the Space key
// in the channel grid: an edit that Undo takes back.
void EnableFirstUsaChannel(HTransferFixture& f) {
    // The window must be shown and active before key clicks reach the grid. Selecting the USA page
    // makes the channels view show that group.
    f.ShowActive();
    FramePart<HLeftTreeView>(*f.frame)->SelectPage(HPageId::kUsa);
    HChannelGrid* grid =
        static_cast<HChannelsView*>(FramePage(*f.frame, HPageKind::Channels))->Grid();
    // Focus plus a current cell in the enable column make Space toggle that cell as a user edit,
    // so it lands in the undo history.
    grid->setFocus();
    SetCurrentCell(grid, 0, HChannelTableModel::kEnableColumn);
    QTest::keyClick(grid, Qt::Key_Space);
}

} // namespace

// Each private slot is one test. A slot ending in _data fills the rows that QTest then runs the
// matching slot with, once per row.
class HRadioTransferTest : public QObject {
    Q_OBJECT

  private slots:
    void uploadReplacesTheDocument();
    void uploadBelongsToNoFileUntilSaved();
    void downloadSendsWhatTheCommandLineSends_data();
    void downloadSendsWhatTheCommandLineSends();
    void historyStartsAfreshWhenAnUploadReplacesTheDocument_data();
    void historyStartsAfreshWhenAnUploadReplacesTheDocument();
    void uploadAsksBeforeItReplacesEdits_data();
    void uploadAsksBeforeItReplacesEdits();
    void downloadWritesTheDocumentsSettings();
    void refusedTransfers_data();
    void refusedTransfers();
    void portThatWillNotOpenSaysWhy();
    void cancelDuringDownloadReportsTheRadioHalfWrittenAndNamesTheBackup_data();
    void cancelDuringDownloadReportsTheRadioHalfWrittenAndNamesTheBackup();
    void cancelWhileWaitingForTheRadioWritesNothing();
    void keyboardReturnsToTheMainWindowAfterATransfer_data();
    void keyboardReturnsToTheMainWindowAfterATransfer();
    void unsupportedBaudRateIsRefusedBeforeTheWindowOpens();
    void compareWithRadioListsTheDifferencesAndChangesNothing_data();
    void compareWithRadioListsTheDifferencesAndChangesNothing();
    void verifiedDownloadReadsTheRadioBack_data();
    void verifiedDownloadReadsTheRadioBack();
};

void HRadioTransferTest::uploadReplacesTheDocument() {
    Fixture f;
    const QByteArray radioImage = RadioImage(HProductType::KH350S);
    f.StartRadio(radioImage, {"--clone-mode"});
    // The simulator hands back the device path the fixture talks to. An empty one would leave the
    // transfer with no port.
    QVERIFY(!f.radio->Device().empty());
    // The test starts on another page so that moving to General after the upload can be seen.
    f.frame->SwitchPage(HPageId::kCommonSetup);

    // The bar is full by the time the success is told.
    bool barFull = false;
    // The hook runs when a message box is shown. Reading the bar there proves it was full before
    // the success was told, not filled afterwards.
    f.prompt.SetOnMessage([&barFull](QWidget* parent) {
        if (auto* dialog = qobject_cast<HPL46CommunicationDialog*>(parent)) {
            barFull = dialog->ProgressBar()->value() == dialog->ProgressBar()->maximum();
        }
    });
    const Seen seen = f.Transfer(HCommandId::kToolUpload);
    QVERIFY(barFull);
    QCOMPARE(seen.title, QStringLiteral("Upload"));
    // The transfer window has no close button and blocks the main frame while it runs.
    QVERIFY(!seen.closeButton);
    QVERIFY(seen.frameBlocked);
    QCOMPARE(f.prompt.Messages().size(), 1);
    // The success names the backup kept of what was read.
    const QString told = f.prompt.Messages().at(0).text;
    QVERIFY2(told.startsWith(QStringLiteral("Upload Complete!\n\nA copy of the settings read is "
                                            "kept in ")) &&
                 f.Backups().size() == 1 &&
                 told.contains(QFileInfo(f.Backups().constFirst()).fileName() + QLatin1Char('.')),
             qPrintable(told));
    QCOMPARE(f.prompt.Messages().at(0).icon, HUserPrompt::Icon::None);
    QCOMPARE(f.DocumentImage(), radioImage);
    // Decoded and shown: the radio's product type is checked, General is shown.
    QCOMPARE(f.document.GetProductType(), HProductType::KH350S);
    QVERIFY(FramePart<HFrameCommands>(*f.frame)
                ->Action(HCommandId::ProductTypeCommand(HProductType::KH350S))
                ->isChecked());
    QCOMPARE(FramePart<HPageSplitter>(*f.frame)->ShownView()->objectName(),
             QStringLiteral("HGeneralView"));
    // The tree was built afresh from the uploaded settings.
    HDocumentPageSource source(f.document);
    const std::vector<HPageNode> plan = HPageTreePlan::Build(source);
    for (const HPageNode& node : plan) {
        QTreeWidgetItem* item = FramePart<HLeftTreeView>(*f.frame)->ItemOfPage(node.pageId);
        QVERIFY2(item != nullptr, qPrintable(QString::number(node.pageId)));
        QCOMPARE(item->text(0), QString::fromStdString(node.label));
    }
    // After an upload General is both shown and selected in the tree.
    QCOMPARE(FramePart<HLeftTreeView>(*f.frame)->SelectedPageId(), HPageId::kGeneral);
}

// The radio's settings never silently replace the file that was open: the
// title says where they came from, and Save asks where to write them.
void HRadioTransferTest::uploadBelongsToNoFileUntilSaved() {
    Fixture f;
    const QString opened = f.dir.Path(QStringLiteral("boat.L46"));
    QVERIFY(f.OpenImage(RadioImage(HProductType::KH250S), QStringLiteral("boat.L46")));
    // Returns a file's bytes, or an empty array when it cannot be opened, so a missing file never
    // compares equal to a full image.
    const auto contents = [](const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    const QByteArray openedBefore = contents(opened);
    QCOMPARE(openedBefore.size(), kImageSize);
    const QByteArray radioImage = RadioImage(HProductType::KH350S);
    f.StartRadio(radioImage, {"--clone-mode"});

    f.Transfer(HCommandId::kToolUpload);
    QCOMPARE(f.prompt.Messages().size(), 1);
    QVERIFY(f.prompt.Messages().at(0).text.startsWith(QStringLiteral("Upload Complete!")));
    QCOMPARE(f.DocumentImage(), radioImage);
    QVERIFY2(f.frame->windowTitle().startsWith(QStringLiteral("Read from the radio* - ")),
             qPrintable(f.frame->windowTitle()));
    // The uploaded document counts as modified, because it is not yet stored in any file.
    QVERIFY(f.document.IsModified());
    // The question before the document is replaced names it the same way.
    f.prompt.SetNextAnswer(Answer::Cancel);
    FramePart<HFrameCommands>(*f.frame)->Action(HCommandId::kFileNew)->trigger();
    QCOMPARE(f.prompt.SaveChangesPaths(), QStringList{QStringLiteral("Read from the radio")});
    QCOMPARE(f.DocumentImage(), radioImage);

    // File > Save asks where to write; cancelled, nothing is written.
    QAction* save = FramePart<HFrameCommands>(*f.frame)->Action(HCommandId::kFileSave);
    // An empty file name is the scripted user cancelling the save dialog.
    f.prompt.SetNextFileName(QString());
    save->trigger();
    QCOMPARE(contents(opened), openedBefore);
    QVERIFY(f.frame->windowTitle().startsWith(QStringLiteral("Read from the radio*")));
    const QString chosen = f.dir.Path(QStringLiteral("from-radio.L46"));
    f.prompt.SetNextFileName(chosen);
    save->trigger();
    // Saving to the chosen path leaves the file opened earlier untouched, clears the modified mark
    // and puts the chosen path in the title.
    QCOMPARE(contents(opened), openedBefore);
    QCOMPARE(contents(chosen), f.DocumentImage());
    QVERIFY(!f.document.IsModified());
    QCOMPARE(f.frame->windowTitle(), chosen + QStringLiteral(" - ") + CMainFrame::kTitle);
    // Every scripted answer was used up, so no expected question went unasked.
    QCOMPARE(f.prompt.Unanswered(), 0);
}

void HRadioTransferTest::historyStartsAfreshWhenAnUploadReplacesTheDocument_data() {
    QTest::addColumn<bool>("sameAsUnedited");
    QTest::addColumn<QByteArray>("productNumber");
    QTest::addColumn<bool>("replaced");
    // The first two rows share one product number. The third uses another one, which the row name
    // marks as refused.
    const QByteArray ours("\x00\x03", 2);
    QTest::newRow("radio holds other settings") << false << ours << true;
    QTest::newRow("radio holds the settings the edit started from") << true << ours << true;
    QTest::newRow("refused upload keeps the history")
        << false << QByteArray("\x00\x04", 2) << false;
}

void HRadioTransferTest::historyStartsAfreshWhenAnUploadReplacesTheDocument() {
    QFETCH(bool, sameAsUnedited);
    QFETCH(QByteArray, productNumber);
    QFETCH(bool, replaced);
    Fixture f;
    // In the second row the radio holds the document's own image from before the edit. The history
    // must still be cleared even though the upload brings back bytes the document once had.
    const QByteArray radioImage =
        sameAsUnedited ? f.DocumentImage() : RadioImage(HProductType::KH250S, productNumber);
    f.StartRadio(radioImage, {"--clone-mode"});
    // The channel edit is made through the grid, so it goes on the undo stack; changing the model
    // directly would not test the history.
    EnableFirstUsaChannel(f);
    QAction* undo = FramePart<HFrameCommands>(*f.frame)->Action(HCommandId::kEditUndo);
    QAction* redo = FramePart<HFrameCommands>(*f.frame)->Action(HCommandId::kEditRedo);
    QVERIFY(undo->isEnabled());
    const QString undoText = undo->text();

    // No answers the save-changes question by going on without saving, so the upload is attempted
    // in every row.
    f.prompt.SetNextAnswer(Answer::No);
    f.Transfer(HCommandId::kToolUpload);
    QCOMPARE(f.prompt.SaveChangesAsked(), 1);
    QCOMPARE(f.prompt.Messages().size(), 1);
    QCOMPARE(f.prompt.Messages().at(0).text.startsWith(QStringLiteral("Upload Complete!")),
             replaced);
    QCOMPARE(f.DocumentImage() == radioImage, replaced);
    // A replaced document has nothing to undo, and the action falls back to its plain text with no
    // step named. A refused upload keeps both the enabled action and its text.
    QCOMPARE(undo->isEnabled(), !replaced);
    QCOMPARE(undo->text(), replaced ? QStringLiteral("&Undo") : undoText);
    QVERIFY(!redo->isEnabled());
    if (!replaced) {
        // The edit is kept, with the step that takes it back.
        QVERIFY(f.document.Usa().IsUsed(0));
        // Undo still takes back the channel switch, so the refused upload did not touch the
        // history.
        undo->trigger();
        QVERIFY(!f.document.Usa().IsUsed(0));
    }
}

void HRadioTransferTest::uploadAsksBeforeItReplacesEdits_data() {
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("uploaded");
    QTest::newRow("Cancel keeps the edits") << int(Answer::Cancel) << false;
    QTest::newRow("No uploads") << int(Answer::No) << true;
}

void HRadioTransferTest::uploadAsksBeforeItReplacesEdits() {
    // The answer passes through the data table as an int and is cast back to Answer.
    QFETCH(int, answer);
    QFETCH(bool, uploaded);
    Fixture f;
    const QByteArray radioImage = RadioImage(HProductType::KH350S);
    f.StartRadio(radioImage, {"--clone-mode"});
    // Editing the model directly is enough to make the document modified, so the upload asks once
    // before replacing it.
    f.document.Usa().SetText(0, HChannelData::kNameText, "EDITED");
    f.prompt.SetNextAnswer(Answer(answer));
    f.Transfer(HCommandId::kToolUpload);
    QCOMPARE(f.prompt.SaveChangesAsked(), 1);
    QCOMPARE(f.DocumentImage() == radioImage, uploaded);
    // Cancel keeps the edited name. No lets the radio's image replace it.
    QCOMPARE(f.document.Usa().GetNameText(0) == "EDITED", !uploaded);
}

void HRadioTransferTest::downloadSendsWhatTheCommandLineSends_data() {
    QTest::addColumn<int>("file");
    // One row per entry of kStaleCurrentGroupCases, named after the case and carrying its index.
    for (int k = 0; k < static_cast<int>(std::size(kStaleCurrentGroupCases)); ++k) {
        QTest::newRow(kStaleCurrentGroupCases[k].name) << k;
    }
}

// A file opened in the window and downloaded from there, and the same file
// downloaded by pl46, leave two radios that started alike with the same bytes:
// the settings the window computes on opening, not those the file holds.
void HRadioTransferTest::downloadSendsWhatTheCommandLineSends() {
    QFETCH(int, file);
    const StaleCurrentGroupCase& c = kStaleCurrentGroupCases[file];
    // The file's bytes as stored, holding the stale current group the case describes. The window
    // reworks them when the file is opened.
    const HImageBytes stale = StaleCurrentGroupImage(c);
    const HImageBytes& start = *HDefaultImages::Find(HProductType::KH250S);
    const auto bytes = [](const HImageBytes& image) {
        return QByteArray(reinterpret_cast<const char*>(image.data()), kImageSize);
    };
    Fixture f;
    QVERIFY(f.OpenImage(bytes(stale), QStringLiteral("stale.L46")));
    // Both radios start from the KH250S default image, so any difference in their end images can
    // only come from what was sent.
    f.StartRadio(bytes(start), {"--clone-mode"});
    f.Transfer(HCommandId::kDownload);
    QCOMPARE(f.prompt.Messages().size(), 1);
    QCOMPARE(f.prompt.Messages().at(0).text, QStringLiteral("Download Complete!"));
    const QByteArray fromWindow = f.RadioEndImage();

    // A second simulator in the same directory receives the same file through the command-line
    // download, with the fixture's quick timing.
    const std::unique_ptr<RadioSimProcess> radio = StartRadioSim(
        QString::fromStdString(f.dir.Root().string()), bytes(start), {"--clone-mode"});
    HDownloadCommand command;
    command.SetTiming(QuickTiming());
    std::ostringstream out;
    std::ostringstream err;
    const std::string path = f.dir.Path(QStringLiteral("stale.L46")).toStdString();
    // Exit code 0 means the command finished. The out and err streams only give Run somewhere to
    // write.
    QCOMPARE(command.Run({"--port", radio->Device(), path}, out, err), 0);
    const QByteArray fromCommandLine = RadioEndImage(*radio);

    QCOMPARE(fromWindow.size(), kImageSize);
    QCOMPARE(fromWindow, fromCommandLine);
    HImageBytes radioEnd{};
    // Copied into an image so the current group and channel the radio was left with can be
    // decoded.
    std::copy(fromWindow.begin(), fromWindow.end(), radioEnd.begin());
    QCOMPARE(ReadCurrentGroup(radioEnd), c.expectedGroup);
    // Cases that accept any current channel check only the group.
    if (c.expectedChannel != kAnyCurrentChannel) {
        QCOMPARE(CurrentChannelOf(radioEnd), c.expectedChannel);
    }
}

void HRadioTransferTest::downloadWritesTheDocumentsSettings() {
    Fixture f;
    f.document.Usa().SetText(3, HChannelData::kNameText, "HARBOUR");
    const QByteArray radioImage = RadioImage(HProductType::KH250S);
    // The radio comes on only after a short delay, so the download first has to wait for it.
    f.StartRadio(radioImage, {"--switch-on-after", "50"});
    // Encoded before the transfer, to prove that sending the settings does not change them.
    const HImageBytes before = f.document.Encode();

    const Seen seen = f.Transfer(HCommandId::kDownload);
    QCOMPARE(seen.title, QStringLiteral("Download"));
    QCOMPARE(f.prompt.Messages().size(), 1);
    QCOMPARE(f.prompt.Messages().at(0).text, QStringLiteral("Download Complete!"));
    QCOMPARE(f.prompt.Messages().at(0).icon, HUserPrompt::Icon::None);

    const QByteArray written = f.RadioEndImage();
    QCOMPARE(written.size(), kImageSize);
    // The edit made on the document reached the radio; the radio's product
    // information stayed the radio's.
    HImageBytes radioEnd{};
    std::copy(written.begin(), written.end(), radioEnd.begin());
    HUSAChannelParams usa;
    usa.Load(radioEnd);
    QCOMPARE(QString::fromStdString(usa.GetNameText(3)), QStringLiteral("HARBOUR"));
    // The two bytes from offset 4 in the radio's end image are still the radio's own, not the
    // document's.
    QCOMPARE(written.mid(4, 2), radioImage.mid(4, 2));
    // Sending the settings leaves them as they were, the edit included.
    QVERIFY(f.document.Encode() == before);
    QVERIFY(f.document.IsModified());
}

void HRadioTransferTest::refusedTransfers_data() {
    QTest::addColumn<int>("command");
    QTest::addColumn<int>("productType");
    QTest::addColumn<QByteArray>("productNumber");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("errorIcon");
    QTest::newRow("upload, wrong product number")
        << HCommandId::kUpload << 0 << QByteArray("\x00\x04", 2) << "Product Number is mismatched."
        << true;
    QTest::newRow("download, other product type")
        << HCommandId::kToolDownload << 1 << QByteArray("\x00\x03", 2) << "Product Type mismatched."
        << false;
}

void HRadioTransferTest::refusedTransfers() {
    QFETCH(int, command);
    QFETCH(int, productType);
    QFETCH(QByteArray, productNumber);
    QFETCH(QString, text);
    QFETCH(bool, errorIcon);
    Fixture f;
    // The row's int is cast back to HProductType to build a radio of that type and product number.
    const QByteArray radioImage = RadioImage(static_cast<HProductType>(productType), productNumber);
    f.StartRadio(radioImage, {"--clone-mode"});
    const QByteArray before = f.DocumentImage();
    f.Transfer(command);
    QCOMPARE(f.prompt.Messages().size(), 1);
    QCOMPARE(f.prompt.Messages().at(0).text, text);
    QCOMPARE(f.prompt.Messages().at(0).icon,
             errorIcon ? HUserPrompt::Icon::Error : HUserPrompt::Icon::None);
    // Both the document and the radio stay as they were.
    QCOMPARE(f.DocumentImage(), before);
    // Nothing was written to the radio.
    QCOMPARE(f.RadioEndImage(), radioImage);
}

void HRadioTransferTest::portThatWillNotOpenSaysWhy() {
    Fixture f;
    // A path in the test directory that is never created, so opening the port fails and the
    // message can name the path.
    const QString missing = f.dir.Path(QStringLiteral("ttyUSB7"));
    f.settings.DevicePath = missing.toStdString();
    const QByteArray before = f.DocumentImage();
    // Upload is used here, but no radio is started and no port opens.
    f.Transfer(HCommandId::kUpload);
    QCOMPARE(f.prompt.Messages().size(), 1);
    const QString text = f.prompt.Messages().at(0).text;
    QVERIFY2(text.startsWith(QStringLiteral("Port Open Error!\n\n") + missing +
                             QStringLiteral(" does not exist.")),
             qPrintable(text));
    QCOMPARE(f.prompt.Messages().at(0).icon, HUserPrompt::Icon::Error);
    // A port that fails to open leaves the document as it was.
    QCOMPARE(f.DocumentImage(), before);
}

void HRadioTransferTest::cancelDuringDownloadReportsTheRadioHalfWrittenAndNamesTheBackup_data() {
    QTest::addColumn<bool>("escape");
    QTest::newRow("Cancel button") << false;
    QTest::newRow("Escape key") << true;
}

void HRadioTransferTest::cancelDuringDownloadReportsTheRadioHalfWrittenAndNamesTheBackup() {
    QFETCH(bool, escape);
    Fixture f;
    // Slow enough writing that the cancel lands half way.
    HCloneTiming timing;
    timing.sendPause = std::chrono::milliseconds(20);
    timing.answerPause = std::chrono::milliseconds(5);
    timing.mergePause = std::chrono::milliseconds(1);
    // The timing is set on the frame's own transfer object, which is the one the Download command
    // uses.
    FramePart<HRadioTransfer>(*f.frame)->SetTiming(timing);
    f.document.Usa().SetText(3, HChannelData::kNameText, "HARBOUR");
    const QByteArray radioImage = RadioImage(HProductType::KH250S);
    f.StartRadio(radioImage, {"--clone-mode"});

    bool cancelled = false;
    f.Transfer(HCommandId::kDownload, [&](HPL46CommunicationDialog* dialog) {
        // The bar counts the blocks read first. Subtracting kBlockCount gives the blocks written
        // so far: with 104 blocks, a bar at 114 means 10 written.
        const int writing = dialog->ProgressBar()->value() - HPlCommonCommunication::kBlockCount;
        // The flag keeps it to one cancel, however often the callback runs.
        if (!cancelled && writing >= 10) {
            cancelled = true;
            if (escape) {
                QTest::keyClick(dialog, Qt::Key_Escape);
            } else {
                QTest::mouseClick(dialog->CancelButton(), Qt::LeftButton);
            }
            // The Cancel button is already disabled once the cancel has been taken.
            QVERIFY(!dialog->CancelButton()->isEnabled());
        }
    });
    QVERIFY(cancelled);
    QCOMPARE(f.prompt.Messages().size(), 1);
    const QString text = f.prompt.Messages().at(0).text;
    // The user's own Cancel: a warning (the radio is half written), not an error.
    QCOMPARE(f.prompt.Messages().at(0).icon, HUserPrompt::Icon::Warning);
    const QRegularExpression pattern(QStringLiteral(
        "^Transfer cancelled\\.\n\nAt least (\\d+) of 104 blocks were written: the radio is half "
        "written\\.\n\nThe radio's settings as read before writing are kept in (.+\\.L46)\\. "
        "Open that file and download it to restore the radio\\.$"));
    const QRegularExpressionMatch match = pattern.match(text);
    QVERIFY2(match.hasMatch(), qPrintable(text));
    // The message says "at least", so the count is only bounded: no fewer than the 10 seen when
    // cancelling, and fewer than all blocks.
    const int written = match.captured(1).toInt();
    QVERIFY2(written >= 10 && written < HPlCommonCommunication::kBlockCount, qPrintable(text));
    // The backup holds the radio as it was before writing.
    QFile backup(match.captured(2));
    QVERIFY2(backup.open(QIODevice::ReadOnly), qPrintable(match.captured(2)));
    // The backup path is taken from the message itself, so the file it names must exist and hold
    // the radio's image from before the writing.
    QCOMPARE(backup.readAll(), radioImage);
    // The port was closed: the radio ends its session with the blocks written
    // so far, and the rest as it was.
    const QByteArray end = f.RadioEndImage();
    // Blocks are written from the start, kBlockSize bytes each. With 12 blocks written, the first
    // 12 * kBlockSize bytes were rewritten and everything after them is the radio's start image.
    const int writtenBytes = written * HPlCommonCommunication::kBlockSize;
    QCOMPARE(end.mid(writtenBytes), radioImage.mid(writtenBytes));
    // The document carries the HARBOUR edit, so the written part cannot equal what the radio held.
    QVERIFY(end.left(writtenBytes) != radioImage.left(writtenBytes));
}

void HRadioTransferTest::cancelWhileWaitingForTheRadioWritesNothing() {
    Fixture f;
    const QByteArray radioImage = RadioImage(HProductType::KH250S);
    // The radio is switched on only after the cancel.
    f.StartRadio(radioImage, {"--switch-on-after", "5000"});
    QString wait;
    bool indeterminate = false;
    f.Transfer(HCommandId::kDownload, [&](HPL46CommunicationDialog* dialog) {
        // Acts on the first callback that shows a wait text: it records that text and whether the
        // bar is indeterminate, then cancels once.
        if (wait.isEmpty() && !dialog->ShownWait().isEmpty()) {
            wait = dialog->ShownWait();
            // A QProgressBar whose maximum is 0 shows a busy indicator instead of a count.
            indeterminate = dialog->ProgressBar()->maximum() == 0;
            QTest::mouseClick(dialog->CancelButton(), Qt::LeftButton);
        }
    });
    QVERIFY2(
        wait.contains(QRegularExpression(QStringLiteral("^Waiting for the radio: \\d+ s left$"))),
        qPrintable(wait));
    QVERIFY(indeterminate);
    QCOMPARE(f.prompt.Messages().size(), 1);
    QCOMPARE(f.prompt.Messages().at(0).text,
             QStringLiteral("Transfer cancelled.\n\nNothing was written to the radio."));
    // Cancelling before the radio answered leaves its image unchanged.
    QCOMPARE(f.RadioEndImage(), radioImage);
}

void HRadioTransferTest::keyboardReturnsToTheMainWindowAfterATransfer_data() {
    QTest::addColumn<int>("command");
    QTest::addColumn<bool>("radio");
    QTest::addColumn<QString>("told");
    // One row fails before any radio is reached and the other completes, so focus must come back
    // either way.
    QTest::newRow("upload, port will not open")
        << HCommandId::kUpload << false << QStringLiteral("Port Open Error!");
    QTest::newRow("download completes")
        << HCommandId::kDownload << true << QStringLiteral("Download Complete!");
}

void HRadioTransferTest::keyboardReturnsToTheMainWindowAfterATransfer() {
    QFETCH(int, command);
    QFETCH(bool, radio);
    QFETCH(QString, told);
    Fixture f;
    if (radio) {
        f.StartRadio(RadioImage(HProductType::KH250S), {"--clone-mode"});
    } else {
        f.settings.DevicePath = f.dir.Path(QStringLiteral("ttyUSB7")).toStdString();
    }
    f.Transfer(command);
    QCOMPARE(f.prompt.Messages().size(), 1);
    QVERIFY2(f.prompt.Messages().at(0).text.startsWith(told),
             qPrintable(f.prompt.Messages().at(0).text));
    // Waits until the main window is active again, then checks that it is the application's active
    // window.
    QVERIFY(QTest::qWaitForWindowActive(f.frame.get()));
    QCOMPARE(QApplication::activeWindow(), f.frame.get());
}

void HRadioTransferTest::unsupportedBaudRateIsRefusedBeforeTheWindowOpens() {
    Fixture f;
    f.settings.BaudRate = 1234; // as a hand-edited settings file may hold
    const QByteArray before = f.DocumentImage();
    const Seen seen = f.Transfer(HCommandId::kDownload);
    // An empty title means no transfer window was shown: the rate is checked before the window
    // opens.
    QVERIFY(seen.title.isEmpty());
    QCOMPARE(f.prompt.Messages().size(), 1);
    QCOMPARE(f.prompt.Messages().at(0).text,
             QStringLiteral("The baud rate 1234 is not one the radio uses. Choose one of 4800, "
                            "9600, 19200, 38400 in File > Configure, then try again."));
    QCOMPARE(f.prompt.Messages().at(0).icon, HUserPrompt::Icon::Error);
    // The refusal leaves the document as it was.
    QCOMPARE(f.DocumentImage(), before);
}

void HRadioTransferTest::compareWithRadioListsTheDifferencesAndChangesNothing_data() {
    QTest::addColumn<QStringList>("radioSettings");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("table"); // as the Compare table copies it
    QTest::newRow("same settings")
        << QStringList{} << QStringLiteral("The radio holds the same settings as this document.")
        << QString();
    // The expected rows put USA's tx-tot first, then the two ATIS settings. Each row gives this
    // document's value before the radio's.
    QTest::newRow("three settings differ")
        << QStringList{QStringLiteral("atis.usa=1"), QStringLiteral("group.usa.tx-tot=0"),
                       QStringLiteral("atis.canada=1")}
        << QString()
        << QStringLiteral("Group\tChannel\tSetting\tThis document\tOther\n"
                          "USA\t\ttx-tot\t1\t0\n"
                          "\t\tatis.usa\t0\t1\n"
                          "\t\tatis.canada\t0\t1\n");
}

void HRadioTransferTest::compareWithRadioListsTheDifferencesAndChangesNothing() {
    QFETCH(QStringList, radioSettings);
    QFETCH(QString, message);
    QFETCH(QString, table);
    Fixture f;
    f.frame->SwitchPage(HPageId::kCommonSetup);
    const QByteArray before = f.DocumentImage();
    // The radio gets the document's own image with the row's assignments applied, so those
    // assignments are the only differences. An empty list gives the same image.
    const QByteArray radioImage = Changed(f.document.Encode(), radioSettings);
    // Guards against Changed failing, since it returns an empty array when an assignment cannot be
    // applied.
    QCOMPARE(radioImage.size(), kImageSize);
    f.StartRadio(radioImage, {"--clone-mode"});
    // The document starts unmodified, and the compare must leave it so.
    QVERIFY(!f.document.IsModified());

    const Seen seen = f.Transfer(HCommandId::kRadioCompare);
    QCOMPARE(seen.title, QStringLiteral("Compare With Radio"));
    // The differences, not the upload's own success: a box when there are
    // none, else the Compare table.
    auto* dialog = f.frame->findChild<HCompareDialog*>();
    if (table.isEmpty()) {
        QVERIFY(dialog == nullptr);
        QCOMPARE(f.prompt.Messages().size(), 1);
        QCOMPARE(f.prompt.Messages().at(0).text, message);
        QCOMPARE(f.prompt.Messages().at(0).icon, HUserPrompt::Icon::Information);
    } else {
        QCOMPARE(f.prompt.Messages().size(), 0);
        QVERIFY(dialog != nullptr);
        QVERIFY(dialog->isVisible());
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Compare With Radio"));
        QCOMPARE(dialog->CopiedText(), table);
        dialog->close();
    }
    // Comparing reads the radio but changes neither the document nor the radio.
    QCOMPARE(f.DocumentImage(), before);
    QVERIFY(!f.document.IsModified());
    QCOMPARE(f.RadioEndImage(), radioImage);
    // What was read is kept, as after every read of the radio.
    QCOMPARE(f.Backups().size(), 1);
    QFile backup(f.Backups().at(0));
    QVERIFY(backup.open(QIODevice::ReadOnly));
    QCOMPARE(backup.readAll(), radioImage);
}

void HRadioTransferTest::verifiedDownloadReadsTheRadioBack_data() {
    QTest::addColumn<QStringList>("radioOptions");
    QTest::addColumn<bool>("error");
    QTest::addColumn<QString>("verdict");
    QTest::newRow("radio keeps what was written")
        << QStringList{} << false << QStringLiteral("Verified: the radio holds what was written.");
    // Block 12 holds EXP channels; block 40 no setting at all.
    QTest::newRow("block of EXP channels corrupted")
        << QStringList{QStringLiteral("--corrupt-write"), QStringLiteral("12")} << true
        << QStringLiteral("Verify failed: the radio differs from what was written in block 12.\n"
                          "Settings that differ (written -> read back):\n  exp.");
    QTest::newRow("block without settings corrupted")
        << QStringList{QStringLiteral("--corrupt-write"), QStringLiteral("40")} << true
        << QStringLiteral("Verify failed: the radio differs from what was written in block 40.\n"
                          "No setting reads differently");
}

void HRadioTransferTest::verifiedDownloadReadsTheRadioBack() {
    QFETCH(QStringList, radioOptions);
    QFETCH(bool, error);
    QFETCH(QString, verdict);
    Fixture f;
    // With VerifyDownload set, a download is followed by a read-back.
    f.settings.VerifyDownload = true;
    f.document.Usa().SetText(3, HChannelData::kNameText, "HARBOUR");
    // Written in one session, read back in the next.
    std::vector<std::string> options = {"--clone-mode"};
    for (const QString& option : radioOptions) {
        options.push_back(option.toStdString());
    }
    // RadioSimProcess::kMany lets the simulator serve the read-back session after the writing one.
    f.StartRadio(RadioImage(HProductType::KH250S), options, RadioSimProcess::kMany);

    QStringList titles;
    // The same dialog is reported many times while it runs. Only each new title is kept, in the
    // order it was first seen.
    f.Transfer(HCommandId::kDownload, [&](HPL46CommunicationDialog* dialog) {
        if (!titles.contains(dialog->windowTitle())) {
            titles << dialog->windowTitle();
        }
    });
    QCOMPARE(titles, (QStringList{QStringLiteral("Download"), QStringLiteral("Verify")}));
    // Two messages: the first asks for the radio to be switched off and on between writing and
    // reading back, the second gives the verdict.
    QCOMPARE(f.prompt.Messages().size(), 2);
    const HScriptedPrompt::Shown& ask = f.prompt.Messages().at(0);
    QVERIFY2(ask.text.startsWith(QStringLiteral("Download Complete!\n\nTo verify the download, "
                                                "switch the radio off and on again")),
             qPrintable(ask.text));
    const HScriptedPrompt::Shown& told = f.prompt.Messages().at(1);
    QVERIFY2(told.text.startsWith(verdict), qPrintable(told.text));
    // A failed verify carries the error icon, a passed one the information icon.
    QCOMPARE(told.icon, error ? HUserPrompt::Icon::Error : HUserPrompt::Icon::Information);
    // The radio was written before it was read back.
    HImageBytes radioEnd{};
    const QByteArray written = f.RadioEndImage();
    QCOMPARE(written.size(), kImageSize);
    std::copy(written.begin(), written.end(), radioEnd.begin());
    HUSAChannelParams usa;
    usa.Load(radioEnd);
    // Even when a block is corrupted the HARBOUR name still reached the radio.
    QCOMPARE(QString::fromStdString(usa.GetNameText(3)), QStringLiteral("HARBOUR"));
}

// QTEST_MAIN supplies main with a QApplication. The moc include is needed because the test class
// is declared in this source file.
QTEST_MAIN(HRadioTransferTest)
#include "HRadioTransferTest.moc"
