#include "HUploadCommand.h"

#include "HCliProgress.h"
#include "HCliText.h"
#include "comm/HPL46Communication.h"
#include "document/HMessages.h"
#include "platform/HAtomicFileWriter.h"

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

std::string HUploadCommand::Usage() const {
    return std::string("Usage: pl46 upload --port DEV [--baud N] [--kli30] -o FILE [--force]\n"
                       "Reads the radio's memory into the data file FILE. Switch the radio off\n"
                       "and on again in clone mode when asked.\n") +
           LineUsage() +
           "  -o, --output FILE  the data file to write\n"
           "  -f, --force        replace FILE when it exists\n"
           "Every image read is also kept in the backup folder, whose file is named.\n"
           "Exit code 0 only when the upload succeeded.\n";
}

int HUploadCommand::Run(const std::vector<std::string>& args, std::ostream& out,
                        std::ostream& err) {
    LineOptions line;
    std::string output;
    bool force = false;
    const auto takeOwn = [&](const std::vector<std::string>& all, std::size_t& k,
                             std::string& problem) {
        if (all[k] == "-f" || all[k] == "--force") {
            force = true;
        } else if (all[k] == "-o" || all[k] == "--output") {
            if (k + 1 >= all.size() || all[k + 1].empty()) {
                problem = "--output needs a FILE";
            } else {
                output = all[++k];
            }
        } else {
            return false;
        }
        return true;
    };
    if (const auto done = ReadArguments(args, out, err, line, takeOwn)) {
        return *done;
    }
    if (output.empty()) {
        return UsageError(err, "missing -o FILE");
    }
    std::error_code ec;
    if (!force && std::filesystem::exists(output, ec)) {
        // Found out now, not after the radio has been read.
        err << "pl46 upload: " << output << " already exists; use --force to replace it\n";
        return kFailure;
    }

    if (!CanWriteBeside(output)) {
        // Found out now, not after the radio has been read.
        const auto folder = std::filesystem::absolute(output, ec).parent_path();
        err << "pl46 upload: cannot write " << output << ": the folder " << folder.string()
            << " does not exist or is not writable. Choose another -o FILE.\n";
        return kFailure;
    }

    HCliProgress progress(err, HCliProgress::IsTerminal(err));
    const HCommParam done =
        RunTransfer(HPL46Communication::kUpload, line, HImageBytes{}, progress, out);
    if (!TransferSucceeded(done.outcome)) {
        if (done.outcome == HTransferOutcome::kCancelled) {
            err << "Stopped after " << progress.BlocksRead() << " of 104 blocks read; " << output
                << " was not written.\n";
        }
        PrintFailure(err, done);
        return kFailure;
    }
    HAtomicFileWriter writer;
    if (writer.Write(output, done.documentImage) != HAtomicFileWriter::kOk) {
        err << HCliText::ForTerminal(HMessages::Format(kMsgCreateFailed, output)) << "\n";
        if (!done.backupPath.empty()) {
            err << "The radio's image is kept in " << done.backupPath
                << "; copy that file to where you want it.\n";
        }
        return kFailure;
    }
    out << "Wrote " << output << "\n" << TransferOutcomeText(done.outcome) << "\n";
    return kSuccess;
}
