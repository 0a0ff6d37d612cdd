/*
 * Tests how HTransferMessage::Compose builds the message shown after a transfer. It starts from an
 * Outcome: the result code, two flags, the device, the backup file, the backup folder, and
 * optionally a block count and a further flag. It also takes an advice function that is asked
 * about the port. Compose starts with the outcome's fixed text and adds paragraphs after a blank
 * line only where they tell the user what to do. The second test pins the fixed text of every
 * outcome and which outcomes count as success.
 */
#include "comm/HTransferMessage.h"

#include <gtest/gtest.h>

namespace {

// This advice function names the device as busy, and Compose appends that sentence under a port
// error.
std::string Busy(const std::string& device) {
    return device + " is busy.";
}
// An empty answer makes Compose write its own sentence instead: the port opens now and the user
// should try again.
std::string OpensNow(const std::string&) {
    return {};
}

TEST(HTransferMessageTest, AddsWhatToDoOnlyWhereItHelps) {
    struct Case {
        const char* name;
        HTransferMessage::Outcome outcome;
        std::string (*advice)(const std::string&);
        const char* text;
    };
    // Going by the expected texts, a backup path is mentioned only after a completed upload or a
    // download that stopped once writing had begun. The "104" total comes from Compose itself. A
    // block count of 0 with the last flag set reads as the first block possibly held. The same
    // count without that flag, on a download, reads as nothing written.
    const Case cases[] = {
        {"upload done, names its backup",
         {HTransferOutcome::kUploadComplete, false, false, "/dev/ttyUSB0", "/b/up.L46", ""},
         Busy,
         "Upload Complete!\n\nA copy of the settings read is kept in /b/up.L46."},
        {"upload done, no backup kept",
         {HTransferOutcome::kUploadComplete, false, false, "/dev/ttyUSB0", "", ""},
         Busy,
         "Upload Complete!"},
        {"port error",
         {HTransferOutcome::kPortOpenError, true, false, "/dev/ttyUSB0", "", ""},
         Busy,
         "Port Open Error!\n\n/dev/ttyUSB0 is busy."},
        {"port error, opens now",
         {HTransferOutcome::kPortOpenError, true, true, "/dev/ttyS0", "", ""},
         OpensNow,
         "Port Open Error!\n\n/dev/ttyS0 opens now; it was busy or unplugged a moment ago. Try "
         "again."},
        {"download failed while writing",
         {HTransferOutcome::kCommunicationError, true, true, "/dev/ttyUSB0", "/b/dl.L46", ""},
         Busy,
         "Communication Error!\n\nThe radio's settings as read before writing are kept in "
         "/b/dl.L46. Open that file and download it to restore the radio."},
        {"download failed before reading all",
         {HTransferOutcome::kCommunicationError, true, true, "/dev/ttyUSB0", "", ""},
         Busy,
         "Communication Error!"},
        {"product type refused, nothing written",
         {HTransferOutcome::kProductTypeMismatched, false, true, "/dev/ttyUSB0", "/b/dl.L46", ""},
         Busy,
         "Product Type mismatched."},
        {"download cancelled while writing",
         {HTransferOutcome::kCancelled, true, true, "/dev/ttyUSB0", "/b/dl.L46", "", 40, true},
         Busy,
         "Transfer cancelled.\n\nAt least 40 of 104 blocks were written: the radio is half "
         "written.\n\nThe radio's settings as read before writing are kept in /b/dl.L46. Open "
         "that file and download it to restore the radio."},
        // The radio may have taken the block whose echo or answer went wrong.
        {"download failed at the first block",
         {HTransferOutcome::kCommunicationError, true, true, "/dev/ttyUSB0", "/b/dl.L46", "", 0,
          true},
         Busy,
         "Communication Error!\n\nWriting had begun: the radio may hold the first block and be "
         "half written.\n\nThe radio's settings as read before writing are kept in /b/dl.L46. "
         "Open that file and download it to restore the radio."},
        {"download cancelled after the mode change",
         {HTransferOutcome::kCancelled, true, true, "/dev/ttyUSB0", "/b/dl.L46", "", 0, true},
         Busy,
         "Transfer cancelled.\n\nWriting had begun: the radio may hold the first block and be "
         "half written.\n\nThe radio's settings as read before writing are kept in /b/dl.L46. "
         "Open that file and download it to restore the radio."},
        {"download cancelled while reading",
         {HTransferOutcome::kCancelled, true, true, "/dev/ttyUSB0", "", "", 0},
         Busy,
         "Transfer cancelled.\n\nNothing was written to the radio."},
        {"upload cancelled",
         {HTransferOutcome::kCancelled, true, false, "/dev/ttyUSB0", "", "", 0},
         Busy,
         "Transfer cancelled."},
        {"download refused without its backup",
         {HTransferOutcome::kBackupNotKept, true, true, "/dev/ttyUSB0", "", "/full/backups"},
         Busy,
         "Backup Error! The radio's settings could not be kept as a backup, so nothing was "
         "written to the radio.\n\nThe backup folder is /full/backups. Free some space there or "
         "make it writable, then try again."},
        {"upload failed keeps no note",
         {HTransferOutcome::kCommunicationError, true, false, "/dev/ttyUSB0", "/b/up.L46", ""},
         Busy,
         "Communication Error!"},
    };
    // The case name is streamed into the failure message, so a failing row names itself.
    for (const Case& c : cases) {
        EXPECT_EQ(HTransferMessage::Compose(c.outcome, c.advice), c.text) << c.name;
    }
}

// kNone maps to an empty string, and only the two completion outcomes report success.
TEST(HTransferOutcomeTest, EachOutcomeHasItsFixedTextAndOnlyCompletionsSucceed) {
    const struct {
        HTransferOutcome outcome;
        const char* text;
        bool succeeded;
    } cases[] = {
        {HTransferOutcome::kNone, "", false},
        {HTransferOutcome::kUploadComplete, "Upload Complete!", true},
        {HTransferOutcome::kDownloadComplete, "Download Complete!", true},
        {HTransferOutcome::kPortOpenError, "Port Open Error!", false},
        {HTransferOutcome::kCommunicationError, "Communication Error!", false},
        {HTransferOutcome::kTimeOut, "TimeOut!", false},
        {HTransferOutcome::kSwitchRadioOn, "Switch radio On!", false},
        {HTransferOutcome::kProductTypeMismatched, "Product Type mismatched.", false},
        {HTransferOutcome::kProductNumberMismatched, "Product Number is mismatched.", false},
        {HTransferOutcome::kCancelled, "Transfer cancelled.", false},
        {HTransferOutcome::kBackupNotKept,
         "Backup Error! The radio's settings could not be kept as a backup, so nothing was "
         "written to the radio.",
         false},
    };
    for (const auto& c : cases) {
        // STREQ compares the characters, so TransferOutcomeText only has to return a C string with
        // this content.
        EXPECT_STREQ(TransferOutcomeText(c.outcome), c.text);
        EXPECT_EQ(TransferSucceeded(c.outcome), c.succeeded) << c.text;
    }
}

} // namespace
