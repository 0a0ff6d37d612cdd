/*
 * Checks and reads data files that hold the memory image byte for byte, and turns each outcome
 * into the text the user is shown. CheckDataFile looks at a file before File Open touches the
 * document. ReadImage fills the image and watches for a rewrite during the read. ReadResult maps
 * what ReadImage returns onto the same CheckResult values that RefusalText words for the user.
 */
#include "document/HDataFile.h"

#include "document/HMessages.h"

#include <fstream>
#include <system_error>

// The checks stop at the first failure. A directory or missing path gives kCannotOpen, and a size
// other than the expected one gives kWrongSize before the file is opened. Only a file that opens
// but yields no first byte gives kCannotRead.
HDataFile::CheckResult HDataFile::CheckDataFile(const std::filesystem::path& path,
                                                std::uintmax_t expectedSize) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        return CheckResult::kCannotOpen;
    }
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    if (ec) {
        return CheckResult::kCannotOpen;
    }
    if (size != expectedSize) {
        return CheckResult::kWrongSize;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return CheckResult::kCannotOpen;
    }
    char byte = 0;
    return in.read(&byte, 1) ? CheckResult::kUsable : CheckResult::kCannotRead;
}

namespace {

struct FileState {
    std::uintmax_t size = 0;
    std::filesystem::file_time_type changed;
    bool operator==(const FileState&) const = default;
};

bool StateOf(const std::filesystem::path& path, FileState& state) {
    std::error_code sizeError;
    std::error_code timeError;
    state.size = std::filesystem::file_size(path, sizeError);
    state.changed = std::filesystem::last_write_time(path, timeError);
    return !sizeError && !timeError;
}

} // namespace

int HDataFile::ReadImage(const std::filesystem::path& path, HImageBytes& image,
                         const std::function<void()>& whileOpen) {
    std::error_code ec;
    FileState before;
    if (path.empty() || std::filesystem::is_directory(path, ec) || !StateOf(path, before)) {
        return kReadCannotOpen;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return kReadCannotOpen;
    }
    in.read(reinterpret_cast<char*>(image.data()), static_cast<std::streamsize>(image.size()));
    // gcount is never negative, so the two negative codes cannot be mistaken for a byte count; a
    // short file returns fewer bytes than the image holds.
    const int read = static_cast<int>(in.gcount());
    if (whileOpen) {
        whileOpen();
    }
    FileState after;
    // A size or write time that differs before and after the read counts as changed, and so does a
    // file whose state can no longer be read.
    if (!StateOf(path, after) || after != before) {
        return kReadChanged;
    }
    return read;
}

HDataFile::CheckResult HDataFile::ReadResult(int read) {
    switch (read) {
    // Only exactly a whole image is usable; a short read, or zero bytes, falls to kCannotRead.
    case kImageSize:
        return CheckResult::kUsable;
    case kReadCannotOpen:
        return CheckResult::kCannotOpen;
    case kReadChanged:
        return CheckResult::kChangedWhileRead;
    default:
        return CheckResult::kCannotRead;
    }
}

std::string HDataFile::RefusalText(CheckResult checkResult, const std::string& path) {
    switch (checkResult) {
    case CheckResult::kUsable:
        return {};
    case CheckResult::kWrongSize:
        return HMessages::Format(kMsgInvalidFormat, path);
    case CheckResult::kCannotRead:
        return HMessages::Format(kMsgReadFailed, path);
    case CheckResult::kChangedWhileRead:
        return HMessages::Format(kMsgChangedWhileRead, path);
    case CheckResult::kCannotOpen:
        break;
    }
    return HMessages::Format(kMsgOpenFailed, path);
}

bool HDataFile::IsReadOnly(const std::filesystem::path& path) {
    std::error_code ec;
    const auto status = std::filesystem::status(path, ec);
    if (ec || !std::filesystem::exists(status)) {
        return false;
    }
    // Only the owner's write bit is looked at; a missing file or a status error gives false.
    return (status.permissions() & std::filesystem::perms::owner_write) ==
           std::filesystem::perms::none;
}
