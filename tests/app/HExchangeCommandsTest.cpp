#include "shell/HExchangeCommands.h"

#include "HFrameFixture.h"
#include "HFramePart.h"
#include "controls/HChannelEdit.h"
#include "navigation/HPageId.h"
#include "pages/HChannelIndividualView.h"
#include "params/HChannelParams.h"
#include "params/HEXPChannelParams.h"
#include "params/HINTLChannelParams.h"
#include "params/HUSAChannelParams.h"
#include "shell/HCommandId.h"
#include "shell/HFrameCommands.h"
#include "shell/HLeftTreeView.h"
#include "shell/HPageSplitter.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QTest>

namespace {

struct Fixture : HFrameFixture {
    void Trigger(int commandId) { FramePart<HFrameCommands>(*frame)->Action(commandId)->trigger(); }

    QString Write(const QString& name, const QByteArray& bytes) const {
        const QString path = dir.Path(name);
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
        return path;
    }

    QByteArray Read(const QString& path) const {
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }

    // The text of the Edit menu's first command, Undo, as the opened menu shows it.
    QString UndoInEditMenu() const {
        QMenu* edit = FramePart<HFrameCommands>(*frame)->EditMenu();
        edit->popup(frame->geometry().center());
        const QString text = edit->actions().front()->text();
        edit->close();
        return text;
    }

    QByteArray Image() const {
        return QByteArray(reinterpret_cast<const char*>(document.Encode().data()), kImageSize);
    }
};

} // namespace

class HExchangeCommandsTest : public QObject {
    Q_OBJECT

  private slots:
    void exportThenImportKeepsTheDocument() {
        Fixture f;
        const QByteArray before = f.Image();
        const QString csv = f.dir.Path(QStringLiteral("channels.csv"));
        f.prompt.SetNextFileName(csv);
        f.Trigger(HCommandId::kFileExportCsv);
        QVERIFY(f.Read(csv).startsWith("Group,Index,Number,Name,Used,TxMHz,RxMHz,Power,"));
        QVERIFY(f.Read(csv).contains("\r\nUSA,20,16,DISTRESS,Yes,156.8000,"));

        f.prompt.SetNextFileName(csv);
        f.Trigger(HCommandId::kFileImportCsv);
        QCOMPARE(f.prompt.Messages().size(), 0);
        QCOMPARE(f.Image(), before);
    }

    void importChangesTheChannelsAndTheShownPages() {
        Fixture f;
        f.prompt.SetNextFileName(
            f.Write(QStringLiteral("edit.csv"), "Group,Index,Name\r\nUSA,9,HARBOUR\r\n"));
        f.Trigger(HCommandId::kFileImportCsv);
        QCOMPARE(f.prompt.Messages().size(), 0);
        QCOMPARE(QString::fromStdString(f.document.Usa().GetNameText(9)),
                 QStringLiteral("HARBOUR"));
    }

    void importIsOneStepToUndoAndRedo() {
        Fixture f;
        const QByteArray before = f.Image();
        f.prompt.SetNextFileName(f.Write(QStringLiteral("edit.csv"),
                                         "Group,Index,Name,Power\r\nUSA,9,HARBOUR,Low\r\n"
                                         "USA,12,BRIDGE,\r\nINTL,13,,Low\r\n"));
        f.Trigger(HCommandId::kFileImportCsv);
        QCOMPARE(f.prompt.Messages().size(), 0);
        QCOMPARE(QString::fromStdString(f.document.Usa().GetNameText(12)),
                 QStringLiteral("BRIDGE"));
        QCOMPARE(QString::fromStdString(f.document.Intl().GetPowerText(13)), QStringLiteral("Low"));
        const QByteArray imported = f.Image();
        QVERIFY(imported != before);
        QAction* undo = FramePart<HFrameCommands>(*f.frame)->Action(HCommandId::kEditUndo);
        QAction* redo = FramePart<HFrameCommands>(*f.frame)->Action(HCommandId::kEditRedo);
        QCOMPARE(f.UndoInEditMenu(), QStringLiteral("&Undo Import CSV"));

        undo->trigger();
        QCOMPARE(f.Image(), before);
        QCOMPARE(QString::fromStdString(f.document.Usa().GetNameText(9)), QStringLiteral("SAFETY"));
        QVERIFY(!undo->isEnabled());
        QCOMPARE(redo->text(), QStringLiteral("&Redo Import CSV"));

        redo->trigger();
        QCOMPARE(f.Image(), imported);
        QCOMPARE(QString::fromStdString(f.document.Usa().GetNameText(9)),
                 QStringLiteral("HARBOUR"));
        QCOMPARE(undo->text(), QStringLiteral("&Undo Import CSV"));
        QVERIFY(!redo->isEnabled());
    }

