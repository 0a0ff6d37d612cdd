#include "HDownloadCommand.h"

#include "HCliDataFile.h"
#include "HCliProgress.h"
#include "comm/HPL46Communication.h"
#include "exchange/HImageDiff.h"
#include "image/HProductInfo.h"
#include "params/HImageModel.h"

std::string HDownloadCommand::Usage() const {
    return std::string("Usage: pl46 download --port DEV [--baud N] [--kli30] [--dry-run|--verify]"
                       " FILE\n"
                       "Reads the radio's memory, merges the settings of the data file FILE into\n"
                       "it and writes it back; what the settings do not cover stays the radio's.\n"
                       "Switch the radio off and on again in clone mode when asked.\n") +
           LineUsage() +
           "      --dry-run      read the radio and print the settings the download would\n"
           "                     change ('pl46 diff' lines, radio -> result); write nothing\n"
           "      --verify       after writing, read the radio back (switch it off and on\n"
           "                     again when asked) and fail when it differs from what was\n"
           "                     written, naming the blocks and settings\n"
           "The radio's image is kept in the backup folder before anything is written;\n"
           "to restore a radio, download that backup file.\n"
           "Exit code 0 only when the download succeeded; a radio of another product\n"
           "type or number is left untouched and counts as a failure.\n";
}

int HDownloadCommand::Run(const std::vector<std::string>& args, std::ostream& out,
                          std::ostream& err) {
    LineOptions line;
    std::string file;
    bool dryRun = false;
    bool verify = false;
    const auto takeFile = [&](const std::vector<std::string>& all, std::size_t& k, std::string&) {
        if (all[k] == "--dry-run" || all[k] == "--verify") {
            (all[k] == "--verify" ? verify : dryRun) = true;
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
    if (dryRun && verify) {
        return UsageError(err, "--dry-run writes nothing, so there is nothing to --verify");
    }
    HImageBytes document{};
    if (!HCliDataFile::Read(file, document, err)) {
        return kFailure;
    }
    if (dryRun) {
        return DryRun(line, document, out, err);
    }

    HCliProgress progress(err, HCliProgress::IsTerminal(err));
    HImageBytes writtenImage{};
    RunTransfer(HPL46Communication::kDownload, line, document, progress, out, &writtenImage);
    if (progress.ResultText() == HPL46Communication::kDownloadComplete) {
        out << progress.ResultText() << "\n";
        return verify ? Verify(line, writtenImage, out, err) : kSuccess;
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

bool HDownloadCommand::ReadRadio(const LineOptions& line, HImageBytes& radio, std::ostream& out,
                                 std::ostream& err) {
    HCliProgress progress(err, HCliProgress::IsTerminal(err));
    RunTransfer(HPL46Communication::kUpload, line, radio, progress, out);
    if (progress.ResultText() != HPL46Communication::kUploadComplete) {
        PrintFailure(err, progress);
        return false;
    }
    return true;
}

int HDownloadCommand::DryRun(const LineOptions& line, const HImageBytes& document,
                             std::ostream& out, std::ostream& err) {
    HImageBytes radio{};
    if (!ReadRadio(line, radio, out, err)) {
        return kFailure;
    }
    // The download itself would stop here, before writing.
    if (ReadProductType(radio) != ReadProductType(document)) {
        err << HPL46Communication::kProductTypeMismatched << "\n";
        return kFailure;
    }
    HImageBytes result = radio;
    HImageModel::Merge(document, result);
    const std::vector<std::string> lines = HImageDiff::Lines(radio, result);
    for (const std::string& change : lines) {
        out << change << "\n";
    }
    out << "Dry run: " << lines.size() << " settings would change; nothing was written.\n";
    return kSuccess;
}

int HDownloadCommand::Verify(const LineOptions& line, const HImageBytes& written, std::ostream& out,
                             std::ostream& err) {
    out << "Verifying: the radio is read back and compared with what was written.\n";
    HImageBytes readBack{};
    if (!ReadRadio(line, readBack, out, err)) {
        err << "Verify failed: the radio could not be read back.\n";
        return kFailure;
    }
    const std::vector<int> blocks =
        HImageDiff::Blocks(written, readBack, HPlCommonCommunication::kBlockSize);
    if (blocks.empty()) {
        out << "Verified: the radio holds what was written.\n";
        return kSuccess;
    }
    err << "Verify failed: the radio differs from what was written in block";
    for (std::size_t k = 0; k < blocks.size(); ++k) {
        err << (k == 0 ? (blocks.size() > 1 ? "s " : " ") : ", ") << blocks[k];
    }
    err << ".\n";
    const std::vector<std::string> changes = HImageDiff::Lines(written, readBack);
    if (changes.empty()) {
        err << "No setting reads differently: the bytes differ where no setting lies.\n";
    } else {
        err << "Settings that differ (written -> read back):\n";
    }
    for (const std::string& change : changes) {
        err << "  " << change << "\n";
    }
    err << "Download again; if it keeps failing, check the cable and the radio.\n";
    return kFailure;
}
