/*
 * Exercises the File commands and product commands of the main window through a fixture that owns
 * the frame, its document, a temporary folder and a scripted prompt. Each slot queues the file
 * names and save-changes answers the prompt will hand back. It then triggers a command by id,
 * closes the window or drops a file on it. Afterwards it checks the title, the document image, the
 * shown page, the tree, and how many questions and messages the prompt recorded. The prompt's
 * Unanswered count shows whether every queued answer was used, which pins how many questions a
 * command asks.
 */
#include "shell/HDocumentCommands.h"

#include "HFrameFixture.h"
#include "HFramePart.h"
#include "document/CPL46Doc.h"
#include "document/HMessages.h"
#include "navigation/HPageId.h"
#include "pages/HPageView.h"
#include "params/HDefaultImages.h"
#include "params/HUSAChannelParams.h"
#include "prompt/HPromptBridge.h"
#include "render/PrintingInProgress.h"
#include "settings/HAppSettings.h"
#include "settings/HRecentFileList.h"
#include "shell/CMainFrame.h"
#include "shell/HCommandId.h"
#include "shell/HFrameCommands.h"
#include "shell/HLeftTreeView.h"
#include "shell/HPageSplitter.h"

#include <QAction>
#include <QMimeData>
#include <QTest>
#include <memory>

namespace {

using Answer = HUserPrompt::Answer;

// The main window of HFrameFixture with files to open and commands to trigger.
struct Fixture : HFrameFixture {
    // Writes size copies of fill, so that after an open, Image()[0] shows which file's bytes
    // reached the document.
    QString WriteFile(const QString& name, int size, char fill = '\x11') const {
        const QString path = dir.Path(name);
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(QByteArray(size, fill));
        return path;
    }
    // Triggers the QAction that HFrameCommands holds for the id, the same objects the recent-file
    // slot reads for visibility and text.
    void Trigger(int commandId) { FramePart<HFrameCommands>(*frame)->Action(commandId)->trigger(); }
    // Keeps only the part of the window title before " - ": the document path or Untitled, with a
    // trailing * while changes are unsaved.
    QString Title() const { return frame->windowTitle().section(QStringLiteral(" - "), 0, 0); }
    // A change the save-changes question is about.
    void Edit() { document.SetModified(true); }
};

// Builds the exact text the application shows for a message id, so a recorded message can be
// compared with it.
QString MessageText(int id, const QString& argument = {}) {
    return QString::fromStdString(HMessages::Format(id, argument.toStdString()));
}

} // namespace

class HDocumentCommandsTest : public QObject {
    Q_OBJECT

  private slots:
    void openChecksTheFile_data();
    void openChecksTheFile();
    void openingTheOpenFileAsksTwice();
    void cancelAtTheQuestionKeepsTheDocument();
    void saveAsKeepsALongPathWhole();
    void saveOfANewDocumentAsksForAName();
    void closing_data();
    void closing();
    void closingWhilePrintingDoesNotAsk();
    void anUnchangedDocumentIsReplacedUnasked();
    void titleMarksUnsavedChanges();
    void productTypeSwitchesChecksAndRebuilds();
    void cancelledProductTypeKeepsTreeAndPageInStep();
    void saveKeepsThePageAndTheTreeAsTheyAre();
    void recentFilesOpenAndSurviveARestart();
    void droppedDataFileOpens();
};

// Only a file of exactly 13312 bytes opens, whatever it holds. One byte less or more, or an empty
// file, is refused with message 37.
void HDocumentCommandsTest::openChecksTheFile_data() {
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("opened");
    QTest::addColumn<int>("message");
    QTest::newRow("exact size, any content") << 13312 << true << 0;
    QTest::newRow("one byte short") << 13311 << false << 37;
    QTest::newRow("one byte long") << 13313 << false << 37;
    QTest::newRow("empty") << 0 << false << 37;
}

