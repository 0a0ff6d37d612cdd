/*
 * Replaces a file by writing a temporary file beside its final target, flushing it and renaming it
 * over the target, so the target keeps its old content until the rename. Start resolves symlinks,
 * refuses a target that exists but is not a regular file, and creates the temporary with an
 * exclusive create. Write then fills and closes the temporary, copies the old permissions and
 * renames it, removing the temporary on any failure. Probe runs only Start and then removes the
 * temporary.
 */
#include "platform/HAtomicFileWriter.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <system_error>
#if defined(_WIN32)
#include <io.h>
#else
#include <unistd.h>
#endif

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kChunkSize = 4096;
// Links deeper than this are a loop; the system gives up at the same depth.
constexpr int kMaxLinkDepth = 40;
// Tries with fresh names before a folder full of leftovers counts as a failure.
constexpr int kNameAttempts = 64;

#if defined(_WIN32)
int OpenNew(const fs::path& path) {
    return ::_wopen(path.c_str(), _O_CREAT | _O_EXCL | _O_WRONLY | _O_BINARY, _S_IREAD | _S_IWRITE);
}
long WriteSome(int fd, const std::uint8_t* data, std::size_t size) {
    return ::_write(fd, data, static_cast<unsigned>(size));
}
bool FlushToDisk(int fd) {
    return ::_commit(fd) == 0;
}
int CloseFile(int fd) {
    return ::_close(fd);
}
#else
int OpenNew(const fs::path& path) {
    // O_EXCL with O_NOFOLLOW: never write through a name someone else put there.
    return ::open(path.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_NOFOLLOW | O_CLOEXEC, 0666);
}
long WriteSome(int fd, const std::uint8_t* data, std::size_t size) {
    return ::write(fd, data, size);
}
bool FlushToDisk(int fd) {
    return ::fsync(fd) == 0;
}
int CloseFile(int fd) {
    return ::close(fd);
}
#endif

// Maps a zero code to EIO, so a failure never reports errno 0.
int ErrorOf(const std::error_code& ec) {
    return ec.value() != 0 ? ec.value() : EIO;
}

} // namespace

// Follows the link chain so the rename replaces the file a link points to, not the link itself. A
// relative link resolves against the link's folder: docs/a.dat linking to ../b.dat gives
// docs/../b.dat. An error stops the walk at the last name reached.
fs::path HAtomicFileWriter::FinalTarget(const fs::path& path) {
    fs::path current = path;
    std::error_code ec;
    for (int depth = 0; depth < kMaxLinkDepth && fs::is_symlink(current, ec); ++depth) {
        const fs::path next = fs::read_symlink(current, ec);
        if (ec) {
            break;
        }
        current = next.is_absolute() ? next : current.parent_path() / next;
    }
    return current;
}

std::string HAtomicFileWriter::TemporaryName() {
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    // Seeded once per thread: the name only has to differ from the files
    // there, and CreateTemporary's exclusive create and retries catch the rest.
    thread_local std::mt19937 random{std::random_device{}()};
    // sizeof counts the terminating zero, so the top index is sizeof - 2, here 35, across the 36
    // letters.
    std::uniform_int_distribution<std::size_t> letter(0, sizeof(kLetters) - 2);
    std::string name = ".pl46-";
    for (int i = 0; i < 6; ++i) {
        name += kLetters[letter(random)];
    }
    return name;
}

// Loops because a write may take only part of the span. EINTR retries, while a zero or other
// negative count fails, so a stuck write cannot spin.
bool HAtomicFileWriter::WriteChunk(int fd, std::span<const std::uint8_t> chunk) {
    while (!chunk.empty()) {
        const long written = WriteSome(fd, chunk.data(), chunk.size());
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return false;
        }
        chunk = chunk.subspan(static_cast<std::size_t>(written));
    }
    return true;
}

int HAtomicFileWriter::CreateTemporary(const fs::path& folder, fs::path& temporary) {
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        temporary = folder / TemporaryName();
        const int fd = OpenNew(temporary);
        // Only a name clash tries again. Success or any other error returns at once and leaves
        // errno for the caller.
        if (fd >= 0 || errno != EEXIST) {
            return fd;
        }
    }
    return -1;
}

bool HAtomicFileWriter::WriteAll(int fd, std::span<const std::uint8_t> bytes) {
    // Writes in 4096-byte chunks, then flushes, and a failed flush fails the whole write.
    for (std::size_t done = 0; done < bytes.size(); done += kChunkSize) {
        if (!WriteChunk(fd, bytes.subspan(done, std::min(kChunkSize, bytes.size() - done)))) {
            return false;
        }
    }
    return FlushToDisk(fd);
}

HAtomicFileWriter::Result HAtomicFileWriter::Start(const fs::path& path, Started& started) {
    m_error = 0;
    started.target = FinalTarget(path);
    std::error_code ec;
    // A status error counts as no previous file, so the new file keeps the permissions it was
    // created with.
    started.previous = fs::status(started.target, ec);
    if (ec) {
        started.previous = fs::file_status(fs::file_type::not_found);
    }
    if (fs::exists(started.previous) && !fs::is_regular_file(started.previous)) {
        return kNotRegularFile;
    }
    const fs::path folder = started.target.parent_path();
    // A bare file name has an empty parent, so "." is used. The temporary shares the target's
    // folder, which keeps the later rename within one file system.
    started.fd = CreateTemporary(folder.empty() ? fs::path(".") : folder, started.temporary);
    if (started.fd < 0) {
        m_error = errno != 0 ? errno : EEXIST;
        return kCannotCreate;
    }
    return kOk;
}

HAtomicFileWriter::Result HAtomicFileWriter::Write(const fs::path& path,
                                                   std::span<const std::uint8_t> bytes) {
    Started started;
    if (const Result refused = Start(path, started); refused != kOk) {
        return refused;
    }
    const fs::path& temporary = started.temporary;
    bool ok = WriteAll(started.fd, bytes);
    if (!ok) {
        m_error = errno != 0 ? errno : EIO;
    }
    // Close is checked even after a good flush. Its error counts only when nothing failed before,
    // so m_error keeps the first cause.
    if (CloseFile(started.fd) != 0 && ok) {
        m_error = errno;
        ok = false;
    }
    std::error_code ec;
    if (ok && fs::exists(started.previous)) {
        // Keep the permissions the user gave the file being replaced.
        fs::permissions(temporary, started.previous.permissions(), ec);
    }
    if (ok) {
        fs::rename(temporary, started.target, ec);
        if (ec) {
            m_error = ErrorOf(ec);
            ok = false;
        }
    }
    if (!ok) {
        // Any failure after creation removes the temporary. This ec is dropped, so m_error keeps
        // the first cause.
        fs::remove(temporary, ec);
        return kWriteFailed;
    }
    return kOk;
}

HAtomicFileWriter::Result HAtomicFileWriter::Probe(const fs::path& path) {
    Started started;
    if (const Result refused = Start(path, started); refused != kOk) {
        return refused;
    }
    CloseFile(started.fd);
    std::error_code ec;
    fs::remove(started.temporary, ec);
    return kOk;
}
