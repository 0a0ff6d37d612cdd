#include "HUploadCommand.h"

#include "HCliProgress.h"
#include "HCliText.h"
#include "comm/HPL46Communication.h"
#include "document/HSaveFailure.h"
#include "platform/HAtomicFileWriter.h"

#include <CLI/CLI.hpp>
#include <filesystem>
#include <system_error>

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

    HImageBytes image{};
    HCliProgress progress(err, HCliProgress::IsTerminal(err));
    RunTransfer(HPL46Communication::kUpload, image, progress, out);
    if (progress.ResultText() != HPL46Communication::kUploadComplete) {
        if (progress.ResultText() == HPL46Communication::kCancelled) {
            err << "Stopped after " << progress.BlocksRead() << " of 104 blocks read; " << m_output
                << " was not written.\n";
        }
        PrintFailure(err, progress);
        return kFailure;
    }
    HAtomicFileWriter writer;
    const auto result = writer.Write(m_output, image);
    if (result != HAtomicFileWriter::kOk) {
        err << HCliText::ForTerminal(HSaveFailure::Message(writer, result, m_output)) << "\n";
        return kFailure;
    }
    out << "Wrote " << m_output << "\n" << progress.ResultText() << "\n";
    return kSuccess;
}
