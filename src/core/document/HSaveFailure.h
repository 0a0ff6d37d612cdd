#pragma once

#include "platform/HAtomicFileWriter.h"

#include <string>

// What the user reads when a file could not be written: the program's message,
// then a line with the system's reason and what to do about it.
class HSaveFailure {
  public:
    // The full message for a failed write of `path`.
    static std::string Message(const HAtomicFileWriter& writer, HAtomicFileWriter::Result result,
                               const std::string& path);

    // The reason and what to do, in one line.
    static std::string Advice(HAtomicFileWriter::Result result, int error);
};
