#include "transfer/HRadioTransfer.h"

#include "comm/HCommParam.h"
#include "document/CPL46Doc.h"
#include "log/HLogPrint.h"
#include "navigation/HPageId.h"
#include "settings/HAppSettings.h"
#include "shell/CMainFrame.h"
#include "transfer/HPL46CommunicationDialog.h"

namespace {

// The number of the message that hands a transfer its record, as the log names it.
constexpr int kDlgEventMessage = 0x0401;

} // namespace

HRadioTransfer::HRadioTransfer(CMainFrame& frame, CPL46Doc& document, const HAppSettings& settings)
    : m_frame(frame), m_document(document), m_settings(settings) {}

void HRadioTransfer::Run(int direction) {
    PL46_LOG(3, "[FUNC IN]%s", "OnMenuRadio");
    m_frame.SwitchPage(HPageId::kGeneral);
    // An upload replaces the document: the edits are saved first, as File Open does.
    if (direction == kUpload && !m_document.SaveModified()) {
        m_frame.UpdateAllViews();
        PL46_LOG(3, "[FUNC OUT]%s", "OnMenuRadio");
        return;
    }

    HImageBytes radioImage{};
    {
        HPL46CommunicationDialog dialog(direction, &m_frame);
        dialog.SetTiming(m_timing);
        dialog.SetBackup(HImageBackup());
        dialog.Run([this, direction, &radioImage] {
            m_document.EncodeAll();
            auto record = std::make_unique<HCommParam>();
            record->eventNumber = direction;
            record->portType = m_settings.PortType;
            record->baudRate = m_settings.BaudRate;
            record->portNumber = m_settings.ComPort;
            record->devicePath = m_settings.DevicePath;
            record->radioImage = &radioImage;
            record->documentImage = &m_document.Image();
            return record;
        });
        PL46_LOG(4, "[%s]%03d", "SendMessage", kDlgEventMessage);
    }
    m_document.DecodeAll();
    m_frame.UpdateAllViews();
    PL46_LOG(3, "[FUNC OUT]%s", "OnMenuRadio");
}
