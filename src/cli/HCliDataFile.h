#pragma once

#include "image/HMemoryImage.h"
#include "platform/HAtomicFileWriter.h"

#include <cstdint>
#include <istream>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Opening a data file from the command line: the checks the program runs
// before it opens a file, with its messages on the error stream. A path "-"
// names standard input or standard output.
class HCliDataFile {
  public:
    // The message for a result of HDataFile::CheckDataFile; empty when usable.
    static std::string CheckMessage(int checkResult, const std::string& path);

    // Checks the file and reads it into `image`; false (with the message on
    // `err`) when the file is refused or cannot be read whole.
    static bool Read(const std::string& path, HImageBytes& image, std::ostream& err);

    // A whole text file or pipe (a CSV) of at most `limit` bytes; false with
    // the message on `err`.
    static bool ReadText(std::string_view command, const std::string& path, std::uintmax_t limit,
                         std::string& text, std::ostream& err);

    // An output the command may not write, with the message on `err` naming
    // the command and what to do: one of `inputs` (by any path or link), a
    // file that exists when --force was not given, or a write-protected file.
    static bool RefuseOutput(std::string_view command, const std::string& path, bool force,
                             const std::vector<std::string>& inputs, std::ostream& err);

    // Whether Write could replace the file: checked before work that a
    // failed write would waste. Creates and removes only a file of its own.
    static bool CanWrite(std::string_view command, const std::string& path, std::ostream& err);

    // Replaces the file as a whole (a failure leaves the old one); false
    // with the message on `err`.
    static bool Write(const std::string& path, std::span<const std::uint8_t> bytes,
                      std::ostream& err);
    static bool Write(const std::string& path, std::string_view text, std::ostream& err);

  private:
    // Standard input, or nullptr (with the message) when another argument took it.
    static std::istream* TakeInput(std::ostream& err);
    static bool ReadStandardInput(HImageBytes& image, std::ostream& err);
    static bool WriteStandardOutput(std::span<const std::uint8_t> bytes, std::ostream& err);
    // True for kOk; otherwise false with why and what to do on `err`.
    static bool Report(const HAtomicFileWriter& writer, HAtomicFileWriter::Result result,
                       const std::string& path, std::ostream& err);
};
