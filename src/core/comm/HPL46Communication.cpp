#include "comm/HPL46Communication.h"

#include "image/HProductInfo.h"
#include "log/HLogPrint.h"
#include "params/HImageModel.h"

#include <thread>

namespace {


} // namespace

HPL46Communication::HPL46Communication(int direction)
    : HPL46Communication(direction, MakePlatformSerialLine()) {}

HPL46Communication::HPL46Communication(int direction, std::unique_ptr<HSerialLine> line)
    : HPlCommonCommunication(std::move(line)), m_direction(direction) {
    PL46_PRINT(3, "%s", "*****スレッド生成*****");
    StartThread();
}

HPL46Communication::~HPL46Communication() {
    PL46_FUNC_IN();
    StopThread();
    PL46_FUNC_OUT();
}

const char* HPL46Communication::Title() const {
    return m_direction == kUpload ? "Upload" : "Download";
}

void HPL46Communication::InitEventTable() {
    PL46_FUNC_IN();
    m_handlers = {&HPL46Communication::UploadHandler, &HPL46Communication::DownloadHandler,
                  &HPL46Communication::SpareHandler};
    PL46_FUNC_OUT();
}

int HPL46Communication::OnEvent(HEventData& record) {
    PL46_FUNC_IN();
    PL46_PRINT(3, "PL46通信制御マトリクス [EVENT:%d : STATUS:%d]", record.eventNumber, GetStatus());
    auto* param = dynamic_cast<HCommParam*>(&record);
    const int entry = record.eventNumber + GetStatus();
    if (param == nullptr || entry < 0 || entry >= static_cast<int>(m_handlers.size()) ||
        m_handlers[static_cast<std::size_t>(entry)] == nullptr) {
        // Nothing to run: a record of the wrong kind or an unknown event.
        PL46_PRINT(1, "Unknown transfer event [EVENT:%d][KIND:%d]", record.eventNumber,
                   record.kind);
        PL46_FUNC_OUT();
        return 1;
    }
    const int result = (this->*m_handlers[static_cast<std::size_t>(entry)])(*param);
    if (Observer() != nullptr) {
        Observer()->TransferFinished(*param, result != 0);
    }
    PL46_FUNC_OUT();
    return result;
}

void HPL46Communication::KeepBackup(HCommParam& param, const char* what) {
    if (!m_backup || param.radioImage == nullptr) {
        return;
    }
    const auto path = m_backup->Save(*param.radioImage, what);
    param.backupPath = path.string();
    if (path.empty()) {
        PL46_PRINT(2, "Backup of the radio's image could not be written to %s",
                   m_backup->Folder().string().c_str());
    } else {
        PL46_PRINT(3, "Backup of the radio's image: %s", param.backupPath.c_str());
    }
}

bool HPL46Communication::OpenInCloneMode(HCommParam& param, std::string& failure,
                                         const char* radioSilent) {
    if (!OpenPort(param)) {
        failure = kPortOpenError;
        return false;
    }
    if (SetCloneMode(param)) {
        return true;
    }
    if (CancelRequested()) {
        failure = kCancelled;
    } else if (param.errorCode == HCommParam::kCommError) {
        failure = kCommunicationError;
    } else if (param.errorCode == HCommParam::kTimeout) {
        failure = kTimeOut;
    } else {
        failure = radioSilent;
    }
    return false;
}

bool HPL46Communication::TransferAllBlocks(HCommParam& param, std::string& failure, bool write) {
    for (int i = param.blockCounter; i < kBlockCount; ++i) {
        if (CancelRequested()) {
            failure = kCancelled;
            return false;
        }
        if (!(write ? WriteSpecifiedBlock(param, i) : ReadSpecifiedBlock(param, i))) {
            failure = kCommunicationError;
            return false;
        }
        // Writing fills the second half of the progress bar.
        ShowProgressPos(write ? kBlockCount + i : i);
    }
    return true;
}

