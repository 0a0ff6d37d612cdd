/*
 * Starts whole application objects in a temporary directory, each with its own instance name
 * unless a test shares one on purpose. InitInstance is called first and ExitInstance last; the
 * tests check the settings it corrects and writes back, the caption after the access-code dialog,
 * a data file given on the command line, the single-instance hand-over and the log lines each copy
 * writes. HScriptedPrompt collects the messages a start would show.
 */
#include "shell/CPL46App.h"

#include "FileWriteCounter.h"
#include "HFramePart.h"
#include "HScriptedPrompt.h"
#include "HTestDirectory.h"
#include "document/CPL46Doc.h"
#include "document/HMessages.h"
#include "ini/HIniFile.h"
#include "shell/CMainFrame.h"
#include "shell/HCommandId.h"
#include "shell/HFrameCommands.h"
#include "shell/HSingleInstance.h"
#include "shell/PasswordDialog.h"

#include <QLineEdit>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <fstream>

namespace {

// Process id and current milliseconds keep separate runs and separate tests from meeting the same
// running instance.
QString UniqueInstanceName() {
    return QStringLiteral("pl46-test-%1-%2")
        .arg(QCoreApplication::applicationPid())
        .arg(QDateTime::currentMSecsSinceEpoch());
}

// Answers the access-code dialog when it comes up: types the text and presses
// OK, or cancels for a null text. Records whether the dialog was seen; the
// answer is dropped with its guard when no dialog came.
void AnswerPasswordDialog(QObject* guard, const QString& text, bool* seen) {
    // The zero-delay timer fires once an event loop runs, which is the dialog's own modal loop
    // when InitInstance asks; with no dialog, `seen` keeps the false its caller set.
    QTimer::singleShot(0, guard, [text, seen] {
        auto* dialog = qobject_cast<PasswordDialog*>(QApplication::activeModalWidget());
        *seen = dialog != nullptr;
        if (dialog == nullptr) {
            return;
        }
        // A null text cancels, while an empty one would type nothing and press OK.
        if (text.isNull()) {
            dialog->reject();
            return;
        }
        QTest::keyClicks(dialog->Field(), text);
        dialog->accept();
    });
}

std::string IniValue(const QString& path, const char* key) {
    // "<missing>" tells an absent key from a key with an empty value.
    return HIniFile(path.toStdString()).ReadString("Initialize", key, "<missing>");
}

} // namespace

class CPL46AppTest : public QObject {
    Q_OBJECT

  private slots:
    void settingsAreCorrectedAndWrittenBack();
    void mModeCaption_data();
    void mModeCaption();
    void fileOnTheCommandLine_data();
    void fileOnTheCommandLine();
    void secondStartRaisesTheFirstAndEnds();
    void bothCopiesBeginAndEndTheirLogs();
};

