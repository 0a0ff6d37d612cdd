#include "transfer/HRadioTransfer.h"

#include "comm/HBaudRates.h"
#include "comm/HCommParam.h"
#include "document/CPL46Doc.h"
#include "log/HLogPrint.h"
#include "navigation/HPageId.h"
#include "settings/HAppSettings.h"
#include "prompt/HUserPrompt.h"
#include "transfer/HPL46CommunicationDialog.h"
#include "window/HDocumentWindow.h"

#include <QWidget>

namespace {

// The number of the message that hands a transfer its record, as the log names it.
constexpr int kDlgEventMessage = 0x0401;

} // namespace

HRadioTransfer::HRadioTransfer(HDocumentWindow& window, CPL46Doc& document,
                               const HAppSettings& settings, QObject* parent)
    : QObject(parent), m_window(window), m_document(document), m_settings(settings) {}

HRadioTransfer::~HRadioTransfer() = default;

void HRadioTransfer::Run(int direction) {
    PL46_LOG(3, "[FUNC IN]%s", "OnMenuRadio");
    if (!HBaudRates::IsSupported(m_settings.BaudRate)) {
        // The settings file may hold any number; the line would only fail to open.
        const std::string text = "The baud rate " + std::to_string(m_settings.BaudRate) +
                                 " is not one the radio uses. Choose one of " +
                                 HBaudRates::Listed() + " in File > Configure, then try again.";
        HUserPrompt::Current().Message(m_window.DialogParent(), QString::fromStdString(text),
                                       HUserPrompt::Icon::Error, HUserPrompt::Buttons::Ok);
        PL46_LOG(3, "[FUNC OUT]%s", "OnMenuRadio");
        return;
    }
    m_window.ShowPage(HPageId::kGeneral);
    const HImageBytes before = m_document.Image();
    // An upload replaces the document: the edits are saved first, as File Open does.
    if (direction == kUpload && !m_document.SaveModified()) {
        m_window.UpdateAllViews();
        PL46_LOG(3, "[FUNC OUT]%s", "OnMenuRadio");
        return;
    }

    {
        HPL46CommunicationDialog dialog(direction, m_window.DialogParent());
        dialog.SetTiming(m_timing);
        dialog.SetBackup(HImageBackup());
        dialog.Run([this, direction] {
            m_document.EncodeAll();
            HCommParam record;
            record.eventNumber = direction;
            record.portType = m_settings.PortType;
            record.baudRate = m_settings.BaudRate;
            record.portNumber = m_settings.ComPort;
            record.devicePath = m_settings.DevicePath;
            record.documentImage = m_document.Image();
            return record;
        });
        PL46_LOG(4, "[%s]%03d", "SendMessage", kDlgEventMessage);
        // Only a completed upload changes the document; a failed one never does.
        if (direction == kUpload && TransferSucceeded(dialog.Outcome())) {
            m_document.Image() = dialog.DocumentImage();
        }
    }
    m_document.DecodeAll();
    m_window.UpdateAllViews();
    // The keyboard comes back to the main window, whichever box closed last.
    m_window.DialogParent()->activateWindow();
    // An upload that replaced the settings cannot be undone past.
    if (direction == kUpload && m_document.Image() != before) {
        m_window.RestartHistory();
    }
    PL46_LOG(3, "[FUNC OUT]%s", "OnMenuRadio");
}
