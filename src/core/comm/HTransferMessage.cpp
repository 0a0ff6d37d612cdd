/*
 * Composes the closing message of a transfer. It starts from the outcome's fixed text and adds
 * paragraphs, each after a blank line, according to the Outcome's flags. The helpers supply the
 * text of single paragraphs, and Compose only chooses which ones apply. portAdvice is called only
 * when the port would not open.
 */
#include "comm/HTransferMessage.h"

#include "comm/HPlCommonCommunication.h"

std::string HTransferMessage::Compose(const Outcome& outcome,
                                      std::string (*portAdvice)(const std::string& device)) {
    std::string text = TransferOutcomeText(outcome.result);
    if (outcome.result == HTransferOutcome::kPortOpenError) {
        text += "\n\n" + PortOpenAdvice(outcome.device, portAdvice);
    }
    // A download that began writing and ended with the error icon gets the half-written note. A
    // cancelled download reaches the "nothing written" branch only when that first test fails, so
    // the two paragraphs never appear together.
    if (outcome.download && outcome.writeBegun && outcome.errorIcon) {
        text += "\n\n" + HalfWritten(outcome.blocksWritten);
    } else if (outcome.download && outcome.result == HTransferOutcome::kCancelled) {
        text += "\n\nNothing was written to the radio.";
    }
    if (outcome.result == HTransferOutcome::kBackupNotKept) {
        text += "\n\n" + BackupFolderAdvice(outcome.backupFolder);
    }
    // The user is told where the copy of the radio's settings went.
    if (outcome.result == HTransferOutcome::kUploadComplete && !outcome.backupPath.empty()) {
        text += "\n\nA copy of the settings read is kept in " + outcome.backupPath + ".";
    }
    // A download that failed while writing may have left the radio half written.
    if (outcome.download && outcome.errorIcon && !outcome.backupPath.empty()) {
        text += "\n\nThe radio's settings as read before writing are kept in " +
                outcome.backupPath + ". Open that file and download it to restore the radio.";
    }
    return text;
}

std::string HTransferMessage::HalfWritten(int acknowledged) {
    // Zero acknowledged blocks still counts as begun, because the first block may have arrived
    // unacknowledged. With 3 acknowledged, the text reads "At least 3 of" kBlockCount "blocks were
    // written".
    if (acknowledged == 0) {
        return "Writing had begun: the radio may hold the first block and be half written.";
    }
    return "At least " + std::to_string(acknowledged) + " of " +
           std::to_string(HPlCommonCommunication::kBlockCount) +
           " blocks were written: the radio is half written.";
}

std::string HTransferMessage::BackupFolderAdvice(const std::string& folder) {
    return "The backup folder is " + folder +
           ". Free some space there or make it writable, then try again.";
}

std::string HTransferMessage::PortOpenAdvice(const std::string& device,
                                             std::string (*portAdvice)(const std::string& device)) {
    std::string advice = portAdvice(device);
    // An empty answer from portAdvice is taken to mean the device opens by now.
    if (advice.empty()) {
        advice = device + " opens now; it was busy or unplugged a moment ago. Try again.";
    }
    return advice;
}