void CPL46AppTest::settingsAreCorrectedAndWrittenBack() {
    HTestDirectory dir;
    const QString ini = dir.Path(QStringLiteral("PL46Win.ini"));
    std::ofstream(ini.toStdString())
        << "[Initialize]\nPORT_TYPE=5\nCOM_PORT=17\nBAUDRATE=1234\nCX=400\nCY=500\n";
    CPL46App app({});
    app.SetInstanceName(UniqueInstanceName());
    QVERIFY(app.InitInstance());
    // Raised to the usual minimum, as far as the screen holds it with room for
    // the window's frame.
    const QSize raised = QSize(860, 640).boundedTo(
        QGuiApplication::primaryScreen()->availableGeometry().size() * 0.9);
    QCOMPARE(app.MainFrame()->size(), raised);
    // Port 17 is corrected to 1 and port type 5 to 0, while the baud rate 1234 is kept unchanged.
    QCOMPARE(app.Settings().ComPort, 1);
    QCOMPARE(app.Settings().PortType, 0);
    QCOMPARE(app.Settings().BaudRate, 1234);
    // Start-up already wrote the corrected port type and port.
    QCOMPARE(IniValue(ini, "COM_PORT"), "1");
    QCOMPARE(IniValue(ini, "PORT_TYPE"), "0");
    // The stored size is not yet rewritten at start-up, only the port fields.
    QCOMPARE(IniValue(ini, "CX"), "400");

    app.MainFrame()->resize(1000, 700);
    app.MainFrame()->AddRecentFile(dir.Path(QStringLiteral("boat.L46")).toStdString());
    // The settings, the window size and the recent files in one write.
    FileWriteCounter counter(ini.toStdString());
    app.ExitInstance();
    QCOMPARE(counter.Writes(), 1);
    QCOMPARE(HIniFile(ini.toStdString()).ReadString("Recent File List", "File1", ""),
             dir.Path(QStringLiteral("boat.L46")).toStdString());
    QCOMPARE(IniValue(ini, "CX"), "1000");
    QCOMPARE(IniValue(ini, "CY"), "700");
    QCOMPARE(IniValue(ini, "COM_PORT"), "1");
    QCOMPARE(IniValue(ini, "PORT_TYPE"), "0");
    QCOMPARE(IniValue(ini, "BAUDRATE"), "1234");

    // An unchanged window writes its raised size.
    CPL46App again({});
    again.SetInstanceName(UniqueInstanceName());
    // The file is rewritten with only CX before the start, so both stored sizes at exit can come
    // only from the raised window.
    std::ofstream(ini.toStdString()) << "[Initialize]\nCX=400\n";
    QVERIFY(again.InitInstance());
    again.ExitInstance();
    QCOMPARE(IniValue(ini, "CX"), QString::number(raised.width()).toStdString());
    QCOMPARE(IniValue(ini, "CY"), QString::number(raised.height()).toStdString());
}

void CPL46AppTest::mModeCaption_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<QString>("captionEnd");
    const QString normal = QStringLiteral("- PL46Win for KH250S/350S");
    const QString mMode = QStringLiteral("- PL46Win for KH250S/350S (M)");
    QTest::newRow("no arguments") << QStringList{} << "" << false << normal;
    // The code is also accepted when typed in capitals; a wrong code or a cancel keeps the normal
    // caption.
    QTest::newRow("/m right code") << QStringList{"/m"} << "plume-tarot" << true << mMode;
    QTest::newRow("-M typed in capitals") << QStringList{"-M"} << "PLUME-TAROT" << true << mMode;
    QTest::newRow("/M wrong code") << QStringList{"/M"} << "plume" << true << normal;
    QTest::newRow("-m cancelled") << QStringList{"-m"} << QString() << true << normal;
    // With a file argument the dialog is not asked at all.
    QTest::newRow("/m with a file") << QStringList{"/m", "boat.L46"} << "" << false << normal;
}

void CPL46AppTest::mModeCaption() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, typed);
    QFETCH(bool, asked);
    QFETCH(QString, captionEnd);
    HTestDirectory dir;
    HScriptedPrompt prompt;
    CPL46App app(arguments);
    app.SetInstanceName(UniqueInstanceName());
    bool seen = false;
    // Declared after `seen`, so it is destroyed first, dropping a timer that never fired before
    // the flag it points to is gone.
    QObject guard;
    AnswerPasswordDialog(&guard, typed, &seen);
    QVERIFY(app.InitInstance());
    QCOMPARE(seen, asked);
    QVERIFY2(app.MainFrame()->windowTitle().endsWith(captionEnd),
             qPrintable(app.MainFrame()->windowTitle()));
}

void CPL46AppTest::fileOnTheCommandLine_data() {
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("opened");
    QTest::addColumn<QString>("message");
    // Only a file of exactly 13312 bytes opens; one byte fewer or more is refused with the same
    // error message.
    QTest::newRow("data file") << 13312 << true << "";
    QTest::newRow("one byte short")
        << 13311 << false << QString::fromStdString(HMessages::Format(37));
    QTest::newRow("one byte long")
        << 13313 << false << QString::fromStdString(HMessages::Format(37));
    // -1 creates no file at all.
    QTest::newRow("missing") << -1 << false << "";
}

