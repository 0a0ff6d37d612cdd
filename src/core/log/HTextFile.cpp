/*
 * Reads a whole file of at most kMaxSize bytes. Replaces a file by writing a temporary file beside
 * it and renaming that over the target, so a failed write leaves the target as it was.
 */
#include "log/HTextFile.h"

#include <atomic>
#include <fstream>
#include <random>

namespace fs = std::filesystem;

namespace {

fs::path TemporaryBeside(const fs::path& target) {
    // The counter keeps names apart within this process even when random_device repeats.
    static std::atomic<unsigned> counter{0};
    std::random_device random;
    const unsigned long long tag =
        (static_cast<unsigned long long>(random()) << 32) ^ random() ^ ++counter;
    fs::path name = target.filename();
    name += ".tmp" + std::to_string(tag);
    return target.parent_path() / name;
}

} // namespace

bool HTextFile::Read(const fs::path& path, std::string& content) {
    content.clear();
    std::error_code ec;
    // A missing path, a directory or any other non-regular file fails, with content left empty.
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
    content.resize(static_cast<std::size_t>(size));
    in.read(content.data(), static_cast<std::streamsize>(size));
    // The file may have shrunk since its size was taken.
    content.resize(static_cast<std::size_t>(in.gcount()));
    return !in.bad();
}

bool HTextFile::Replace(const fs::path& path, std::string_view content) {
    std::error_code ec;
    fs::path target = path;
    // Renaming onto a link would replace the link itself; resolving it replaces the file it points
    // to.
    if (fs::is_symlink(path, ec)) {
        target = fs::weakly_canonical(path, ec);
        if (ec) {
            return false;
        }
    }
    // The temporary file is placed in the target's own directory, so the rename stays within one
    // file system.
    const fs::path temporary = TemporaryBeside(target);
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out) {
            return false;
        }
        out.write(content.data(), static_cast<std::streamsize>(content.size()));
        out.close();
        if (!out) {
            fs::remove(temporary, ec);
            return false;
        }
    }
    const fs::file_status old = fs::status(target, ec);
    // The new file takes the old file's permission bits; a new target keeps the default ones.
    if (!ec && fs::exists(old)) {
        fs::permissions(temporary, old.permissions(), ec);
    }
    fs::rename(temporary, target, ec);
    if (ec) {
        fs::remove(temporary, ec);
        return false;
    }
    return true;
}
