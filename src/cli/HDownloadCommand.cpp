#include "HDownloadCommand.h"

#include "HCliDataFile.h"
#include "HCliProgress.h"
#include "comm/HPL46Communication.h"

std::string HDownloadCommand::Usage() const {
    return std::string("Usage: pl46 download --port DEV [--baud N] [--kli30] FILE\n"
                       "Reads the radio's memory, merges the settings of the data file FILE into\n"
                       "it and writes it back; what the settings do not cover stays the radio's.\n"
                       "Switch the radio off and on again in clone mode when asked.\n") +
           LineUsage() +
           "The radio's image is kept in the backup folder before anything is written;\n"
           "to restore a radio, download that backup file.\n"
           "Exit code 0 only when the download succeeded; a radio of another product\n"
           "type or number is left untouched and counts as a failure.\n";
}

int HDownloadCommand::Run(const std::vector<std::string>& args, std::ostream& out,
                          std::ostream& err) {
    LineOptions line;
    std::string file;
    for (std::size_t k = 0; k < args.size(); ++k) {
        std::string problem;
        if (IsHelp(args[k])) {
            out << Usage();
            return kSuccess;
        }
        if (TakeLineOption(args, k, line, problem)) {
            if (!problem.empty()) {
                return UsageError(err, problem);
            }
        } else if (!args[k].empty() && args[k][0] != '-' && file.empty()) {
            file = args[k];
        } else {
            return UsageError(err, "unexpected argument '" + args[k] + "'");
        }
    }
    if (line.port.empty()) {
        return UsageError(err, "missing --port DEV");
    }
    if (file.empty()) {
        return UsageError(err, "missing the data FILE");
    }
    HImageBytes document{};
    if (!HCliDataFile::Read(file, document, err)) {
        return kFailure;
    }

    HCliProgress progress(err, HCliProgress::IsTerminal(err));
    RunTransfer(HPL46Communication::kDownload, line, document, progress);
    if (!progress.BackupPath().empty()) {
        out << "Backup of the radio's image: " << progress.BackupPath() << "\n";
    }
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
