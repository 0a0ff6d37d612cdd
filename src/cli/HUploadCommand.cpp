#include "HUploadCommand.h"

#include "HCliProgress.h"
#include "HCliText.h"
#include "comm/HPL46Communication.h"
#include "document/HSaveFailure.h"
#include "platform/HAtomicFileWriter.h"

#include <CLI/CLI.hpp>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace {

// True when a file can be created in the folder that will hold `output`, as
// the writer does before it renames its temporary file over the target.
bool CanWriteBeside(const std::filesystem::path& output) {
    const std::filesystem::path probe = output.string() + ".pl46-probe";
    const bool created = static_cast<bool>(std::ofstream(probe, std::ios::binary | std::ios::app));
    std::error_code ec;
    std::filesystem::remove(probe, ec);
    return created;
}

} // namespace

void HUploadCommand::Declare(CLI::App& app) {
    DeclareLine(app);
    DeclareOutput(app, m_output, m_force);
    app.footer("Reads the radio's memory into the data file FILE. Switch the radio off and on\n"
               "again in clone mode when asked. Every image read is also kept in the backup\n"
               "folder, whose file is named. Exit code 0 only when the upload succeeded.");
}

int HUploadCommand::Execute(std::ostream& out, std::ostream& err) {
    std::error_code ec;
    if (!m_force && std::filesystem::exists(m_output, ec)) {
        // Found out now, not after the radio has been read.
        err << "pl46 upload: " << m_output << " already exists; use --force to replace it\n";
        return kFailure;
    }

    if (!CanWriteBeside(m_output)) {
        // Found out now, not after the radio has been read.
        const auto folder = std::filesystem::absolute(m_output, ec).parent_path();
        err << "pl46 upload: cannot write " << m_output << ": the folder " << folder.string()
            << " does not exist or is not writable. Choose another -o FILE.\n";
        return kFailure;
    }

    HCliProgress progress(err, HCliProgress::IsTerminal(err));
    const HCommParam done = RunTransfer(HPL46Communication::kUpload, HImageBytes{}, progress, out);
    if (!TransferSucceeded(done.outcome)) {
        if (done.outcome == HTransferOutcome::kCancelled) {
            err << "Stopped after " << progress.BlocksRead() << " of 104 blocks read; " << m_output
                << " was not written.\n";
        }
        PrintFailure(err, done);
        return kFailure;
    }
    HAtomicFileWriter writer;
    const auto result = writer.Write(m_output, done.documentImage);
    if (result != HAtomicFileWriter::kOk) {
        err << HCliText::ForTerminal(HSaveFailure::Message(writer, result, m_output)) << "\n";
        if (!done.backupPath.empty()) {
            err << "The radio's image is kept in " << done.backupPath
                << "; copy that file to where you want it.\n";
        }
        return kFailure;
    }
    out << "Wrote " << m_output << "\n" << TransferOutcomeText(done.outcome) << "\n";
    return kSuccess;
}
