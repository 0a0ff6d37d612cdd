#pragma once

#include "image/HMemoryImage.h"

#include <cstddef>
#include <filesystem>
#include <string>

// Reading, checking and writing data files: the memory image byte for byte.
class HDataFile {
  public:
    enum CheckResult : int { kUsable = 0, kCannotOpen = 1, kCannotRead = 2, kWrongSize = 3 };

    // The checks File Open runs before it touches the document.
    static int CheckDataFile(const std::filesystem::path& path,
                             std::uintmax_t expectedSize = kImageSize);

    // Reads up to a whole image into `image`; returns the number of bytes read,
    // or -1 when the file cannot be opened. Bytes past the end of a short file
    // keep what `image` held.
    static int ReadImage(const std::filesystem::path& path, HImageBytes& image);

    // Why a file is refused, as the user reads it; empty for a usable file.
    static std::string RefusalText(int checkResult, const std::string& path);

    // True when the file exists and its owner may not write it.
    static bool IsReadOnly(const std::filesystem::path& path);
};