void HDocumentCommandsTest::openChecksTheFile() {
    QFETCH(int, size);
    QFETCH(bool, opened);
    QFETCH(int, message);
    Fixture f;
    f.frame->SwitchPage(HPageId::kCommonSetup);
    const QString path = f.WriteFile(QStringLiteral("boat.L46"), size);
    const HImageBytes before = f.document.Image();
    f.prompt.SetNextFileName(path);
    // The unsaved edit is what makes the save-changes question possible. The No queued for it is
    // used only when the file passes the size check.
    f.Edit();
    f.prompt.SetNextAnswer(Answer::No);
    f.Trigger(HCommandId::kFileOpen);

    // The shown page stored its edits and General is shown, whatever the outcome.
    QCOMPARE(f.Shown(), QStringLiteral("HGeneralView"));
    if (opened) {
        QCOMPARE(f.Title(), path);
        // 0x11 is the fill WriteFile uses by default, so this byte proves the file's contents were
        // loaded.
        QCOMPARE(f.document.Image()[0], 0x11);
        QCOMPARE(f.prompt.SaveChangesAsked(), 1);
        QVERIFY(f.prompt.Messages().isEmpty());
    } else {
        // Refused before the question: the document and its unsaved edit stay.
        QCOMPARE(f.Title(), QStringLiteral("Untitled*"));
        QVERIFY(f.document.Image() == before);
        QCOMPARE(f.prompt.SaveChangesAsked(), 0);
        QCOMPARE(f.prompt.Messages().size(), 1);
        QCOMPARE(f.prompt.Messages().at(0).text, MessageText(message));
        QCOMPARE(f.prompt.Messages().at(0).icon, HUserPrompt::Icon::Error);
    }
}

// The first open asks once. Reopening the same path with an unsaved edit asks two questions, both
// answered No, making three in all. The last of them names the file, and the title stays on that
// path.
void HDocumentCommandsTest::openingTheOpenFileAsksTwice() {
    Fixture f;
    const QString path = f.WriteFile(QStringLiteral("boat.L46"), 13312);
    f.prompt.SetNextFileName(path);
    f.Edit();
    f.prompt.SetNextAnswer(Answer::No);
    f.Trigger(HCommandId::kFileOpen);
    QCOMPARE(f.prompt.SaveChangesAsked(), 1);

    f.prompt.SetNextFileName(path);
    f.Edit();
    f.prompt.SetNextAnswer(Answer::No);
    f.prompt.SetNextAnswer(Answer::No);
    f.Trigger(HCommandId::kFileOpen);
    QCOMPARE(f.prompt.SaveChangesAsked(), 3);
    QCOMPARE(f.prompt.SaveChangesPaths().last(), path);
    QCOMPARE(f.Title(), path);
    QCOMPARE(f.prompt.Unanswered(), 0);
}

void HDocumentCommandsTest::cancelAtTheQuestionKeepsTheDocument() {
    Fixture f;
    const QString path = f.WriteFile(QStringLiteral("boat.L46"), 13312);
    const HImageBytes before = f.document.Image();
    // Open, New and a product switch each ask before replacing an edited document. Cancel at that
    // question must leave the title, the image and the product check untouched.
    for (int command : {HCommandId::kFileOpen, HCommandId::kFileNew, HCommandId::kProductKH350S}) {
        if (command == HCommandId::kFileOpen) {
            f.prompt.SetNextFileName(path);
        }
        f.Edit();
        f.prompt.SetNextAnswer(Answer::Cancel);
        f.Trigger(command);
        QCOMPARE(f.Title(), QStringLiteral("Untitled*"));
        // Edit only sets the modified flag, so an unchanged image shows that nothing was loaded or
        // rebuilt.
        QVERIFY(f.document.Image() == before);
    }
    QCOMPARE(f.prompt.SaveChangesAsked(), 3);
    QVERIFY(FramePart<HFrameCommands>(*f.frame)->Action(HCommandId::kProductKH250S)->isChecked());
}

// A path over 70 characters must be saved and titled in full. The saved file has the 13312 bytes
// the open check demands, and no file may appear at the path cut to 64 characters plus .L46.
void HDocumentCommandsTest::saveAsKeepsALongPathWhole() {
    Fixture f;
    QDir(f.dir.Path({})).mkpath(QStringLiteral("a-rather-long-folder-name/for-the-boats"));
    const QString path = f.dir.Path(
        QStringLiteral("a-rather-long-folder-name/for-the-boats/summer-season-2024.L46"));
    QVERIFY(path.size() > 70);
    f.prompt.SetNextFileName(path);
    f.Trigger(HCommandId::kFileSaveAs);
    QCOMPARE(f.Title(), path);
    QCOMPARE(QFileInfo(path).size(), qint64(13312));
    QVERIFY(!QFileInfo::exists(path.left(64) + ".L46"));
}

