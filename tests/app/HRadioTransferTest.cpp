#include "transfer/HRadioTransfer.h"

#include "HFrameFixture.h"
#include "HRadioSim.h"
#include "document/CPL46Doc.h"
#include "navigation/HDocumentPageSource.h"
#include "navigation/HPageId.h"
#include "navigation/HPageTreePlan.h"
#include "pages/HPageView.h"
#include "params/HDefaultImages.h"
#include "params/HUSAChannelParams.h"
#include "settings/HAppSettings.h"
#include "shell/CMainFrame.h"
#include "shell/HCommandId.h"
#include "shell/HFrameCommands.h"
#include "shell/HLeftTreeView.h"
#include "shell/HPageSplitter.h"
#include "shell/HPromptBridge.h"
#include "transfer/HPL46CommunicationDialog.h"

#include <QAction>
#include <QProgressBar>
#include <QTest>
#include <QTimer>
#include <memory>

namespace {

using Answer = HUserPrompt::Answer;

// A radio image with the right product information and a pattern elsewhere,
// so that an upload visibly replaces the document.
QByteArray RadioImage(int productType,
                      const QByteArray& productNumber = QByteArray("\x00\x03", 2)) {
    QByteArray image(kImageSize, '\0');
    for (int i = 0; i < kImageSize; ++i) {
        image[i] = char((i * 7 + 3) & 0xFF);
    }
    image[4] = productNumber[0];
    image[5] = productNumber[1];
    image[7] = char((image[7] & 0x7F) | (productType == 1 ? 0x80 : 0));
    return image;
}

// What the user saw while the transfer ran.
struct Seen {
    QString title;
    bool closeButton = true;
    bool frameBlocked = false;
};

// The main window of HFrameFixture, talking to the simulated radio.
struct Fixture : HFrameFixture {
    std::unique_ptr<HRadioSim> radio;

    Fixture() {
        // Images read from the radio are kept under the test's own folder.
        qputenv("XDG_DATA_HOME", dir.Path(QStringLiteral("data")).toLocal8Bit());
        HCloneTiming quick;
        quick.sendPause = std::chrono::milliseconds(20);
        quick.answerPause = std::chrono::milliseconds(1);
        quick.mergePause = std::chrono::milliseconds(1);
        frame->RadioTransfer().SetTiming(quick);
        frame->show();
    }

    void StartRadio(const QByteArray& image, QStringList options) {
        const QString path = dir.Path(QStringLiteral("radio-start.l46"));
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(image);
        file.close();
        options << QStringLiteral("-i") << path;
        radio = std::make_unique<HRadioSim>(options);
        settings.DevicePath = radio->Device().toStdString();
    }

    // Triggers a Radio command and looks at the window while it runs.
    Seen Transfer(int commandId) {
        Seen seen;
        QTimer probe;
        probe.setInterval(5);
        QObject::connect(&probe, &QTimer::timeout, &probe, [&] {
            auto* dialog =
                qobject_cast<HPL46CommunicationDialog*>(QApplication::activeModalWidget());
            if (dialog != nullptr && seen.title.isEmpty()) {
                seen.title = dialog->windowTitle();
                seen.closeButton = dialog->windowFlags().testFlag(Qt::WindowCloseButtonHint);
                seen.frameBlocked = QApplication::activeModalWidget() != frame.get();
                // Escape must not end the transfer.
                QTest::keyClick(dialog, Qt::Key_Escape);
            }
        });
        probe.start();
        frame->Commands()->Action(commandId)->trigger();
        return seen;
    }

    QByteArray DocumentImage() const {
        return QByteArray(reinterpret_cast<const char*>(document.Image().data()), kImageSize);
    }
};

} // namespace

class HRadioTransferTest : public QObject {
    Q_OBJECT

  private slots:
    void uploadReplacesTheDocument();
    void uploadAsksBeforeItReplacesEdits_data();
    void uploadAsksBeforeItReplacesEdits();
    void downloadWritesTheDocumentsSettings();
    void refusedTransfers_data();
    void refusedTransfers();
    void portThatWillNotOpenSaysWhy();
};

void HRadioTransferTest::uploadReplacesTheDocument() {
    Fixture f;
    const QByteArray radioImage = RadioImage(1);
    f.StartRadio(radioImage, {QStringLiteral("--clone-mode")});
    QVERIFY(!f.radio->Device().isEmpty());
    f.frame->SwitchPage(HPageId::kCommonSetup);

    const Seen seen = f.Transfer(HCommandId::kToolUpload);
    QCOMPARE(seen.title, QStringLiteral("Upload"));
    QVERIFY(!seen.closeButton);
    QVERIFY(seen.frameBlocked);
    QCOMPARE(f.prompt.Messages().size(), 1);
    QCOMPARE(f.prompt.Messages().at(0).text, QStringLiteral("Upload Complete!"));
    QCOMPARE(f.prompt.Messages().at(0).icon, HUserPrompt::Icon::None);
    QCOMPARE(f.DocumentImage(), radioImage);
    // Decoded and shown: the radio's product type is checked, General is shown.
    QCOMPARE(f.document.GetProductType(), 1);
    QVERIFY(f.frame->Commands()->Action(HCommandId::kProductKH350S)->isChecked());
    QCOMPARE(f.frame->Splitter()->ShownView()->objectName(), QStringLiteral("HGeneralView"));
    // The tree was built afresh from the uploaded settings.
    HDocumentPageSource source(f.document);
    const std::vector<HPageNode> plan = HPageTreePlan::Build(source);
    for (const HPageNode& node : plan) {
        QTreeWidgetItem* item = f.frame->TreeView()->ItemOfPage(node.pageId);
        QVERIFY2(item != nullptr, qPrintable(QString::number(node.pageId)));
        QCOMPARE(item->text(0), QString::fromStdString(node.label));
    }
    QCOMPARE(f.frame->TreeView()->SelectedPageId(), 0);
}

