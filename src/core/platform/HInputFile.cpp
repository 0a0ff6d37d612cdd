#include "platform/HInputFile.h"

#include <array>
#include <fstream>
#include <system_error>

namespace fs = std::filesystem;

HInputFile::Result HInputFile::Read(const fs::path& path, std::uintmax_t limit,
                                    std::string& content) {
    content.clear();
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    if (ec || !fs::exists(status)) {
        return kCannotOpen;
    }
    const bool pipe = fs::is_fifo(status);
    if (!pipe && !fs::is_regular_file(status)) {
        return kNotAFile;
    }
    if (!pipe) {
        const std::uintmax_t size = fs::file_size(path, ec);
        if (!ec && size > limit) {
            return kTooLarge;
        }
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return kCannotOpen;
    }
    return Read(in, limit, content);
}

HInputFile::Result HInputFile::Read(std::istream& in, std::uintmax_t limit, std::string& content) {
    content.clear();
    // istream::read turns the buffer's read errors into badbit; reading
    // through an iterator lets them out as exceptions. The size is counted
    // as the bytes come, since a pipe has none and a file may grow.
    std::array<char, 4096> chunk{};
    while (in) {
        in.read(chunk.data(), static_cast<std::streamsize>(chunk.size()));
        content.append(chunk.data(), static_cast<std::size_t>(in.gcount()));
        if (content.size() > limit) {
            content.clear();
            return kTooLarge;
        }
    }
    if (in.bad()) {
        content.clear();
        return kReadFailed;
    }
    return kOk;
}