// An empty name from the prompt is a cancelled Save As, so the title stays Untitled. A second Save
// with a name writes the file and moves the title to it.
void HDocumentCommandsTest::saveOfANewDocumentAsksForAName() {
    Fixture f;
    QCOMPARE(f.Title(), QStringLiteral("Untitled"));
    f.prompt.SetNextFileName(QString());
    f.Trigger(HCommandId::kFileSave);
    QCOMPARE(f.Title(), QStringLiteral("Untitled"));

    const QString path = f.dir.Path(QStringLiteral("new.L46"));
    f.prompt.SetNextFileName(path);
    f.Trigger(HCommandId::kFileSave);
    QCOMPARE(f.Title(), path);
    QVERIFY(QFileInfo::exists(path));
    QCOMPARE(f.prompt.Unanswered(), 0);
}

// Yes leads to a Save As, so those rows also queue a name. An empty name cancels that dialog and
// with it the close. Only Yes with a name writes kept.L46.
void HDocumentCommandsTest::closing_data() {
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("saveAsName");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<bool>("saved");
    QTest::newRow("Cancel") << int(Answer::Cancel) << QString() << false << false;
    QTest::newRow("No") << int(Answer::No) << QString() << true << false;
    QTest::newRow("Yes then a name") << int(Answer::Yes) << "kept.L46" << true << true;
    QTest::newRow("Yes then cancel") << int(Answer::Yes) << "" << false << false;
}

void HDocumentCommandsTest::closing() {
    QFETCH(int, answer);
    QFETCH(QString, saveAsName);
    QFETCH(bool, closed);
    QFETCH(bool, saved);
    Fixture f;
    // The window is shown and exposed first, so isVisible() afterwards tells whether the close
    // went through.
    f.frame->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.frame.get()));
    f.Edit();
    f.prompt.SetNextAnswer(Answer(answer));
    if (answer == int(Answer::Yes)) {
        f.prompt.SetNextFileName(saveAsName.isEmpty() ? QString() : f.dir.Path(saveAsName));
    }
    QCOMPARE(f.frame->close(), closed);
    QCOMPARE(f.frame->isVisible(), !closed);
    QCOMPARE(f.prompt.SaveChangesAsked(), 1);
    // The question names the document Untitled because it was never saved.
    QCOMPARE(f.prompt.SaveChangesPaths().at(0), QStringLiteral("Untitled"));
    QCOMPARE(QFileInfo::exists(f.dir.Path(QStringLiteral("kept.L46"))), saved);
    QCOMPARE(f.prompt.Unanswered(), 0);
}

void HDocumentCommandsTest::closingWhilePrintingDoesNotAsk() {
    Fixture f;
    f.frame->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.frame.get()));
    {
        // Closing while the report is shown ends the preview, unasked; the
        // window and its edits stay.
        const PrintingInProgress::Scope printing;
        QVERIFY(!f.frame->close());
        QCOMPARE(f.prompt.SaveChangesAsked(), 0);
        QVERIFY(f.frame->isVisible());
    }
    // With the Scope gone, the same window closes normally, and the edit brings the question back.
    f.Edit();
    f.prompt.SetNextAnswer(Answer::No);
    QVERIFY(f.frame->close());
    QCOMPARE(f.prompt.SaveChangesAsked(), 1);
}

// Open, New, a product switch and close all go through unasked when nothing was edited, so no
// answer is queued at all.
void HDocumentCommandsTest::anUnchangedDocumentIsReplacedUnasked() {
    Fixture f;
    f.frame->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.frame.get()));
    const QString path = f.WriteFile(QStringLiteral("boat.L46"), 13312);
    f.prompt.SetNextFileName(path);
    f.Trigger(HCommandId::kFileOpen);
    QCOMPARE(f.Title(), path);
    f.Trigger(HCommandId::kFileNew);
    f.Trigger(HCommandId::kProductKH350S);
    QVERIFY(f.frame->close());
    QCOMPARE(f.prompt.SaveChangesAsked(), 0);
}

