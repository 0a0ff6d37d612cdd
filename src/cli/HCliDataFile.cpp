#include "HCliDataFile.h"

#include "HCliText.h"
#include "document/HDataFile.h"
#include "document/HMessages.h"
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
    const int read = HDataFile::ReadImage(path, image);
    if (read < 0) {
        err << CheckMessage(HDataFile::kCannotOpen, path) << "\n";
        return false;
    }
    if (read != kImageSize) {
        err << CheckMessage(HDataFile::kCannotRead, path) << "\n";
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
    switch (writer.Write(path, bytes)) {
    case HAtomicFileWriter::kOk:
        return true;
    case HAtomicFileWriter::kCannotCreate:
        err << HCliText::ForTerminal(HMessages::Format(kMsgCreateFailed, path)) << "\n";
        return false;
    default:
        err << HCliText::ForTerminal(HMessages::Format(kMsgWriteFailed)) << ": " << path << "\n";
        return false;
    }
}

bool HCliDataFile::Write(const std::string& path, std::string_view text, std::ostream& err) {
    return Write(path, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()),
                 err);
}
