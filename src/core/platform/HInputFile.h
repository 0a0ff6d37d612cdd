#pragma once

#include <cstdint>
#include <filesystem>
#include <istream>
#include <string>

// Reads a whole input a user names, a file or a pipe (/dev/stdin), never
// more than a limit, so that a huge file cannot use up the memory. Read
// errors come back as a result, never as an exception.
class HInputFile {
  public:
    enum Result : int { kOk = 0, kCannotOpen = 1, kNotAFile = 2, kTooLarge = 3, kReadFailed = 4 };

    // kNotAFile for a folder, a device or a socket; kTooLarge when there are
    // more than `limit` bytes. `content` is empty unless the result is kOk.
    static Result Read(const std::filesystem::path& path, std::uintmax_t limit,
                       std::string& content);
    // The rest of a stream (standard input), opened in binary mode by its
    // owner: kOk, kTooLarge or kReadFailed.
    static Result Read(std::istream& in, std::uintmax_t limit, std::string& content);
};