    void refusedImportNamesLineAndColumnAndChangesNothing() {
        Fixture f;
        const QByteArray before = f.Image();
        f.prompt.SetNextFileName(f.Write(QStringLiteral("bad.csv"),
                                         "Group,Index,Name,TxMHz\r\nUSA,9,OK,\r\nEXP,0,,170\r\n"));
        f.Trigger(HCommandId::kFileImportCsv);
        QCOMPARE(f.prompt.Messages().size(), 1);
        const HScriptedPrompt::Shown& shown = f.prompt.Messages().front();
        QVERIFY2(shown.text.contains(QStringLiteral("line 3, column TxMHz: \"170\" is refused")),
                 qPrintable(shown.text));
        QCOMPARE(shown.icon, HUserPrompt::Icon::Error);
        QCOMPARE(f.Image(), before);
        QCOMPARE(QString::fromStdString(f.document.Usa().GetNameText(9)), QStringLiteral("SAFETY"));
    }

    // The commands take in what the shown page holds, an entry not yet
    // committed included, and leave the user on that page.
    void commandsKeepTheShownPageAndTakeItsEdits_data() {
        QTest::addColumn<int>("command");
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("result");
        QTest::newRow("Export CSV") << int(HCommandId::kFileExportCsv) << QByteArray()
                                    << QStringLiteral("\r\nUSA,9,06,HARBOUR,Yes,");
        QTest::newRow("Import CSV")
            << int(HCommandId::kFileImportCsv)
            << QByteArray("Group,Index,Name\r\nUSA,12,BRIDGE\r\n") << QString();
        QTest::newRow("Compare With") << int(HCommandId::kFileCompareWith) << QByteArray()
                                      << QStringLiteral("\nusa.9: used=1 number=\"06\" "
                                                        "name=\"HARBOUR\"");
    }

    void commandsKeepTheShownPageAndTakeItsEdits() {
        QFETCH(int, command);
        QFETCH(QByteArray, file);
        QFETCH(QString, result);
        Fixture f;
        // Compare With reads the document as it was before the edit.
        const QString path = command == HCommandId::kFileExportCsv
                                 ? f.dir.Path(QStringLiteral("channels.csv"))
                             : command == HCommandId::kFileImportCsv
                                 ? f.Write(QStringLiteral("edit.csv"), file)
                                 : f.Write(QStringLiteral("before.L46"), f.Image());
        const int channelPage = HPageId::kFirstUsaChannel + 9;
        auto* tree = FramePart<HLeftTreeView>(*f.frame);
        tree->SelectPage(channelPage);
        auto* page =
            static_cast<HChannelIndividualView*>(FramePage(*f.frame, HPageKind::ChannelIndividual));
        page->NameEdit()->SetRawText("HARBOUR");

        f.prompt.SetNextFileName(path);
        f.Trigger(command);

        QCOMPARE(tree->SelectedPageId(), channelPage);
        QCOMPARE(FramePart<HPageSplitter>(*f.frame)->ShownView(), page);
        QCOMPARE(page->NameEdit()->GetRawText(), std::string("HARBOUR"));
        QCOMPARE(f.document.Usa().GetNameText(9), std::string("HARBOUR"));
        if (command == HCommandId::kFileExportCsv) {
            QVERIFY2(f.Read(path).contains(result.toLatin1()), f.Read(path).constData());
        } else if (command == HCommandId::kFileImportCsv) {
            QCOMPARE(f.prompt.Messages().size(), 0);
            QCOMPARE(f.document.Usa().GetNameText(12), std::string("BRIDGE"));
        } else {
            QCOMPARE(f.prompt.Messages().size(), 1);
            const QString text = f.prompt.Messages().back().text;
            QVERIFY2(text.startsWith(QStringLiteral("1 settings differ")), qPrintable(text));
            QVERIFY2(text.contains(result), qPrintable(text));
        }
    }

