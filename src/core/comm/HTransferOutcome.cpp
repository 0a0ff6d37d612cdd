/*
 * Maps each transfer outcome to its fixed message by a linear search of one table, and names the
 * outcomes that count as success.
 */
#include "comm/HTransferOutcome.h"

#include <iterator>

namespace {

struct OutcomeText {
    HTransferOutcome outcome;
    const char* text;
};

// The order of entries is free, since lookup compares the outcome field. An outcome left out of
// the table gets the same empty text as kNone.
constexpr OutcomeText kTexts[] = {
    {HTransferOutcome::kNone, ""},
    {HTransferOutcome::kUploadComplete, "Upload Complete!"},
    {HTransferOutcome::kDownloadComplete, "Download Complete!"},
    {HTransferOutcome::kPortOpenError, "Port Open Error!"},
    {HTransferOutcome::kCommunicationError, "Communication Error!"},
    {HTransferOutcome::kTimeOut, "TimeOut!"},
    {HTransferOutcome::kSwitchRadioOn, "Switch radio On!"},
    {HTransferOutcome::kProductTypeMismatched, "Product Type mismatched."},
    {HTransferOutcome::kProductNumberMismatched, "Product Number is mismatched."},
    {HTransferOutcome::kCancelled, "Transfer cancelled."},
    {HTransferOutcome::kBackupNotKept,
     "Backup Error! The radio's settings could not be kept as a backup, so nothing was "
     "written to the radio."},
};

} // namespace

const char* TransferOutcomeText(HTransferOutcome outcome) {
    for (const auto& entry : kTexts) {
        if (entry.outcome == outcome) {
            return entry.text;
        }
    }
    // Reached only for an outcome with no entry.
    return "";
}

bool TransferSucceeded(HTransferOutcome outcome) {
    return outcome == HTransferOutcome::kUploadComplete ||
           outcome == HTransferOutcome::kDownloadComplete;
}