void HDocumentCommandsTest::titleMarksUnsavedChanges() {
    Fixture f;
    QCOMPARE(f.Title(), QStringLiteral("Untitled"));
    f.frame->SwitchPage(HPageId::kCommonSetup);
    // The edit goes straight into the name of USA channel 0 in the document. The title is checked
    // only after a page switch, both here and after the second edit.
    f.document.Usa().SetText(0, HChannelData::kNameText, "EDITED");
    // The shown page stores its edits when it is left.
    f.frame->SwitchPage(HPageId::kGeneral);
    QCOMPARE(f.Title(), QStringLiteral("Untitled*"));
    const QString path = f.dir.Path(QStringLiteral("saved.L46"));
    f.prompt.SetNextFileName(path);
    f.Trigger(HCommandId::kFileSave);
    QCOMPARE(f.Title(), path);
    f.document.Usa().SetText(0, HChannelData::kNameText, "AGAIN");
    f.frame->SwitchPage(HPageId::kCommonSetup);
    QCOMPARE(f.Title(), path + QStringLiteral("*"));
    f.prompt.SetNextAnswer(Answer::No);
    // New with No discards the edit, and the new document's title must carry no star; QVERIFY2
    // prints the title if it does.
    f.Trigger(HCommandId::kFileNew);
    QVERIFY2(!f.Title().endsWith(QLatin1Char('*')), qPrintable(f.Title()));
}

void HDocumentCommandsTest::productTypeSwitchesChecksAndRebuilds() {
    Fixture f;
    FramePart<HLeftTreeView>(*f.frame)->SelectPage(HPageId::kFirstUsaChannel);
    f.Edit();
    f.prompt.SetNextAnswer(Answer::No);
    // Switching product from a channel page returns to General and rebuilds the image, so byte 7
    // becomes 0xFF. It also makes KH350S the only checked product and moves the tree selection to
    // General.
    f.Trigger(HCommandId::kProductKH350S);
    QCOMPARE(f.Shown(), QStringLiteral("HGeneralView"));
    QCOMPARE(f.document.GetProductType(), 1);
    QCOMPARE(int(f.document.Image()[0x0007]), 0xFF);
    QVERIFY(FramePart<HFrameCommands>(*f.frame)->Action(HCommandId::kProductKH350S)->isChecked());
    QVERIFY(!FramePart<HFrameCommands>(*f.frame)->Action(HCommandId::kProductKH250S)->isChecked());
    // The tree shows the page that is shown.
    QCOMPARE(FramePart<HLeftTreeView>(*f.frame)->SelectedPageId(), HPageId::kGeneral);

    // File New always starts a KH250S document.
    f.Edit();
    f.prompt.SetNextAnswer(Answer::No);
    f.Trigger(HCommandId::kFileNew);
    QCOMPARE(f.document.GetProductType(), 0);
    QVERIFY(FramePart<HFrameCommands>(*f.frame)->Action(HCommandId::kProductKH250S)->isChecked());
}

// Even when the question is cancelled and the product stays KH250S, the frame ends on General. The
// tree must then select General too, so the two agree.
void HDocumentCommandsTest::cancelledProductTypeKeepsTreeAndPageInStep() {
    Fixture f;
    FramePart<HLeftTreeView>(*f.frame)->SelectPage(HPageId::kCommonSetup);
    f.Edit();
    f.prompt.SetNextAnswer(Answer::Cancel);
    f.Trigger(HCommandId::kProductKH350S);
    QCOMPARE(f.document.GetProductType(), 0);
    QVERIFY(FramePart<HFrameCommands>(*f.frame)->Action(HCommandId::kProductKH250S)->isChecked());
    QCOMPARE(f.Shown(), QStringLiteral("HGeneralView"));
    QCOMPARE(FramePart<HLeftTreeView>(*f.frame)->SelectedPageId(), HPageId::kGeneral);
}

