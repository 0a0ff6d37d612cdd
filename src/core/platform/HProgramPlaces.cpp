/*
 * Decides once, when constructed, whether the program runs from its build tree, by looking for the
 * marker file in its folder and up to four folders above. An installed program then gets per-user
 * folders named PL46 under the platform's configuration and data bases. A build-tree program gets
 * empty paths, which stand for the current directory.
 */
#include "platform/HProgramPlaces.h"

#include "platform/HExecutablePath.h"

#include <cstdlib>
#include <system_error>

namespace fs = std::filesystem;

namespace {

constexpr const char* kFolderName = "PL46";
// build/src/app/PL46Win and build/tests/app/... are at most this deep below the marker.
constexpr int kMarkerLevels = 4;

fs::path FromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0' ? fs::path(value) : fs::path();
}

// The per-user base folder: the variable when set, else the home folder's subfolder.
fs::path UserBase([[maybe_unused]] const char* variable, [[maybe_unused]] const char* underHome) {
#if defined(_WIN32)
    // Windows and macOS use one base for both settings and data, so the variable and
    // home-subfolder arguments matter only on other systems.
    return FromEnvironment("LOCALAPPDATA");
#elif defined(__APPLE__)
    const fs::path home = FromEnvironment("HOME");
    return home.empty() ? home : home / "Library/Application Support";
#else
    fs::path base = FromEnvironment(variable);
    if (base.empty()) {
        base = FromEnvironment("HOME");
        if (!base.empty()) {
            base /= underHome;
        }
    }
    return base;
#endif
}

fs::path Within(const fs::path& base) {
    return base.empty() ? base : base / kFolderName;
}

// An unknown folder counts as the build tree. At most five folders are tried, for example
// build/src/app, build/src, build and so on. The walk also stops at the root, and an error while
// checking counts as no marker.
bool InBuildTree(const fs::path& programDir) {
    if (programDir.empty()) {
        return true;
    }
    std::error_code ec;
    fs::path folder = programDir;
    for (int level = 0; level <= kMarkerLevels; ++level) {
        if (fs::exists(folder / HProgramPlaces::kBuildTreeMarker, ec)) {
            return true;
        }
        if (!folder.has_relative_path()) {
            break;
        }
        folder = folder.parent_path();
    }
    return false;
}

} // namespace

// m_programDir is declared before m_installed, so it is already set when InBuildTree reads it.
HProgramPlaces::HProgramPlaces(fs::path programDir)
    : m_programDir(std::move(programDir)), m_installed(!InBuildTree(m_programDir)) {}

HProgramPlaces HProgramPlaces::ForRunningProgram() {
    std::error_code ec;
    const fs::path program = fs::canonical(HExecutablePath::Running(), ec);
    return HProgramPlaces(ec ? fs::path() : program.parent_path());
}

fs::path HProgramPlaces::SettingsFolder() const {
    return m_installed ? UserConfigFolder() : fs::path();
}

fs::path HProgramPlaces::DataFolder() const {
    return m_installed ? UserDataFolder() : fs::path();
}

fs::path HProgramPlaces::UserConfigFolder() {
    return Within(UserBase("XDG_CONFIG_HOME", ".config"));
}

fs::path HProgramPlaces::UserDataFolder() {
    return Within(UserBase("XDG_DATA_HOME", ".local/share"));
}
