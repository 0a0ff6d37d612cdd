#pragma once

#include "HReportCommand.h"

#include <filesystem>
#include <vector>

// Finds the PDF writer module when `report --pdf` first needs it: beside the
// program (the build tree) or in the program's library folder (an install).
// Nothing of Qt is loaded before that, and never by other commands.
class HPdfModuleLoader {
  public:
    // A writer that loads the module on its first call; when the module cannot
    // be loaded, each call says so and where it was looked for.
    static HReportCommand::PdfWriter Writer();

    // Where the module is looked for, in order, for a program in `programDir`.
    static std::vector<std::filesystem::path> Candidates(const std::filesystem::path& programDir);

    HPdfModuleLoader() = delete;
};
