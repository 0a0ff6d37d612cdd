#pragma once

// How a transfer ended. The front ends decide success by this value; the text
// the user reads comes from TransferOutcomeText, the one table of them.
enum class HTransferOutcome {
    kNone, // not run, or nothing to report
    kUploadComplete,
    kDownloadComplete,
    kPortOpenError,
    kCommunicationError,
    kTimeOut,
    kSwitchRadioOn,
    kProductTypeMismatched,
    kProductNumberMismatched,
    kCancelled,
    kBackupNotKept, // a download refused: nothing to restore the radio from
};

// The fixed message text of an outcome; empty for kNone.
const char* TransferOutcomeText(HTransferOutcome outcome);

// True only for the two outcomes in which every block went where it should.
bool TransferSucceeded(HTransferOutcome outcome);
