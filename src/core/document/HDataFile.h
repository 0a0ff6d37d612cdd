#pragma once

#include "image/HMemoryImage.h"

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>

// Reading, checking and writing data files: the memory image byte for byte.
class HDataFile {
  public:
    enum class CheckResult { kUsable, kCannotOpen, kCannotRead, kWrongSize, kChangedWhileRead };
    // What ReadImage returns in place of a byte count.
    static constexpr int kReadCannotOpen = -1;
    static constexpr int kReadChanged = -2;

    // The checks File Open runs before it touches the document.
    static CheckResult CheckDataFile(const std::filesystem::path& path,
                                     std::uintmax_t expectedSize = kImageSize);

    // Reads up to a whole image into `image`; returns the number of bytes read,
    // kReadCannotOpen, or kReadChanged when the file's size or time of change
    // differ after the read (another program rewrote it meanwhile, so the bytes
    // may be a mix of two versions). Bytes past the end of a short file keep
    // what `image` held. `whileOpen` runs after the read, before the second look.
    static int ReadImage(const std::filesystem::path& path, HImageBytes& image,
                         const std::function<void()>& whileOpen = {});
    // The CheckResult for what ReadImage returned; kUsable for a whole image.
    static CheckResult ReadResult(int read);

    // Why a file is refused, as the user reads it; empty for a usable file.
    static std::string RefusalText(CheckResult checkResult, const std::string& path);

    // True when the file exists and its owner may not write it.
    static bool IsReadOnly(const std::filesystem::path& path);
};
