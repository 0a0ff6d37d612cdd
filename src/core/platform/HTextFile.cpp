/*
 * Reads small regular files whole, refusing anything over kMaxSize before allocating, and replaces
 * files through HAtomicFileWriter.
 */
#include "platform/HTextFile.h"

#include "platform/HAtomicFileWriter.h"

#include <fstream>

namespace fs = std::filesystem;

bool HTextFile::Read(const fs::path& path, std::string& content) {
    content.clear();
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) {
        return false;
    }
    const std::uintmax_t size = fs::file_size(path, ec);
    if (ec || size > kMaxSize) {
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return false;
    }
    // The buffer is allocated once at the measured size, so a file that grew since is read only up
    // to that size.
    content.resize(static_cast<std::size_t>(size));
    in.read(content.data(), static_cast<std::streamsize>(size));
    // The file may have shrunk since its size was taken.
    content.resize(static_cast<std::size_t>(in.gcount()));
    return !in.bad();
}

bool HTextFile::Replace(const fs::path& path, std::string_view content) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(content.data());
    HAtomicFileWriter writer;
    // Only kOk counts as success; the writer's error number is dropped along with it.
    return writer.Write(path, std::span(bytes, content.size())) == HAtomicFileWriter::kOk;
}
