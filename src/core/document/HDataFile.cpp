#include "document/HDataFile.h"

#include "document/HMessages.h"

#include <fstream>
#include <system_error>

int HDataFile::CheckDataFile(const std::filesystem::path& path, std::uintmax_t expectedSize) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        return kCannotOpen;
    }
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    if (ec) {
        return kCannotOpen;
    }
    if (size != expectedSize) {
        return kWrongSize;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return kCannotOpen;
    }
    char byte = 0;
    return in.read(&byte, 1) ? kUsable : kCannotRead;
}

int HDataFile::ReadImage(const std::filesystem::path& path, HImageBytes& image) {
    std::error_code ec;
    if (path.empty() || std::filesystem::is_directory(path, ec)) {
        return -1;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return -1;
    }
    in.read(reinterpret_cast<char*>(image.data()), static_cast<std::streamsize>(image.size()));
    return static_cast<int>(in.gcount());
}

std::string HDataFile::RefusalText(int checkResult, const std::string& path) {
    switch (checkResult) {
    case kUsable:
        return {};
    case kWrongSize:
        return HMessages::Format(kMsgInvalidFormat, path);
    case kCannotRead:
        return HMessages::Format(kMsgReadFailed, path);
    default:
        return HMessages::Format(kMsgOpenFailed, path);
    }
}

bool HDataFile::IsReadOnly(const std::filesystem::path& path) {
    std::error_code ec;
    const auto status = std::filesystem::status(path, ec);
    if (ec || !std::filesystem::exists(status)) {
        return false;
    }
    return (status.permissions() & std::filesystem::perms::owner_write) ==
           std::filesystem::perms::none;
}
