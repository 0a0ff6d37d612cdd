/*
 * Runs a whole upload or download over the clone protocol of HPlCommonCommunication, with one
 * direction fixed per object. Both directions open the port, bring the radio into clone mode and
 * read every block into the record's radio image. An upload then keeps a backup, checks the
 * product and copies the image to the document. A download insists on a backup, checks the
 * product, merges the document into the radio image, switches the radio over and writes every
 * block back. Each handler leaves its outcome in the record and closes the port on every path; Run
 * then tells the observer.
 */
#include "comm/HPL46Communication.h"

#include "image/HProductInfo.h"
#include "log/HLogPrint.h"
#include "params/HImageModel.h"

#include <thread>

HPL46Communication::HPL46Communication(HTransferDirection direction)
    : HPL46Communication(direction, MakePlatformSerialLine()) {}

HPL46Communication::HPL46Communication(HTransferDirection direction,
                                       std::unique_ptr<HSerialLine> line)
    : HPlCommonCommunication(std::move(line)), m_direction(direction) {}

HPL46Communication::~HPL46Communication() = default;

const char* HPL46Communication::Title() const {
    return m_direction == HTransferDirection::Upload ? "Upload" : "Download";
}

// Any non-zero result is reported to the observer as failed. A download stopped by a product
// mismatch returns 0, so it is reported as not failed.
int HPL46Communication::Run(HCommParam& param) {
    PL46_FUNC_IN();
    PL46_PRINT(3, "PL46通信制御マトリクス [EVENT:%d]", static_cast<int>(m_direction));
    const int result =
        m_direction == HTransferDirection::Upload ? UploadHandler(param) : DownloadHandler(param);
    TellObserver([&](HCommObserver& observer) { observer.TransferFinished(param, result != 0); });
    PL46_FUNC_OUT();
    return result;
}

// With no backup set, nothing is written and the transfer goes on. Save gives an empty path when
// it could not write, and the record keeps that empty path; the folder is then stored for the
// message. The observer hears of the backup only when one was written.
bool HPL46Communication::KeepBackup(HCommParam& param, const char* what) {
    if (!m_backup) {
        return true;
    }
    const auto path = m_backup->Save(param.radioImage, what);
    param.backupPath = path.string();
    if (path.empty()) {
        param.backupFolder = m_backup->Folder().string();
        PL46_PRINT(2, "Backup of the radio's image could not be written to %s",
                   param.backupFolder.c_str());
        return false;
    }
    PL46_PRINT(3, "Backup of the radio's image: %s", param.backupPath.c_str());
    TellObserver([&](HCommObserver& observer) { observer.BackupKept(param.backupPath); });
    return true;
}

// Cancel is checked first, so a cancel during the wait wins over any error code the line left.
// AwaitCheck resets the code to kNoError when its reads run out, and that is how radioSilent is
// reached: kSwitchRadioOn for an upload, kTimeOut for a download.
bool HPL46Communication::OpenInCloneMode(HCommParam& param, HTransferOutcome& failure,
                                         HTransferOutcome radioSilent) {
    if (!OpenPort(param)) {
        failure = HTransferOutcome::kPortOpenError;
        return false;
    }
    if (SetCloneMode(param)) {
        return true;
    }
    if (CancelRequested()) {
        failure = HTransferOutcome::kCancelled;
    } else if (param.errorCode == HCommParam::kCommError) {
        failure = HTransferOutcome::kCommunicationError;
    } else if (param.errorCode == HCommParam::kTimeout) {
        failure = HTransferOutcome::kTimeOut;
    } else {
        failure = radioSilent;
    }
    return false;
}

