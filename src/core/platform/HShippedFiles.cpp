/*
 * Turns the program's folder into the two places a shipped folder may be: beside the program, and
 * under the install's data folder. Find returns the first of them that exists as a directory.
 */
#include "platform/HShippedFiles.h"

#include "platform/HExecutablePath.h"

#include <system_error>

namespace fs = std::filesystem;

HShippedFiles::HShippedFiles(const fs::path& program) : m_programDir(program.parent_path()) {}

HShippedFiles HShippedFiles::OfRunningProgram() {
    std::error_code error;
    const fs::path program = fs::canonical(HExecutablePath::Running(), error);
    return HShippedFiles(error ? fs::path() : program);
}

std::vector<fs::path> HShippedFiles::Places(std::string_view folder) const {
    if (m_programDir.empty()) {
        return {};
    }
    // The install tree's data folder, relative to its bin/; set by the build.
    const fs::path installed = fs::path(PL46_DATA_FROM_PROGRAM) / folder;
    // lexically_normal folds any . and .. steps, so the path reads plainly when it is listed in a
    // message.
    return {m_programDir / folder, (m_programDir / installed).lexically_normal()};
}

fs::path HShippedFiles::Find(std::string_view folder) const {
    for (const fs::path& place : Places(folder)) {
        std::error_code error;
        if (fs::is_directory(place, error)) {
            return place;
        }
    }
    return {};
}
