#pragma once

#include "image/HMemoryImage.h"

#include <ostream>
#include <string>

// Opening a data file from the command line: the checks the program runs
// before it opens a file, with its messages on the error stream.
class HCliDataFile {
  public:
    // The message for a result of HDataFile::CheckDataFile; empty when usable.
    static std::string CheckMessage(int checkResult, const std::string& path);

    // Checks the file and reads it into `image`; false (with the message on
    // `err`) when the file is refused or cannot be read whole.
    static bool Read(const std::string& path, HImageBytes& image, std::ostream& err);
};
