#include "HUploadCommand.h"

#include "HCliProgress.h"
#include "HCliText.h"
#include "comm/HPL46Communication.h"
#include "document/HMessages.h"
#include "document/HSaveFailure.h"
#include "platform/HAtomicFileWriter.h"

#include <filesystem>
#include <system_error>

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

    HImageBytes image{};
    HCliProgress progress(err, HCliProgress::IsTerminal(err));
    RunTransfer(HPL46Communication::kUpload, line, image, progress, out);
    if (progress.ResultText() != HPL46Communication::kUploadComplete) {
        if (progress.ResultText() == HPL46Communication::kCancelled) {
            err << "Stopped after " << progress.BlocksRead() << " of 104 blocks read; " << output
                << " was not written.\n";
        }
        PrintFailure(err, progress);
        return kFailure;
    }
    HAtomicFileWriter writer;
    const auto result = writer.Write(output, image);
    if (result != HAtomicFileWriter::kOk) {
        err << HCliText::ForTerminal(HSaveFailure::Message(writer, result, output)) << "\n";
        return kFailure;
    }
    out << "Wrote " << output << "\n" << progress.ResultText() << "\n";
    return kSuccess;
}
