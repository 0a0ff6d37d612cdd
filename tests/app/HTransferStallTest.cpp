#include "HScriptedPrompt.h"
#include "HTestDirectory.h"
#include "HTransferFixture.h"
#include "comm/HPlCommonCommunication.h"
#include "comm/HThreadKeeper.h"
#include "comm/HWorker.h"
#include "shell/CPL46App.h"
#include "shell/HCommandId.h"

#include <QDateTime>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QWindow>

namespace {

// The radio hangs half way through block 30 and stays silent with the line open.
constexpr int kHungBlock = 30;
const std::string kHung = "hung half way";

std::vector<std::string> HangingRadio(int command) {
    return {"-v", "--clone-mode", command == HCommandId::kUpload ? "--stall-read" : "--stall-write",
            std::to_string(kHungBlock)};
}

// True once the radio has hung and the window shows the block before the
// hung one done: the transfer is then waiting in the hung block.
bool HangingNow(const RadioSimProcess& radio, const HPL46CommunicationDialog& dialog, int command) {
    const int writing = command == HCommandId::kUpload ? 0 : HPlCommonCommunication::kBlockCount;
    return dialog.ProgressBar()->value() >= writing + kHungBlock - 1 && radio.HasSaid(kHung);
}

void AddDirections() {
    QTest::addColumn<int>("command");
    QTest::newRow("upload, hung while sending") << int(HCommandId::kUpload);
    QTest::newRow("download, hung in a written block") << int(HCommandId::kDownload);
}

// What the radio ended with when only the blocks before the hang were written.
void VerifyRadioKeptAllFromTheHungBlockOn(RadioSimProcess& radio, const QByteArray& start) {
    const QByteArray end = RadioEndImage(radio);
    QCOMPARE(end.size(), start.size());
    const int from = kHungBlock * 128;
    QCOMPARE(end.mid(from), start.mid(from));
}

} // namespace

// A radio that hangs in the middle of a frame while the transfer window is
// closed or the program quits. Both end once the line's time-out has passed,
// without anything used after it was freed (this program also runs under
// AddressSanitizer).
class HTransferStallTest : public QObject {
    Q_OBJECT

  private slots:
    void closingTheWindowStopsTheTransfer_data();
    void closingTheWindowStopsTheTransfer();
    void quittingEndsTheProgramOnceTheTransferHasStopped_data();
    void quittingEndsTheProgramOnceTheTransferHasStopped();
};

void HTransferStallTest::closingTheWindowStopsTheTransfer_data() {
    AddDirections();
}

void HTransferStallTest::closingTheWindowStopsTheTransfer() {
    QFETCH(int, command);
    HTransferFixture f;
    const QByteArray radioImage = RadioImage(HProductType::KH250S);
    f.StartRadio(radioImage, HangingRadio(command));
    const QByteArray before = f.DocumentImage();
    bool closed = false;
    f.Transfer(command, [&](HPL46CommunicationDialog* dialog) {
        if (!closed && HangingNow(*f.radio, *dialog, command)) {
            closed = true;
            dialog->windowHandle()->close();
            QVERIFY(dialog->isVisible());
            QVERIFY(!dialog->CancelButton()->isEnabled());
        }
    });
    QVERIFY(closed);

    QCOMPARE(f.prompt.Messages().size(), 1);
    const QString text = f.prompt.Messages().at(0).text;
    if (command == HCommandId::kUpload) {
        QCOMPARE(text, QStringLiteral("Transfer cancelled."));
        QCOMPARE(f.DocumentImage(), before);
    } else {
        const QRegularExpression pattern(
            QStringLiteral(
                "^Transfer cancelled\\.\n\nAt least %1 of 104 blocks were written: the radio is "
                "half written\\.\n\nThe radio's settings as read before writing are "
                "kept in .+\\.L46\\. Open that file and download it to restore the "
                "radio\\.$")
                .arg(kHungBlock));
        QVERIFY2(pattern.match(text).hasMatch(), qPrintable(text));
    }
    QVERIFY(HThreadKeeper::Instance().WaitUntilEmpty(HWorker::kStopTimeout));
    VerifyRadioKeptAllFromTheHungBlockOn(*f.radio, radioImage);
}

void HTransferStallTest::quittingEndsTheProgramOnceTheTransferHasStopped_data() {
    AddDirections();
}

void HTransferStallTest::quittingEndsTheProgramOnceTheTransferHasStopped() {
    QFETCH(int, command);
    HTestDirectory dir;
    qputenv("XDG_DATA_HOME", dir.Path(QStringLiteral("data")).toLocal8Bit());
    HScriptedPrompt prompt;
    const QByteArray radioImage = RadioImage(HProductType::KH250S);
    const auto radio = StartRadioSim(QString::fromStdString(dir.Root().string()), radioImage,
                                     HangingRadio(command));

    CPL46App app({});
    app.SetInstanceName(QStringLiteral("pl46-stall-%1-%2")
                            .arg(QCoreApplication::applicationPid())
                            .arg(QDateTime::currentMSecsSinceEpoch()));
    QVERIFY(app.InitInstance());
    app.Settings().DevicePath = radio->Device();
    CMainFrame* frame = app.MainFrame();
    FramePart<HRadioTransfer>(*frame)->SetTiming(QuickTiming());

    // The main window is closed while the radio hangs; the program's own loop
    // runs, as in main().
    bool quit = false;
    QTimer probe;
    probe.setInterval(5);
    QObject::connect(&probe, &QTimer::timeout, &probe, [&] {
        const auto* dialog =
            qobject_cast<HPL46CommunicationDialog*>(QApplication::activeModalWidget());
        if (!quit && dialog != nullptr && HangingNow(*radio, *dialog, command)) {
            quit = true;
            frame->windowHandle()->close();
        }
    });
    probe.start();
    QTimer::singleShot(0, frame, [frame, command] {
        FramePart<HFrameCommands>(*frame)->Action(command)->trigger();
    });
    // A program that does not end fails here instead of hanging the test.
    QTimer::singleShot(60000, &probe, [] { QCoreApplication::exit(1); });
    QCOMPARE(QApplication::exec(), 0);
    probe.stop();
    QVERIFY(quit);
    app.ExitInstance();

    // The program waited for the transfer to stop: nothing of it runs on.
    QCOMPARE(HThreadKeeper::Instance().Pending(), std::size_t(0));
    VerifyRadioKeptAllFromTheHungBlockOn(*radio, radioImage);
}

QTEST_MAIN(HTransferStallTest)
#include "HTransferStallTest.moc"
