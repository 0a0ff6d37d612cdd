#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

// Finds the files the program ships beside its executable (the help pages), so
// that an installed copy works wherever it was installed: the folder is looked
// for beside the program (the build tree, and a single-folder install as on
// Windows), then in the data folder of an install with bin/ and share/ side by
// side. No absolute path is compiled in.
class HShippedFiles {
  public:
    // program: the executable's path, links resolved.
    explicit HShippedFiles(const std::filesystem::path& program);

    // The running program's files; empty places when the platform cannot say
    // where the program is.
    static HShippedFiles OfRunningProgram();

    // The first of Places(folder) that is a directory; empty when none is.
    std::filesystem::path Find(std::string_view folder) const;

    // Where Find looks, in order, for the message when nothing is there.
    std::vector<std::filesystem::path> Places(std::string_view folder) const;

  private:
    std::filesystem::path m_programDir;
};
