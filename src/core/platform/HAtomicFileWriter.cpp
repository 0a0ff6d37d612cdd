#include "platform/HAtomicFileWriter.h"

#include <algorithm>
#include <cstdio>
#include <random>
#include <string>
#include <system_error>

#if defined(_WIN32)
#include <io.h>
#else
#include <unistd.h>
#endif

namespace {

constexpr std::size_t kChunkSize = 4096;

std::filesystem::path TemporaryBeside(const std::filesystem::path& target) {
    std::random_device random;
    const auto name = target.filename().string() + ".tmp" + std::to_string(random() % 1000000);
    return target.parent_path() / name;
}

bool FlushToDisk(std::FILE* file) {
    if (std::fflush(file) != 0) {
        return false;
    }
#if defined(_WIN32)
    return _commit(_fileno(file)) == 0;
#else
    return ::fsync(fileno(file)) == 0;
#endif
}

} // namespace

bool HAtomicFileWriter::WriteChunk(std::FILE* file, std::span<const std::uint8_t> chunk) {
    return std::fwrite(chunk.data(), 1, chunk.size(), file) == chunk.size();
}

HAtomicFileWriter::Result HAtomicFileWriter::Write(const std::filesystem::path& target,
                                                   std::span<const std::uint8_t> bytes) {
    const std::filesystem::path temporary = TemporaryBeside(target);
    std::FILE* file = std::fopen(temporary.string().c_str(), "wb");
    if (file == nullptr) {
        return kCannotCreate;
    }
    bool ok = true;
    for (std::size_t done = 0; ok && done < bytes.size(); done += kChunkSize) {
        ok = WriteChunk(file, bytes.subspan(done, std::min(kChunkSize, bytes.size() - done)));
    }
    ok = ok && FlushToDisk(file);
    ok = (std::fclose(file) == 0) && ok;

    std::error_code ec;
    if (ok) {
        // Keep the permissions the user gave the file being replaced.
        const auto previous = std::filesystem::status(target, ec);
        if (!ec && std::filesystem::exists(previous)) {
            std::filesystem::permissions(temporary, previous.permissions(), ec);
        }
        std::filesystem::rename(temporary, target, ec);
        ok = !ec;
    }
    if (!ok) {
        std::filesystem::remove(temporary, ec);
        return kWriteFailed;
    }
    return kOk;
}
