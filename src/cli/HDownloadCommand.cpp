/*
 * Runs pl46 download. Execute reads the data file and re-encodes it, then either does a dry run or
 * runs a download transfer with progress on err. Both the dry run and --verify read the radio
 * through ReadRadio, an upload transfer. DryRun merges the file into a copy of the radio's image
 * and lists what would change, writing nothing. Verify compares the image written with the one
 * read back. Failure messages tell a transfer that had begun writing, which may leave the radio
 * half written, from one cancelled while still reading.
 */
#include "HDownloadCommand.h"

#include "HCliDataFile.h"
#include "HCliProgress.h"
#include "HCliText.h"
#include "comm/HPL46Communication.h"
#include "comm/HTransferMessage.h"
#include "exchange/HImageDiff.h"
#include "exchange/HVerifyReport.h"
#include "image/HProductInfo.h"
#include "params/HImageModel.h"

#include <CLI/CLI.hpp>

namespace {

// Follows "Download Complete!" when nothing read the radio back.
constexpr const char* kNotVerifiedText = " (written, not verified: --verify reads it back)";

} // namespace

// Options and flags are reset before binding, so each parse starts from their defaults.
void HDownloadCommand::Declare(CLI::App& app) {
    m_file.clear();
    app.add_option("FILE", m_file, "the data file whose settings are written")
        ->required()
        ->type_name("");
    DeclareLine(app);
    m_dryRun = false;
    m_verify = false;
    CLI::Option* dryRun = app.add_flag("--dry-run", m_dryRun,
                                       "read the radio and print the settings the download\n"
                                       "would change ('pl46 diff' lines, radio -> result);\n"
                                       "write nothing");
    // Tied to --dry-run by excludes, so CLI11 refuses the two together as a usage error.
    app.add_flag("--verify", m_verify,
                 "after writing, read the radio back (switch it off and\n"
                 "on again when asked) and fail when it differs from\n"
                 "what was written, naming the blocks and settings")
        ->excludes(dryRun);
    DeclareNoBackup(app);
    app.footer("Reads the radio's memory, merges the settings of the data file FILE into it\n"
               "and writes it back; what the settings do not cover stays the radio's. Switch\n"
               "the radio off and on again in clone mode when asked.\n"
               "The radio's image is kept in the backup folder before anything is written;\n"
               "when it cannot be, nothing is written. To restore a radio, download that\n"
               "backup file.\n"
               "Exit code 0 only when the download succeeded; a radio of another product\n"
               "type or number is left untouched and counts as a failure.");
}

int HDownloadCommand::Execute(std::ostream& out, std::ostream& err) {
    HImageBytes document{};
    // Read refuses the file or reports a short read itself, so only the exit code is left to give.
    if (!HCliDataFile::Read(m_file, document, err)) {
        return kFailure;
    }
    // The same bytes as the window sends for this file.
    HImageModel::Reencode(document);
    // Re-encoding comes first, so a dry run compares the same bytes a real download would send.
    if (m_dryRun) {
        return DryRun(document, out, err);
    }

    // Progress goes to err, as a bar only when err is the process's standard error on a terminal.
    HCliProgress progress(err, HCliProgress::StyleFor(err, Quiet()));
    const HCommParam done = RunTransfer(HPL46Communication::kDownload, document, progress, out);
    if (TransferSucceeded(done.outcome)) {
        if (m_verify) {
            // The transfer's own outcome text is withheld here; Verify prints it only after the
            // read-back matches.
            return Verify(done.radioImage, out, err);
        }
        out << TransferOutcomeText(done.outcome) << kNotVerifiedText << "\n";
        return kSuccess;
    }
    // Once writing has begun, the radio may hold part of the file. The backup path, when one was
    // kept, tells how to restore it.
    if (done.writeBegun) {
        err << HTransferMessage::HalfWritten(done.blockCounter) << "\n";
        if (!done.backupPath.empty()) {
            err << "To restore it, download " << HCliText::Name(done.backupPath) << "\n";
        }
    } else if (done.outcome == HTransferOutcome::kCancelled) {
        // The count comes from the progress, so a read cut short still reports how far it got.
        err << "Stopped after " << progress.BlocksRead()
            << " of 104 blocks read; nothing was written to the radio.\n";
    }
    // The transfer's failure is printed after the explanation, in every failing case.
    PrintFailure(err, done);
    return kFailure;
}

bool HDownloadCommand::ReadRadio(HImageBytes& radio, std::ostream& out, std::ostream& err) {
    HCliProgress progress(err, HCliProgress::StyleFor(err, Quiet()));
    // The upload fills done.documentImage with the radio's memory; the image passed in only
    // receives it.
    const HCommParam done = RunTransfer(HPL46Communication::kUpload, radio, progress, out);
    if (!TransferSucceeded(done.outcome)) {
        PrintFailure(err, done);
        return false;
    }
    radio = done.documentImage; // after an upload, the radio's image
    return true;
}

int HDownloadCommand::DryRun(const HImageBytes& document, std::ostream& out, std::ostream& err) {
    HImageBytes radio{};
    if (!ReadRadio(radio, out, err)) {
        return kFailure;
    }
    // The download itself would stop here, before writing.
    if (ReadProductType(radio) != ReadProductType(document)) {
        err << TransferOutcomeText(HTransferOutcome::kProductTypeMismatched) << "\n";
        return kFailure;
    }
    HImageBytes result = radio;
    // The merge works on a copy, so the diff still has the radio's own image on its left side.
    HImageModel::Merge(document, result);
    const std::vector<std::string> lines = HImageDiff::Lines(radio, result);
    for (const std::string& change : lines) {
        out << change << "\n";
    }
    // The count is of diff lines, one per setting or channel field, so zero means the download
    // would change nothing.
    out << "Dry run: " << lines.size() << " settings would change; nothing was written.\n";
    return kSuccess;
}

int HDownloadCommand::Verify(const HImageBytes& written, std::ostream& out, std::ostream& err) {
    // Not "Complete" yet: that waits for the read-back.
    if (!Quiet()) {
        out << "Written; verifying: the radio is read back and compared with what was written.\n";
    }
    HImageBytes readBack{};
    // A read-back that fails leaves the write unconfirmed, so it still counts as a failure.
    if (!ReadRadio(readBack, out, err)) {
        err << HVerifyReport::kNotReadText << "\n";
        return kFailure;
    }
    const std::string failure =
        HVerifyReport::Failure(written, readBack, HPlCommonCommunication::kBlockSize);
    if (failure.empty()) {
        // "Complete" is printed only here, after the read-back matched.
        out << HVerifyReport::kVerifiedText << "\n"
            << TransferOutcomeText(HTransferOutcome::kDownloadComplete) << "\n";
        return kSuccess;
    }
    err << failure << "\n";
    return kFailure;
}
