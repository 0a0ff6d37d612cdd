#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <span>

// Replaces a file as a whole: the bytes go to a temporary file in the same
// folder, which is flushed to disk and then renamed over the target. A
// failure at any step leaves the previous file untouched.
class HAtomicFileWriter {
  public:
    enum Result : int { kOk = 0, kCannotCreate = 1, kWriteFailed = 2 };

    virtual ~HAtomicFileWriter() = default;

    Result Write(const std::filesystem::path& target, std::span<const std::uint8_t> bytes);

  protected:
    // One chunk into the open temporary file; false when the system refused it.
    // Tests override this to fail part-way, as a full disk does.
    virtual bool WriteChunk(std::FILE* file, std::span<const std::uint8_t> chunk);
};
