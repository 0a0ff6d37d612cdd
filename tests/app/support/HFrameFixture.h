#pragma once

#include "HFramePart.h"
#include "HScriptedPrompt.h"
#include "HTestDirectory.h"
#include "RadioImage.h"
#include "document/CPL46Doc.h"
#include "navigation/HPageTarget.h"
#include "pages/HPageView.h"
#include "params/HAvailableChannelParams.h"
#include "params/HChannelParams.h"
#include "prompt/HPromptBridge.h"
#include "settings/HAppSettings.h"
#include "shell/CMainFrame.h"
#include "shell/HCommandId.h"
#include "shell/HFrameCommands.h"
#include "shell/HPageSplitter.h"

#include <QAction>
#include <QByteArray>
#include <QStringList>
#include <QTest>
#include <memory>

inline constexpr HPageKind kAllKinds[] = {
    HPageKind::General,   HPageKind::Channels,    HPageKind::ChannelIndividual,
    HPageKind::WXChannel, HPageKind::AvailableCh, HPageKind::Common,
    HPageKind::DSC,       HPageKind::ATIS,        HPageKind::SameCode,
};

// A main window over a document built from a default image in a fresh
// folder, with a log of what its pages were told.
struct HFrameFixture {
    HTestDirectory dir;
    HScriptedPrompt prompt;
    HPromptBridge bridge;
    CPL46Doc document{bridge, dir.Root()};
    HAppSettings settings;
    std::unique_ptr<CMainFrame> frame;
    QStringList events;

    // watchPages: make every page now and log what it is told; without it,
    // pages are made when first shown, as in the program.
    explicit HFrameFixture(bool mMode = false, HProductType productType = HProductType::KH250S,
                           bool watchPages = true) {
        settings.MMode = mMode;
        settings.IniPath = dir.Path(QStringLiteral("PL46Win.ini")).toStdString();
        document.BuildDocument(productType);
        frame = std::make_unique<CMainFrame>(settings, document);
        if (!watchPages) {
            return;
        }
        for (HPageKind kind : kAllKinds) {
            HPageView* page = FramePage(*frame, kind);
            QObject::connect(page, &HPageView::pageLeft, page,
                             [this, page] { events << "leave " + page->objectName(); });
            QObject::connect(page, &HPageView::pageShown, page,
                             [this, page](const HPageShowData& data) {
                                 events << "show " + page->objectName() + " " + Describe(data);
                             });
        }
    }

    // Which of the document's own tables or channels a page was given.
    QString Describe(const HPageShowData& data) {
        for (int group : {0, 1, 2, 4}) {
            HChannelParams* table = document.Table(group);
            if (data.table != nullptr && data.table == table) {
                return QStringLiteral("table %1").arg(group);
            }
            for (int i = 0; i < table->GetChannelCount(); ++i) {
                if (data.channel != nullptr && data.channel == table->GetChannel(i)) {
                    return QStringLiteral("channel %1/%2").arg(group).arg(i);
                }
            }
        }
        return data.table == nullptr && data.channel == nullptr ? QStringLiteral("-")
                                                                : QStringLiteral("?");
    }

    void SetGroupInUse(int enableRow, bool inUse) {
        document.Available().SetValue(enableRow, inUse ? 1 : 0);
    }

    // Opens a data file of `image`, as File > Open does; false unless it opened without a word.
    bool OpenImage(const QByteArray& image, const QString& name = QStringLiteral("radio.L46")) {
        const QString path = dir.Path(name);
        if (!WriteDataFile(path, image)) {
            return false;
        }
        prompt.SetNextFileName(path);
        FramePart<HFrameCommands>(*frame)->Action(HCommandId::kFileOpen)->trigger();
        return prompt.Messages().isEmpty() && document.CurrentFilePath() == path.toStdString();
    }

    QString Shown() const { return FramePart<HPageSplitter>(*frame)->ShownView()->objectName(); }

    // On screen and active, for tests that type into the window.
    void ShowActive() {
        frame->show();
        frame->activateWindow();
        static_cast<void>(QTest::qWaitForWindowActive(frame.get()));
    }
};
