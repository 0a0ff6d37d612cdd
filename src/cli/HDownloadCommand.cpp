#include "HDownloadCommand.h"

#include "HCliDataFile.h"
#include "HCliProgress.h"
#include "comm/HPL46Communication.h"

std::string HDownloadCommand::Usage() const {
    return std::string("Usage: pl46 download --port DEV [--baud N] [--kli30] [--no-backup] FILE\n"
                       "Reads the radio's memory, merges the settings of the data file FILE into\n"
                       "it and writes it back; what the settings do not cover stays the radio's.\n"
                       "Switch the radio off and on again in clone mode when asked.\n") +
           LineUsage() +
           "      --no-backup    write the radio even when its image cannot be kept\n"
           "The radio's image is kept in the backup folder before anything is written;\n"
           "when it cannot be, nothing is written. To restore a radio, download that\n"
           "backup file.\n"
           "Exit code 0 only when the download succeeded; a radio of another product\n"
           "type or number is left untouched and counts as a failure.\n";
}

int HDownloadCommand::Run(const std::vector<std::string>& args, std::ostream& out,
                          std::ostream& err) {
    LineOptions line;
    std::string file;
    const auto takeFile = [&file, &line](const std::vector<std::string>& all, std::size_t& k,
                                         std::string&) {
        if (all[k] == "--no-backup") {
            line.noBackup = true;
            return true;
        }
        if (all[k].empty() || all[k][0] == '-' || !file.empty()) {
            return false;
        }
        file = all[k];
        return true;
    };
    if (const auto done = ReadArguments(args, out, err, line, takeFile)) {
        return *done;
    }
    if (file.empty()) {
        return UsageError(err, "missing the data FILE");
    }
    HImageBytes document{};
    if (!HCliDataFile::Read(file, document, err)) {
        return kFailure;
    }

    HCliProgress progress(err, HCliProgress::IsTerminal(err));
    const HCommParam done =
        RunTransfer(HPL46Communication::kDownload, line, document, progress, out);
    if (TransferSucceeded(done.outcome)) {
        out << TransferOutcomeText(done.outcome) << "\n";
        return kSuccess;
    }
    const int written = progress.BlocksWritten();
    if (written > 0) {
        err << written << " of 104 blocks were written: the radio is half written.\n";
        if (!done.backupPath.empty()) {
            err << "To restore it, download " << done.backupPath << "\n";
        }
    } else if (done.outcome == HTransferOutcome::kCancelled) {
        err << "Stopped after " << progress.BlocksRead()
            << " of 104 blocks read; nothing was written to the radio.\n";
    }
    PrintFailure(err, done);
    return kFailure;
}