void CPL46AppTest::fileOnTheCommandLine() {
    QFETCH(int, size);
    QFETCH(bool, opened);
    QFETCH(QString, message);
    HTestDirectory dir;
    HScriptedPrompt prompt;
    const QString path = dir.Path(QStringLiteral("boat.L46"));
    if (size >= 0) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The bytes are all 0x01; only the size decides the outcome here.
        file.write(QByteArray(size, '\x01'));
    }
    CPL46App app({path});
    app.SetInstanceName(UniqueInstanceName());
    // The program starts in every case; a refused file leaves a new document.
    QVERIFY(app.InitInstance());
    const QString title = app.MainFrame()->windowTitle();
    QCOMPARE(title.startsWith(path + " - "), opened);
    QCOMPARE(title.startsWith("Untitled - "), !opened);
    // The first recent-file entry shows only when the file was opened.
    QCOMPARE(FramePart<HFrameCommands>(*app.MainFrame())
                 ->Action(HCommandId::kFirstRecentFile)
                 ->isVisible(),
             opened);
    if (size < 0) {
        QVERIFY(prompt.Messages().size() == 1);
        QVERIFY(prompt.Messages().at(0).text.startsWith("Problem opening file"));
    } else if (!message.isEmpty()) {
        QVERIFY(prompt.Messages().size() == 1);
        QCOMPARE(prompt.Messages().at(0).text, message);
        QCOMPARE(prompt.Messages().at(0).icon, HUserPrompt::Icon::Error);
    } else {
        QVERIFY(prompt.Messages().isEmpty());
    }
}

void CPL46AppTest::secondStartRaisesTheFirstAndEnds() {
    HTestDirectory dir;
    const QString name = UniqueInstanceName();
    CPL46App first({});
    first.SetInstanceName(name);
    QVERIFY(first.InitInstance());
    // Minimized so that the raise by the second start can be seen.
    first.MainFrame()->showMinimized();
    QVERIFY(first.MainFrame()->isMinimized());

    CPL46App second({});
    second.SetInstanceName(name);
    // The second start returns false without a frame; the first window is restored through events,
    // hence the retried check.
    QVERIFY(!second.InitInstance());
    QVERIFY(second.MainFrame() == nullptr);
    QTRY_VERIFY(!first.MainFrame()->isMinimized());
    QVERIFY(first.MainFrame()->isVisible());

    // Once the first copy has ended, a new start runs normally.
    first.ExitInstance();
    CPL46App third({});
    third.SetInstanceName(name);
    QVERIFY(third.InitInstance());
}

void CPL46AppTest::bothCopiesBeginAndEndTheirLogs() {
    HTestDirectory dir;
    std::ofstream(dir.Path(QStringLiteral("INI_LOG.ini")).toStdString())
        << "[LOG_INFO]\nDEF_LOG_NAME=pl46.log\nLOG_LEVEL0=3\n";
    const QString name = UniqueInstanceName();
    CPL46App first({});
    first.SetInstanceName(name);
    QVERIFY(first.InitInstance());
    CPL46App second({});
    second.SetInstanceName(name);
    QVERIFY(!second.InitInstance());
    // The copy that refused to start still ends its log on exit, while the first copy has not
    // ended yet.
    second.ExitInstance();

    QFile log(dir.Path(QStringLiteral("pl46.log")));
    QVERIFY(log.open(QIODevice::ReadOnly));
    const QByteArray text = log.readAll();
    QCOMPARE(text.count("The log output begins."), 2);
    QCOMPARE(text.count("The log output ended."), 1);
    // The first copy ends after the file was read, so its end line is not counted.
    first.ExitInstance();
}

QTEST_MAIN(CPL46AppTest)
#include "CPL46AppTest.moc"
