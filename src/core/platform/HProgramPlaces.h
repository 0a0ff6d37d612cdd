#pragma once

#include <filesystem>

// Where the program keeps its settings and the files it creates.
//
// A program run from its build folder keeps everything in the current
// directory. An installed program cannot write beside itself: it keeps its
// settings in the per-user configuration folder and the files it creates in
// the per-user data folder. A program runs from its build folder when its own
// folder, or one of the few above it, holds the marker file the build writes
// at the top of the build folder; an install never copies that file.
class HProgramPlaces {
  public:
    static constexpr const char* kBuildTreeMarker = "PL46BuildTree";

    // `programDir` is the folder of the running program; empty when unknown,
    // which counts as the build folder (the current directory is kept).
    explicit HProgramPlaces(std::filesystem::path programDir);
    static HProgramPlaces ForRunningProgram();

    bool Installed() const { return m_installed; }
    const std::filesystem::path& ProgramDir() const { return m_programDir; }
    // The folder of PL46Win.ini; empty for the current directory.
    std::filesystem::path SettingsFolder() const;
    // The folder of the files the program creates; empty for the current directory.
    std::filesystem::path DataFolder() const;

    // $XDG_CONFIG_HOME/PL46 (~/.config/PL46); empty without a home folder.
    static std::filesystem::path UserConfigFolder();
    // $XDG_DATA_HOME/PL46 (~/.local/share/PL46); empty without a home folder.
    static std::filesystem::path UserDataFolder();

  private:
    std::filesystem::path m_programDir;
    bool m_installed = false;
};