void HRadioTransferTest::uploadAsksBeforeItReplacesEdits_data() {
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("uploaded");
    QTest::newRow("Cancel keeps the edits") << int(Answer::Cancel) << false;
    QTest::newRow("No uploads") << int(Answer::No) << true;
}

void HRadioTransferTest::uploadAsksBeforeItReplacesEdits() {
    QFETCH(int, answer);
    QFETCH(bool, uploaded);
    Fixture f;
    const QByteArray radioImage = RadioImage(1);
    f.StartRadio(radioImage, {QStringLiteral("--clone-mode")});
    f.document.Usa().SetText(0, HChannelData::kNameText, "EDITED");
    f.prompt.SetNextAnswer(Answer(answer));
    f.Transfer(HCommandId::kToolUpload);
    QCOMPARE(f.prompt.SaveChangesAsked(), 1);
    QCOMPARE(f.DocumentImage() == radioImage, uploaded);
    QCOMPARE(f.document.Usa().GetNameText(0) == "EDITED", !uploaded);
}

void HRadioTransferTest::downloadWritesTheDocumentsSettings() {
    Fixture f;
    f.document.Usa().SetText(3, HChannelData::kNameText, "HARBOUR");
    const QByteArray radioImage = RadioImage(0);
    f.StartRadio(radioImage, {QStringLiteral("--switch-on-after"), QStringLiteral("50")});
    const QByteArray before = f.DocumentImage();

    const Seen seen = f.Transfer(HCommandId::kDownload);
    QCOMPARE(seen.title, QStringLiteral("Download"));
    QCOMPARE(f.prompt.Messages().size(), 1);
    QCOMPARE(f.prompt.Messages().at(0).text, QStringLiteral("Download Complete!"));
    QCOMPARE(f.prompt.Messages().at(0).icon, HUserPrompt::Icon::None);

    const QByteArray written = f.radio->FinishAndReadImage();
    QCOMPARE(written.size(), kImageSize);
    // The edit made on the document reached the radio; the radio's product
    // information stayed the radio's.
    HImageBytes radioEnd{};
    std::copy(written.begin(), written.end(), radioEnd.begin());
    HUSAChannelParams usa;
    usa.Load(radioEnd);
    QCOMPARE(QString::fromStdString(usa.GetNameText(3)), QStringLiteral("HARBOUR"));
    QCOMPARE(written.mid(4, 2), radioImage.mid(4, 2));
    // The document's edit was encoded before the transfer.
    QVERIFY(f.DocumentImage() != before);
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
    const QByteArray radioImage = RadioImage(productType, productNumber);
    f.StartRadio(radioImage, {QStringLiteral("--clone-mode")});
    const QByteArray before = f.DocumentImage();
    f.Transfer(command);
    QCOMPARE(f.prompt.Messages().size(), 1);
    QCOMPARE(f.prompt.Messages().at(0).text, text);
    QCOMPARE(f.prompt.Messages().at(0).icon,
             errorIcon ? HUserPrompt::Icon::Error : HUserPrompt::Icon::None);
    QCOMPARE(f.DocumentImage(), before);
    // Nothing was written to the radio.
    QCOMPARE(f.radio->FinishAndReadImage(), radioImage);
}

void HRadioTransferTest::portThatWillNotOpenSaysWhy() {
    Fixture f;
    const QString missing = f.dir.Path(QStringLiteral("ttyUSB7"));
    f.settings.DevicePath = missing.toStdString();
    const QByteArray before = f.DocumentImage();
    f.Transfer(HCommandId::kUpload);
    QCOMPARE(f.prompt.Messages().size(), 1);
    const QString text = f.prompt.Messages().at(0).text;
    QVERIFY2(text.startsWith(QStringLiteral("Port Open Error!\n\n") + missing +
                             QStringLiteral(" does not exist.")),
             qPrintable(text));
    QCOMPARE(f.prompt.Messages().at(0).icon, HUserPrompt::Icon::Error);
    QCOMPARE(f.DocumentImage(), before);
}

QTEST_MAIN(HRadioTransferTest)
#include "HRadioTransferTest.moc"
