/*
 * Implements `pl46 upload`. It checks that the output file may be written before the radio is
 * touched, runs an upload through RunTransfer, and writes the image read into that file. Each
 * failure path prints its reason on err and returns kFailure. A failed file write still names the
 * backup copy when one was kept.
 */
#include "HUploadCommand.h"

#include "HCliDataFile.h"
#include "HCliProgress.h"
#include "HCliText.h"
#include "comm/HPL46Communication.h"

#include <CLI/CLI.hpp>

void HUploadCommand::Declare(CLI::App& app) {
    DeclareLine(app);
    DeclareOutput(app, m_output, m_force);
    app.footer("Reads the radio's memory into the data file FILE. Switch the radio off and on\n"
               "again in clone mode when asked. Every image read is also kept in the backup\n"
               "folder, whose file is named. Exit code 0 only when the upload succeeded.");
}

int HUploadCommand::Execute(std::ostream& out, std::ostream& err) {
    const std::string name = HCliText::Name(m_output);
    // Found out now, not after the radio has been read.
    if (HCliDataFile::RefuseOutput(Name(), m_output, m_force, {}, err) ||
        !HCliDataFile::CanWrite(Name(), m_output, err)) {
        return kFailure;
    }

    HCliProgress progress(err, HCliProgress::StyleFor(err, Quiet()));
    // An upload sends nothing, so an empty image goes in; the radio's image comes back in
    // done.documentImage.
    const HCommParam done = RunTransfer(HPL46Communication::kUpload, HImageBytes{}, progress, out);
    if (!TransferSucceeded(done.outcome)) {
        if (done.outcome == HTransferOutcome::kCancelled) {
            err << "Stopped after " << progress.BlocksRead() << " of 104 blocks read; " << name
                << " was not written.\n";
        }
        PrintFailure(err, done);
        return kFailure;
    }
    if (!HCliDataFile::Write(m_output, done.documentImage, err)) {
        // An empty backupPath means no copy was kept, so no file is named.
        if (!done.backupPath.empty()) {
            err << "The radio's image is kept in " << HCliText::Name(done.backupPath)
                << "; copy that file to where you want it.\n";
        }
        return kFailure;
    }
    out << "Wrote " << name << "\n" << TransferOutcomeText(done.outcome) << "\n";
    return kSuccess;
}