    // The header tells CHIRP's CSV from the program's own; rows the radio
    // cannot take stop the import unless the user agrees to leave them out.
    void importTakesChirpsCsvAndAsksBeforeSkippingRows() {
        Fixture f;
        const QByteArray before = f.Image();
        const QString csv = f.Write(QStringLiteral("marine.csv"),
                                    "Location,Name,Frequency,Duplex,Offset\r\n"
                                    "12,Harbour,156.600000,,0\r\n2,Air,118.100000,,0\r\n");
        f.prompt.SetNextFileName(csv);
        f.prompt.SetNextAnswer(HUserPrompt::Answer::No);
        f.Trigger(HCommandId::kFileImportCsv);
        QCOMPARE(f.prompt.Messages().size(), 2);
        QCOMPARE(f.prompt.Messages().at(0).icon, HUserPrompt::Icon::Question);
        QVERIFY2(f.prompt.Messages().at(0).text.contains(QStringLiteral("line 3: RX 118.100000")),
                 qPrintable(f.prompt.Messages().at(0).text));
        QCOMPARE(f.prompt.Messages().at(1).icon, HUserPrompt::Icon::Error);
        QCOMPARE(f.Image(), before);

        f.prompt.SetNextFileName(csv);
        f.prompt.SetNextAnswer(HUserPrompt::Answer::Yes);
        f.Trigger(HCommandId::kFileImportCsv);
        QCOMPARE(f.prompt.Messages().size(), 4);
        QCOMPARE(f.prompt.Messages().at(3).icon, HUserPrompt::Icon::Information);
        QVERIFY(f.prompt.Messages().at(3).text.contains(QStringLiteral("; skipped")));
        QCOMPARE(QString::fromStdString(f.document.Exp().GetNameText(0)).trimmed(),
                 QStringLiteral("HARBOUR"));
        QCOMPARE(QString::fromStdString(f.document.Exp().GetNumberText(0)), QStringLiteral("012"));
        QVERIFY(!f.document.Exp().IsUsed(1));
    }

    void exportWritesChirpsCsvWhenThatFilterIsChosen() {
        Fixture f;
        const QString csv = f.dir.Path(QStringLiteral("exp.csv"));
        f.prompt.SetNextFilter(QStringLiteral("CHIRP CSV, the used EXP channels (*.csv)"));
        f.prompt.SetNextFileName(csv);
        f.Trigger(HCommandId::kFileExportCsv);
        QCOMPARE(f.prompt.Messages().size(), 0);
        QVERIFY(f.Read(csv).startsWith("Location,Name,Frequency,Duplex,Offset,"));
        QVERIFY(f.Read(csv).contains("\r\n1,,156.000000,,0.000000,"));

        // Read back through Import, which tells the format by the header.
        const QByteArray before = f.Image();
        f.prompt.SetNextFileName(csv);
        f.Trigger(HCommandId::kFileImportCsv);
        QCOMPARE(f.prompt.Messages().size(), 0);
        QCOMPARE(f.Image(), before);
    }

    void compareWithListsTheDifferingSettings() {
        Fixture f;
        HImageBytes other = f.document.Encode();
        const QString same =
            f.Write(QStringLiteral("same.L46"),
                    QByteArray(reinterpret_cast<const char*>(other.data()), kImageSize));
        f.prompt.SetNextFileName(same);
        f.Trigger(HCommandId::kFileCompareWith);
        QCOMPARE(f.prompt.Messages().size(), 1);
        QVERIFY(f.prompt.Messages().back().text.contains(QStringLiteral("the same settings")));

        HUSAChannelParams usa;
        usa.Load(other);
        usa.SetText(9, HChannelData::kNameText, "HARBOUR");
        usa.Store(other);
        f.prompt.SetNextFileName(
            f.Write(QStringLiteral("other.L46"),
                    QByteArray(reinterpret_cast<const char*>(other.data()), kImageSize)));
        f.Trigger(HCommandId::kFileCompareWith);
        QCOMPARE(f.prompt.Messages().size(), 2);
        const QString text = f.prompt.Messages().back().text;
        QVERIFY2(text.startsWith(QStringLiteral("1 settings differ")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("\nusa.9: used=1 number=\"06\" name=\"SAFETY\"")),
                 qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("-> used=1 number=\"06\" name=\"HARBOUR\"")),
                 qPrintable(text));
    }
};

QTEST_MAIN(HExchangeCommandsTest)
#include "HExchangeCommandsTest.moc"