int HPL46Communication::UploadHandler(HCommParam& param) {
    PL46_FUNC_IN();
    PL46_PRINT(3, "%s", "アップロードイベント");
    ShowProgressRange(0, kBlockCount);
    std::string failure;
    const bool good =
        OpenInCloneMode(param, failure, kSwitchRadioOn) && TransferAllBlocks(param, failure, false);
    if (good) {
        KeepBackup(param, "upload");
        if (!CheckProductInfo(param)) {
            PL46_PRINT(1, "%s", "仕様選択情報が異なっています。ダウンロードを行いません。");
            PL46_FUNC_OUT();
            Close();
            return 1;
        }
    }
    int result = 0;
    if (good) {
        PL46_PRINT(3, "%s", "アップロード成功");
    } else {
        PL46_PRINT(3, "%s", "アップロード失敗");
        result = 1;
    }
    if (result != 0) {
        param.resultText = failure;
    } else {
        param.resultText = kUploadComplete;
        PL46_PRINT(3, "%s", "アップロード成功。データを保存します。");
        if (param.documentImage != nullptr && param.radioImage != nullptr) {
            *param.documentImage = *param.radioImage;
        }
    }
    Close();
    PL46_FUNC_OUT();
    return result;
}

int HPL46Communication::DownloadHandler(HCommParam& param) {
    PL46_FUNC_IN();
    PL46_PRINT(3, "%s", "ダウンロードイベント");
    ShowProgressRange(0, 2 * kBlockCount);
    std::string failure;
    // A radio that never answers reads as a time-out here.
    if (!OpenInCloneMode(param, failure, kTimeOut) || !TransferAllBlocks(param, failure, false)) {
        PL46_PRINT(1, "%s", "アップロード失敗");
        param.resultText = failure;
        PL46_FUNC_OUT();
        Close();
        return 1;
    }
    PL46_PRINT(3, "%s", "アップロード成功");
    KeepBackup(param, "download");
    ShowStatusText(kStartingDownload);
    param.blockCounter = 0;
    if (!CheckProductInfo(param)) {
        // Nothing has been written; the text the check left is shown as a notice.
        PL46_PRINT(1, "%s", "仕様選択情報が異なっています。ダウンロードを行いません。");
        PL46_FUNC_OUT();
        Close();
        return 0;
    }
    std::this_thread::sleep_for(Timing().mergePause);
    MergeSettings(param);
    int result = 0;
    if (CancelRequested()) {
        failure = kCancelled;
        result = 1;
    } else if (!ChangeCloneMode(param)) {
        failure = kCommunicationError;
        result = 1;
    } else if (!TransferAllBlocks(param, failure, true) || param.blockCounter != kBlockCount) {
        PL46_PRINT(1, "%s", "ダウンロード失敗");
        result = 1;
    } else {
        PL46_PRINT(3, "%s", "ダウンロード成功");
    }
    param.resultText = result == 0 ? std::string(kDownloadComplete) : failure;
    PL46_FUNC_OUT();
    Close();
    return result;
}

int HPL46Communication::SpareHandler(HCommParam&) {
    PL46_FUNC_IN();
    PL46_PRINT(3, "%s", "ダウンロードイベント");
    PL46_FUNC_OUT();
    return 0;
}

bool HPL46Communication::CheckProductInfo(HCommParam& param) {
    PL46_FUNC_IN();
    if (param.radioImage == nullptr) {
        PL46_FUNC_OUT();
        return false;
    }
    const HImageBytes& radio = *param.radioImage;
    bool result = true;
    if (param.eventNumber == kDownloadEvent && param.documentImage != nullptr &&
        ReadProductType(radio) != ReadProductType(*param.documentImage)) {
        PL46_PRINT(1, "%s", "仕様選択情報が異なっています。");
        param.resultText = kProductTypeMismatched;
        result = false;
    }
    if (ReadProductNumber(radio) != kSupportedProductNumber) {
        PL46_PRINT(1, "%s", "Product Numberが異常です。");
        param.resultText = kProductNumberMismatched;
        result = false;
    }
    PL46_FUNC_OUT();
    return result;
}

void HPL46Communication::MergeSettings(HCommParam& param) {
    PL46_FUNC_IN();
    if (param.radioImage != nullptr && param.documentImage != nullptr) {
        HImageModel::Merge(*param.documentImage, *param.radioImage);
    }
    PL46_FUNC_OUT();
}
