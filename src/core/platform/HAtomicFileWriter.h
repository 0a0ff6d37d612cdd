#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

// Replaces a file as a whole: the bytes go to a new temporary file in the same
// folder, which is flushed to disk and then renamed over the target. A
// failure at any step leaves the previous file untouched. A symbolic link is
// followed, so the file it points to is replaced and the link stays; anything
// that exists and is not a regular file (a device, a pipe, a folder) is refused.
class HAtomicFileWriter {
  public:
    enum Result : int { kOk = 0, kCannotCreate = 1, kWriteFailed = 2, kNotRegularFile = 3 };

    virtual ~HAtomicFileWriter() = default;

    Result Write(const std::filesystem::path& target, std::span<const std::uint8_t> bytes);

    // Whether a Write to `target` could start: the same checks, and a
    // temporary file of its own created and removed again. Nothing else in
    // the folder is touched.
    Result Probe(const std::filesystem::path& target);

    // The system's error number behind the last failure; 0 when there is none.
    int LastError() const { return m_error; }

    // The file a write to `path` replaces: the end of its chain of links.
    static std::filesystem::path FinalTarget(const std::filesystem::path& path);

  protected:
    // One chunk into the open temporary file; false when the system refused it.
    // Tests override this to fail part-way, as a full disk does.
    virtual bool WriteChunk(int fd, std::span<const std::uint8_t> chunk);
    // A short name for the temporary file, so that a target name of any legal
    // length still leaves room for it.
    virtual std::string TemporaryName();

  private:
    // A write under way: the file it replaces and the temporary file beside it.
    struct Started {
        std::filesystem::path target;
        std::filesystem::file_status previous; // not_found when there is no file yet
        std::filesystem::path temporary;
        int fd = -1;
    };

    // Checks the target and creates the temporary file; kOk, or why not.
    Result Start(const std::filesystem::path& path, Started& started);
    int CreateTemporary(const std::filesystem::path& folder, std::filesystem::path& temporary);
    bool WriteAll(int fd, std::span<const std::uint8_t> bytes);

    int m_error = 0;
};
