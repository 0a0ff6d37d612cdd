#pragma once

#include "image/HMemoryImage.h"

#include <cstddef>
#include <filesystem>
#include <string_view>

// Keeps a copy of every image read from a radio as a data file, so that a
// radio left half written by a failed download can be restored (open the
// backup, download it). Files are named radio-YYYYMMDD-HHMMSS-mmmZ-WHAT.L46
// in UTC; the file just written and the newest others stay, kKeep in all,
// older ones are removed.
class HImageBackup {
  public:
    static constexpr std::size_t kKeep = 50;

    explicit HImageBackup(std::filesystem::path folder = DefaultFolder());

    // The user's data folder: $XDG_DATA_HOME/PL46/backups, else
    // ~/.local/share/PL46/backups (macOS: ~/Library/Application Support,
    // Windows: %LOCALAPPDATA%).
    static std::filesystem::path DefaultFolder();

    // Writes the image; its path, or an empty path when it could not be written.
    std::filesystem::path Save(const HImageBytes& image, std::string_view what);

    const std::filesystem::path& Folder() const { return m_folder; }

  private:
    // Removes the oldest backups but `kept`, leaving kKeep with it.
    void Prune(const std::filesystem::path& kept) const;

    std::filesystem::path m_folder;
};
