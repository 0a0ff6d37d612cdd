#include "HCliDataFile.h"

#include "HCliText.h"
#include "document/HDataFile.h"
#include "document/HMessages.h"
#include "document/HSaveFailure.h"
#include "platform/HAtomicFileWriter.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

std::string HCliDataFile::CheckMessage(int checkResult, const std::string& path) {
    return HCliText::ForTerminal(HDataFile::RefusalText(checkResult, path));
}

bool HCliDataFile::Read(const std::string& path, HImageBytes& image, std::ostream& err) {
    const std::string refused = CheckMessage(HDataFile::CheckDataFile(path), path);
    if (!refused.empty()) {
        err << refused << "\n";
        return false;
    }
    // The file may have changed since the check; only a whole image will do.
    const int result = HDataFile::ReadResult(HDataFile::ReadImage(path, image));
    if (result != HDataFile::kUsable) {
        err << CheckMessage(result, path) << "\n";
        return false;
    }
    return true;
}

bool HCliDataFile::ReadText(const std::string& path, std::string& text, std::ostream& err) {
    std::ifstream file(path, std::ios::binary);
    if (file) {
        text.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }
    if (!file && !file.eof()) {
        err << HCliText::ForTerminal(HMessages::Format(kMsgOpenFailed, path)) << "\n";
        return false;
    }
    return true;
}

bool HCliDataFile::RefuseExisting(std::string_view command, const std::string& path, bool force,
                                  std::ostream& err) {
    std::error_code ec;
    if (force || !std::filesystem::exists(path, ec)) {
        return false;
    }
    err << "pl46 " << command << ": " << path << " already exists; use --force to replace it\n";
    return true;
}

bool HCliDataFile::Write(const std::string& path, std::span<const std::uint8_t> bytes,
                         std::ostream& err) {
    HAtomicFileWriter writer;
    const auto result = writer.Write(path, bytes);
    if (result == HAtomicFileWriter::kOk) {
        return true;
    }
    err << HCliText::ForTerminal(HSaveFailure::Message(writer, result, path)) << "\n";
    return false;
}

bool HCliDataFile::Write(const std::string& path, std::string_view text, std::ostream& err) {
    return Write(path, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()),
                 err);
}