// Starting at the record's counter matters: when the radio was already in clone mode, the probe
// has read block 0 and moved the counter to 1, so the loop goes on from block 1. Progress example:
// on a download, writing block 10 shows 104 + 10 = 114 of 208.
bool HPL46Communication::TransferAllBlocks(HCommParam& param, HTransferOutcome& failure,
                                           bool write) {
    for (int i = param.blockCounter; i < kBlockCount; ++i) {
        if (CancelRequested()) {
            failure = HTransferOutcome::kCancelled;
            return false;
        }
        if (!(write ? WriteSpecifiedBlock(param, i) : ReadSpecifiedBlock(param, i))) {
            // A cancel that came while the block hung is what the user asked
            // for and what they are told, with the blocks written so far.
            failure = CancelRequested() ? HTransferOutcome::kCancelled
                                        : HTransferOutcome::kCommunicationError;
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
    HTransferOutcome failure = HTransferOutcome::kNone;
    const bool good = OpenInCloneMode(param, failure, HTransferOutcome::kSwitchRadioOn) &&
                      TransferAllBlocks(param, failure, false);
    if (good) {
        // An upload goes on even when the backup could not be written; only a download requires
        // one.
        KeepBackup(param, "upload");
        // On a mismatch the outcome that CheckProductInfo set stays in the record, and the
        // document image is left untouched.
        if (!CheckProductInfo(param)) {
            PL46_PRINT(1, "%s", "仕様選択情報が異なっています。ダウンロードを行いません。");
            PL46_FUNC_OUT();
            Port().Close();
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
        param.outcome = failure;
    } else {
        param.outcome = HTransferOutcome::kUploadComplete;
        PL46_PRINT(3, "%s", "アップロード成功。データを保存します。");
        param.documentImage = param.radioImage;
    }
    Port().Close();
    PL46_FUNC_OUT();
    return result;
}

int HPL46Communication::DownloadHandler(HCommParam& param) {
    PL46_FUNC_IN();
    PL46_PRINT(3, "%s", "ダウンロードイベント");
    // The bar spans both phases: reading shows 0 to 103, writing shows 104 upward.
    ShowProgressRange(0, 2 * kBlockCount);
    HTransferOutcome failure = HTransferOutcome::kNone;
    // A radio that never answers reads as a time-out here.
    if (!OpenInCloneMode(param, failure, HTransferOutcome::kTimeOut) ||
        !TransferAllBlocks(param, failure, false)) {
        PL46_PRINT(1, "%s", "アップロード失敗");
        param.outcome = failure;
        PL46_FUNC_OUT();
        Port().Close();
        return 1;
    }
    PL46_PRINT(3, "%s", "アップロード成功");
    if (!KeepBackup(param, "download")) {
        // Without it a failed write would leave nothing to restore from.
        param.outcome = HTransferOutcome::kBackupNotKept;
        PL46_FUNC_OUT();
        Port().Close();
        return 1;
    }
    ShowStatusText(kStartingDownload);
    // The read left the counter at 104, and writing must start again at block 0.
    param.blockCounter = 0;
    if (!CheckProductInfo(param)) {
        // Nothing has been written; the text the check left is shown as a notice.
        PL46_PRINT(1, "%s", "仕様選択情報が異なっています。ダウンロードを行いません。");
        PL46_FUNC_OUT();
        Port().Close();
        return 0;
    }
    std::this_thread::sleep_for(Timing().mergePause);
    MergeSettings(param);
    const int result = WriteAllBlocks(param, failure) ? 0 : 1;
    param.outcome = result == 0 ? HTransferOutcome::kDownloadComplete : failure;
    PL46_FUNC_OUT();
    Port().Close();
    return result;
}

// Success also needs the counter at kBlockCount (104) after the loop, so every block must have
// been acknowledged.
bool HPL46Communication::WriteAllBlocks(HCommParam& param, HTransferOutcome& failure) {
    if (CancelRequested()) {
        failure = HTransferOutcome::kCancelled;
        return false;
    }
    // Set before the write: a mode change the line reports as failed may
    // still have reached the radio.
    param.writeBegun = true;
    if (!ChangeCloneMode(param)) {
        failure = HTransferOutcome::kCommunicationError;
        return false;
    }
    if (!TransferAllBlocks(param, failure, true) || param.blockCounter != kBlockCount) {
        PL46_PRINT(1, "%s", "ダウンロード失敗");
        return false;
    }
    PL46_PRINT(3, "%s", "ダウンロード成功");
    return true;
}

// Both checks always run; when both fail, the product-number outcome is the one left in the
// record. The type is compared only on a download. The number is checked against the models of the
// radio's own product type.
bool HPL46Communication::CheckProductInfo(HCommParam& param) {
    PL46_FUNC_IN();
    const HImageBytes& radio = param.radioImage;
    bool result = true;
    if (m_direction == HTransferDirection::Download &&
        ReadProductType(radio) != ReadProductType(param.documentImage)) {
        PL46_PRINT(1, "%s", "仕様選択情報が異なっています。");
        param.outcome = HTransferOutcome::kProductTypeMismatched;
        result = false;
    }
    if (!HRadioModels::Of(ReadProductType(radio)).IsProductNumber(ReadProductNumber(radio))) {
        PL46_PRINT(1, "%s", "Product Numberが異常です。");
        param.outcome = HTransferOutcome::kProductNumberMismatched;
        result = false;
    }
    PL46_FUNC_OUT();
    return result;
}

// WriteSpecifiedBlock takes its data from param.radioImage, so whatever Merge leaves in the radio
// image is what the radio receives.
void HPL46Communication::MergeSettings(HCommParam& param) {
    PL46_FUNC_IN();
    HImageModel::Merge(param.documentImage, param.radioImage);
    PL46_FUNC_OUT();
}
