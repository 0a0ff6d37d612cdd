#pragma once

#include "HFrameFixture.h"
#include "HFramePart.h"
#include "RadioImage.h"
#include "RadioSimProcess.h"
#include "comm/HCloneTiming.h"
#include "image/HMemoryImage.h"
#include "params/HImageModel.h"
#include "shell/CMainFrame.h"
#include "shell/HFrameCommands.h"
#include "shell/HLeftTreeView.h"
#include "transfer/HPL46CommunicationDialog.h"
#include "transfer/HRadioTransfer.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// The protocol's pauses as short as the simulated radio allows.
inline HCloneTiming QuickTiming() {
    HCloneTiming quick;
    quick.sendPause = std::chrono::milliseconds(20);
    quick.answerPause = std::chrono::milliseconds(1);
    quick.mergePause = std::chrono::milliseconds(1);
    return quick;
}

// Starts the simulated radio from `image`, kept in `folder`, with `options`.
inline std::unique_ptr<RadioSimProcess>
StartRadioSim(const QString& folder, const QByteArray& image, std::vector<std::string> options,
              RadioSimProcess::Sessions sessions = RadioSimProcess::kOne) {
    const QString path = folder + QStringLiteral("/radio-start.l46");
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(image);
    file.close();
    options.insert(options.end(), {"-i", path.toStdString()});
    return std::make_unique<RadioSimProcess>(std::move(options), sessions);
}

// Waits for the radio's session to end; the image it ended with, or nothing
// when it did not end well.
inline QByteArray RadioEndImage(RadioSimProcess& radio) {
    if (radio.Finish() != 0) {
        return {};
    }
    const std::vector<std::uint8_t> image = radio.Image();
    return QByteArray(reinterpret_cast<const char*>(image.data()),
                      static_cast<qsizetype>(image.size()));
}

// What the user saw while the transfer ran.
struct HTransferSeen {
    QString title;
    bool closeButton = true;
    bool frameBlocked = false;
};

// The main window of HFrameFixture, talking to the simulated radio.
struct HTransferFixture : HFrameFixture {
    std::unique_ptr<RadioSimProcess> radio;

    HTransferFixture() {
        // Images read from the radio are kept under the test's own folder.
        qputenv("XDG_DATA_HOME", dir.Path(QStringLiteral("data")).toLocal8Bit());
        FramePart<HRadioTransfer>(*frame)->SetTiming(QuickTiming());
    }

    void StartRadio(const QByteArray& image, std::vector<std::string> options,
                    RadioSimProcess::Sessions sessions = RadioSimProcess::kOne) {
        radio = StartRadioSim(QString::fromStdString(dir.Root().string()), image,
                              std::move(options), sessions);
        settings.DevicePath = radio->Device();
    }

    QByteArray RadioEndImage() { return ::RadioEndImage(*radio); }

    // Triggers a Radio command and looks at the window while it runs.
    // `during` is called with the window on every look while the transfer runs.
    HTransferSeen Transfer(int commandId,
                           const std::function<void(HPL46CommunicationDialog*)>& during = {}) {
        HTransferSeen seen;
        HLeftTreeView* tree = FramePart<HLeftTreeView>(*frame);
        ShowActive();
        tree->setFocus();
        QTimer probe;
        probe.setInterval(5);
        QObject::connect(&probe, &QTimer::timeout, &probe, [&] {
            auto* dialog =
                qobject_cast<HPL46CommunicationDialog*>(QApplication::activeModalWidget());
            if (dialog != nullptr && seen.title.isEmpty()) {
                seen.title = dialog->windowTitle();
                seen.closeButton = dialog->windowFlags().testFlag(Qt::WindowCloseButtonHint);
                // A key typed at the main window must not reach it: the tree
                // has the keyboard there and would move on to the next page.
                const QTreeWidgetItem* current = tree->currentItem();
                QTest::keyClick(frame->windowHandle(), Qt::Key_Down);
                seen.frameBlocked = tree->currentItem() == current;
            }
            if (dialog != nullptr && during) {
                during(dialog);
            }
        });
        probe.start();
        FramePart<HFrameCommands>(*frame)->Action(commandId)->trigger();
        return seen;
    }

    // The image the document's settings were decoded from: after an upload,
    // the radio's; after a save, what was written.
    QByteArray DocumentImage() const {
        const HImageBytes& image = document.Model().Base();
        return QByteArray(reinterpret_cast<const char*>(image.data()), kImageSize);
    }

    // The backups kept under the test's folder, oldest first.
    QStringList Backups() const {
        QDir folder(dir.Path(QStringLiteral("data/PL46/backups")));
        QStringList paths;
        for (const QString& name :
             folder.entryList({QStringLiteral("*.L46")}, QDir::Files, QDir::Name)) {
            paths << folder.filePath(name);
        }
        return paths;
    }
};
