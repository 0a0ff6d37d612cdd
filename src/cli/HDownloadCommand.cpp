#include "HDownloadCommand.h"

#include "HCliDataFile.h"
#include "HCliProgress.h"
#include "comm/HPL46Communication.h"
#include "params/HImageModel.h"

#include <CLI/CLI.hpp>

void HDownloadCommand::Declare(CLI::App& app) {
    m_file.clear();
    app.add_option("FILE", m_file, "the data file whose settings are written")
        ->required()
        ->type_name("");
    DeclareLine(app);
    app.footer("Reads the radio's memory, merges the settings of the data file FILE into it\n"
               "and writes it back; what the settings do not cover stays the radio's. Switch\n"
               "the radio off and on again in clone mode when asked.\n"
               "The radio's image is kept in the backup folder before anything is written;\n"
               "to restore a radio, download that backup file.\n"
               "Exit code 0 only when the download succeeded; a radio of another product\n"
               "type or number is left untouched and counts as a failure.");
}

int HDownloadCommand::Execute(std::ostream& out, std::ostream& err) {
    HImageBytes document{};
    if (!HCliDataFile::Read(m_file, document, err)) {
        return kFailure;
    }
    // The same bytes as the window sends for this file.
    HImageModel::Reencode(document);

    HCliProgress progress(err, HCliProgress::IsTerminal(err));
    RunTransfer(HPL46Communication::kDownload, document, progress, out);
    if (progress.ResultText() == HPL46Communication::kDownloadComplete) {
        out << progress.ResultText() << "\n";
        return kSuccess;
    }
    const int written = progress.BlocksWritten();
    if (written > 0) {
        err << written << " of 104 blocks were written: the radio is half written.\n";
        if (!progress.BackupPath().empty()) {
            err << "To restore it, download " << progress.BackupPath() << "\n";
        }
    } else if (progress.ResultText() == HPL46Communication::kCancelled) {
        err << "Stopped after " << progress.BlocksRead()
            << " of 104 blocks read; nothing was written to the radio.\n";
    }
    PrintFailure(err, progress);
    return kFailure;
}
