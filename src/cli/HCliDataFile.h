#pragma once

#include "image/HMemoryImage.h"

#include <cstdint>
#include <ostream>
#include <span>
#include <string>
#include <string_view>

// Opening a data file from the command line: the checks the program runs
// before it opens a file, with its messages on the error stream.
class HCliDataFile {
  public:
    // The message for a result of HDataFile::CheckDataFile; empty when usable.
    static std::string CheckMessage(int checkResult, const std::string& path);

    // Checks the file and reads it into `image`; false (with the message on
    // `err`) when the file is refused or cannot be read whole.
    static bool Read(const std::string& path, HImageBytes& image, std::ostream& err);

    // A whole text file (a CSV); false with the message on `err`.
    static bool ReadText(const std::string& path, std::string& text, std::ostream& err);

    // An output the command may not replace: it exists and --force was not
    // given. The message names the command and says what to do.
    static bool RefuseExisting(std::string_view command, const std::string& path, bool force,
                               std::ostream& err);

    // Replaces the file as a whole (a failure leaves the old one); false
    // with the message on `err`.
    static bool Write(const std::string& path, std::span<const std::uint8_t> bytes,
                      std::ostream& err);
    static bool Write(const std::string& path, std::string_view text, std::ostream& err);
};
