#include "transfer/HRadioTransfer.h"

#include "comm/HBaudRates.h"
#include "comm/HPlCommonCommunication.h"
#include "compare/HCompareDialog.h"
#include "document/CPL46Doc.h"
#include "exchange/HImageDiff.h"
#include "exchange/HVerifyReport.h"
#include "log/HLogPrint.h"
#include "navigation/HPageId.h"
#include "prompt/HUserPrompt.h"
#include "settings/HAppSettings.h"
#include "transfer/HPL46CommunicationDialog.h"
#include "window/HDocumentWindow.h"

#include <QWidget>
#include <string>
#include <vector>

namespace {

// The number of the message that hands a transfer its record, as the log names it.
constexpr int kDlgEventMessage = 0x0401;

} // namespace

HRadioTransfer::HRadioTransfer(HDocumentWindow& window, CPL46Doc& document,
                               const HAppSettings& settings, QObject* parent)
    : QObject(parent), m_window(window), m_document(document), m_settings(settings) {}

HRadioTransfer::~HRadioTransfer() = default;

bool HRadioTransfer::LineUsable() {
    if (HBaudRates::IsSupported(m_settings.BaudRate)) {
        return true;
    }
    // The settings file may hold any number; the line would only fail to open.
    const std::string text = "The baud rate " + std::to_string(m_settings.BaudRate) +
                             " is not one the radio uses. Choose one of " + HBaudRates::Listed() +
                             " in File > Configure, then try again.";
    Tell(QString::fromStdString(text), true);
    return false;
}

HCommParam HRadioTransfer::Record() const {
    HCommParam record;
    record.portType = m_settings.PortType;
    record.baudRate = m_settings.BaudRate;
    record.portNumber = m_settings.ComPort;
    record.devicePath = m_settings.DevicePath;
    record.documentImage = m_document.Encode();
    return record;
}

void HRadioTransfer::Tell(const QString& text, bool error) {
    HUserPrompt::Current().Message(m_window.DialogParent(), text,
                                   error ? HUserPrompt::Icon::Error
                                         : HUserPrompt::Icon::Information,
                                   HUserPrompt::Buttons::Ok);
}

void HRadioTransfer::Run(HTransferDirection direction) {
    PL46_LOG(3, "[FUNC IN]%s", "OnMenuRadio");
    if (!LineUsable()) {
        PL46_LOG(3, "[FUNC OUT]%s", "OnMenuRadio");
        return;
    }
    if (direction == HTransferDirection::Upload) {
        // An upload replaces the document, as File Open does: General is
        // shown, and the edits are saved first.
        m_window.ShowPage(HPageId::kGeneral);
        if (!m_document.SaveModified()) {
            m_window.UpdateAllViews();
            PL46_LOG(3, "[FUNC OUT]%s", "OnMenuRadio");
            return;
        }
    } else {
        // What the radio is sent includes the shown page's edits; the page stays.
        m_window.CommitShownPage();
    }

    const bool verify = direction == HTransferDirection::Download && m_settings.VerifyDownload;
    std::optional<HImageBytes> written;
    bool replaced = false;
    {
        HPL46CommunicationDialog dialog(direction, m_window.DialogParent());
        dialog.SetTiming(m_timing);
        dialog.SetBackup(HImageBackup());
        // A verified download tells its success together with what comes next.
        dialog.SetReportSuccess(!verify);
        dialog.Run([this] { return Record(); });
        PL46_LOG(4, "[%s]%03d", "SendMessage", kDlgEventMessage);
        // Only a completed upload changes the document; a failed one never does.
        if (direction == HTransferDirection::Upload && TransferSucceeded(dialog.Outcome())) {
            m_document.TakeRadioImage(dialog.DocumentImage());
            replaced = true;
        }
        if (verify && TransferSucceeded(dialog.Outcome())) {
            written = dialog.RadioImage();
        }
    }
    if (written) {
        Verify(*written);
    }
    m_window.UpdateAllViews();
    // The keyboard comes back to the main window, whichever box closed last.
    m_window.DialogParent()->activateWindow();
    // Only an upload that replaced the settings ends the history, also when the
    // radio held the image the edits started from.
    if (replaced) {
        m_window.RestartHistory();
    }
    PL46_LOG(3, "[FUNC OUT]%s", "OnMenuRadio");
}

std::optional<HImageBytes> HRadioTransfer::ReadRadio(const QString& title) {
    HPL46CommunicationDialog dialog(HTransferDirection::Upload, m_window.DialogParent());
    dialog.setWindowTitle(title);
    dialog.SetTiming(m_timing);
    dialog.SetBackup(HImageBackup());
    dialog.SetReportSuccess(false);
    dialog.Run([this] { return Record(); });
    if (!TransferSucceeded(dialog.Outcome())) {
        return std::nullopt;
    }
    return dialog.DocumentImage(); // after an upload, the radio's image
}

void HRadioTransfer::Verify(const HImageBytes& written) {
    Tell(QString::fromLatin1(TransferOutcomeText(HTransferOutcome::kDownloadComplete)) +
             QStringLiteral("\n\nTo verify the download, switch the radio off and on again in "
                            "clone mode, then press OK: the radio is read back and compared "
                            "with what was written."),
         false);
    const std::optional<HImageBytes> readBack = ReadRadio(QStringLiteral("Verify"));
    if (!readBack) {
        Tell(QString::fromLatin1(HVerifyReport::kNotReadText), true);
        return;
    }
    const std::string failure =
        HVerifyReport::Failure(written, *readBack, HPlCommonCommunication::kBlockSize);
    if (failure.empty()) {
        Tell(QString::fromLatin1(HVerifyReport::kVerifiedText), false);
    } else {
        Tell(QString::fromStdString(failure), true);
    }
}

void HRadioTransfer::CompareWithRadio() {
    if (!LineUsable()) {
        return;
    }
    // The shown page's edits are part of what is compared.
    m_window.CommitShownPage();
    const std::optional<HImageBytes> radio = ReadRadio(QStringLiteral("Compare With Radio"));
    m_window.DialogParent()->activateWindow();
    if (!radio) {
        return;
    }
    const std::vector<HSettingChange> changes = HImageDiff::Changes(m_document.Encode(), *radio);
    if (changes.empty()) {
        Tell(QStringLiteral("The radio holds the same settings as this document."), false);
        return;
    }
    HCompareDialog::Open(changes, QStringLiteral("Compare With Radio"), QStringLiteral("the radio"),
                         m_window.DialogParent());
}
