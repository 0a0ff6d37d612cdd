#include "HCliDataFile.h"

#include "HCliText.h"
#include "document/HDataFile.h"
#include "document/HMessages.h"
#include "document/HSaveFailure.h"
#include "platform/HInputFile.h"

#include <filesystem>
#include <system_error>

std::string HCliDataFile::CheckMessage(HDataFile::CheckResult checkResult,
                                       const std::string& path) {
    return HCliText::ForTerminal(HDataFile::RefusalText(checkResult, HCliText::Name(path)));
}

bool HCliDataFile::Read(const std::string& path, HImageBytes& image, std::ostream& err) {
    const std::string refused = CheckMessage(HDataFile::CheckDataFile(path), path);
    if (!refused.empty()) {
        err << refused << "\n";
        return false;
    }
    // The file may have changed since the check; only a whole image will do.
    const HDataFile::CheckResult result = HDataFile::ReadResult(HDataFile::ReadImage(path, image));
    if (result != HDataFile::CheckResult::kUsable) {
        err << CheckMessage(result, path) << "\n";
        return false;
    }
    return true;
}

bool HCliDataFile::ReadText(std::string_view command, const std::string& path, std::uintmax_t limit,
                            std::string& text, std::ostream& err) {
    const std::string name = HCliText::Name(path);
    switch (HInputFile::Read(path, limit, text)) {
    case HInputFile::kOk:
        return true;
    case HInputFile::kNotAFile:
        err << "pl46 " << command << ": " << name
            << " is not a file (a folder or a device); name a file or a pipe\n";
        return false;
    case HInputFile::kTooLarge:
        err << "pl46 " << command << ": " << name << " holds more than " << limit
            << " bytes, more than such a file ever has; check that it is the file you meant\n";
        return false;
    case HInputFile::kReadFailed:
        err << HCliText::ForTerminal(HMessages::Format(kMsgReadFailed, name)) << "\n";
        return false;
    default:
        err << HCliText::ForTerminal(HMessages::Format(kMsgOpenFailed, name)) << "\n";
        return false;
    }
}

bool HCliDataFile::RefuseOutput(std::string_view command, const std::string& path, bool force,
                                const std::vector<std::string>& inputs, std::ostream& err) {
    const std::string name = HCliText::Name(path);
    std::error_code ec;
    for (const std::string& input : inputs) {
        if (std::filesystem::equivalent(input, path, ec)) {
            // Not even --force: the input would be gone before it is read.
            err << "pl46 " << command << ": " << name << " is the input file "
                << HCliText::Name(input) << "; choose another output\n";
            return true;
        }
    }
    if (!std::filesystem::exists(path, ec)) {
        return false;
    }
    if (!force) {
        err << "pl46 " << command << ": " << name << " already exists; use --force to replace it\n";
        return true;
    }
    // Replacing renames a new file over the old one, which the old file's own
    // permissions would not stop: the protection is honoured here.
    if (HDataFile::IsReadOnly(path)) {
        err << HCliText::ForTerminal(HMessages::Format(kMsgReadOnly, name)) << "\n"
            << "pl46 " << command
            << ": nothing was written; make the file writable first, or choose another output\n";
        return true;
    }
    return false;
}

bool HCliDataFile::CanWrite(std::string_view command, const std::string& path, std::ostream& err) {
    HAtomicFileWriter writer;
    const auto result = writer.Probe(path);
    if (result == HAtomicFileWriter::kCannotCreate) {
        std::error_code ec;
        const auto folder = std::filesystem::absolute(path, ec).parent_path();
        err << "pl46 " << command << ": cannot write " << HCliText::Name(path) << ": the folder "
            << HCliText::Name(folder.string())
            << " does not exist or is not writable. Choose another -o FILE.\n";
        return false;
    }
    return Report(writer, result, path, err);
}

bool HCliDataFile::Write(const std::string& path, std::span<const std::uint8_t> bytes,
                         std::ostream& err) {
    HAtomicFileWriter writer;
    return Report(writer, writer.Write(path, bytes), path, err);
}

bool HCliDataFile::Report(const HAtomicFileWriter& writer, HAtomicFileWriter::Result result,
                          const std::string& path, std::ostream& err) {
    if (result == HAtomicFileWriter::kOk) {
        return true;
    }
    err << HCliText::ForTerminal(HSaveFailure::Message(writer, result, HCliText::Name(path)))
        << "\n";
    return false;
}

bool HCliDataFile::Write(const std::string& path, std::string_view text, std::ostream& err) {
    return Write(path, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()),
                 err);
}