// Saving must not rebuild the tree. The fourth USA channel stays shown and selected, General stays
// expanded as set, USA stays expanded and Intl stays collapsed.
void HDocumentCommandsTest::saveKeepsThePageAndTheTreeAsTheyAre() {
    Fixture f;
    HLeftTreeView* tree = FramePart<HLeftTreeView>(*f.frame);
    tree->SelectPage(HPageId::kFirstUsaChannel + 3);
    tree->ItemOfPage(HPageId::kGeneral)->setExpanded(true);
    f.prompt.SetNextFileName(f.dir.Path(QStringLiteral("kept.L46")));
    f.Trigger(HCommandId::kFileSave);
    QCOMPARE(f.Title(), f.dir.Path(QStringLiteral("kept.L46")));
    QCOMPARE(f.Shown(), QStringLiteral("HChannelIndividualView"));
    QCOMPARE(tree->SelectedPageId(), HPageId::kFirstUsaChannel + 3);
    QVERIFY(tree->ItemOfPage(HPageId::kGeneral)->isExpanded());
    QVERIFY(tree->ItemOfPage(HPageId::kUsa)->isExpanded());
    QVERIFY(!tree->ItemOfPage(HPageId::kIntl)->isExpanded());
}

void HDocumentCommandsTest::recentFilesOpenAndSurviveARestart() {
    Fixture f;
    // Different fills let Image()[0] show which file was opened, and the ampersand in the second
    // name checks how menu text is escaped.
    const QString first = f.WriteFile(QStringLiteral("first.L46"), 13312, '\x21');
    const QString second = f.WriteFile(QStringLiteral("second & more.L46"), 13312, '\x22');
    for (const QString& path : {first, second}) {
        f.prompt.SetNextFileName(path);
        f.Edit();
        f.prompt.SetNextAnswer(Answer::No);
        f.Trigger(HCommandId::kFileOpen);
    }
    QAction* recent1 = FramePart<HFrameCommands>(*f.frame)->Action(HCommandId::kFirstRecentFile);
    QAction* recent2 =
        FramePart<HFrameCommands>(*f.frame)->Action(HCommandId::kFirstRecentFile + 1);
    QVERIFY(recent1->isVisible() && recent2->isVisible());
    // The newest file comes first. Its & is doubled because a single & in a QAction's text marks a
    // shortcut letter.
    QVERIFY(recent1->text().endsWith(QStringLiteral("second && more.L46")));

    f.Edit();
    f.prompt.SetNextAnswer(Answer::No);
    // After both opens, the second slot holds the first file, so triggering it reopens the first
    // file.
    recent2->trigger();
    QCOMPARE(f.Title(), first);
    QCOMPARE(f.document.Image()[0], 0x21);

    // A listed file that has gone is reported and leaves the list.
    QFile::remove(second);
    // Reopening the first file moved it to the top, so slot two now holds the removed second file.
    FramePart<HFrameCommands>(*f.frame)->Action(HCommandId::kFirstRecentFile + 1)->trigger();
    QCOMPARE(f.prompt.Messages().size(), 1);
    QVERIFY(!FramePart<HFrameCommands>(*f.frame)
                 ->Action(HCommandId::kFirstRecentFile + 1)
                 ->isVisible());

    // The list is kept in the settings file for the next start.
    const std::string ini = f.settings.IniPath.string();
    // Destroying the frame leaves only the settings file. A fresh HRecentFileList loaded from it
    // must list just the first file, since the missing one was dropped.
    f.frame.reset();
    HRecentFileList again(ini);
    again.Load();
    QCOMPARE(again.Paths(), std::vector<std::string>{first.toStdString()});
}

void HDocumentCommandsTest::droppedDataFileOpens() {
    Fixture f;
    f.frame->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.frame.get()));
    const QString path = f.WriteFile(QStringLiteral("dropped.l46"), 13312, '\x33');
    const QString other = f.WriteFile(QStringLiteral("notes.txt"), 13312);

    // The .txt file is offered first, and its drag must be refused, so no drop is sent for it.
    // Only the lowercase .l46 file is accepted and dropped.
    for (const QString& offered : {other, path}) {
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(offered)});
        const QPoint at = f.frame->rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(f.frame.get(), &enter);
        QCOMPARE(enter.isAccepted(), offered == path);
        if (!enter.isAccepted()) {
            continue;
        }
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        f.Edit();
        f.prompt.SetNextAnswer(Answer::No);
        QApplication::sendEvent(f.frame.get(), &drop);
    }
    // QTRY_COMPARE keeps processing events until the title matches, so the open may finish after
    // the drop event has returned.
    QTRY_COMPARE(f.Title(), path);
    QCOMPARE(f.document.Image()[0], 0x33);
}

QTEST_MAIN(HDocumentCommandsTest)
#include "HDocumentCommandsTest.moc"
