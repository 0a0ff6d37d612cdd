#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

// Whole-file reads and safe whole-file replacement for small text files.
class HTextFile {
  public:
    // Anything larger is not a settings file; refusing it keeps memory bounded.
    static constexpr std::uintmax_t kMaxSize = 16u * 1024u * 1024u;

    // False when the path is not a readable regular file of at most kMaxSize bytes.
    static bool Read(const std::filesystem::path& path, std::string& content);

    // Replaces the file in one step (HAtomicFileWriter), so readers see the
    // old or the new content, never a part. A symbolic link is followed and
    // stays a link.
    static bool Replace(const std::filesystem::path& path, std::string_view content);
};
