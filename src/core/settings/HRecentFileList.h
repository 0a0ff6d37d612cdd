#pragma once

#include "ini/HIniValue.h"

#include <filesystem>
#include <string>
#include <vector>

// The files used last, most recent first, kept in the settings file under
// "Recent File List" as File1 to File4.
class HRecentFileList {
  public:
    static constexpr int kSize = 4;
    static constexpr const char* kSection = "Recent File List";

    explicit HRecentFileList(std::filesystem::path iniPath);

    void Load();
    // One write of the settings file.
    bool Save() const;
    // The keys as Save writes them, for a write that keeps other settings too.
    std::vector<HIniValue> Values() const;
    // The name of the key of entry `index` (from 0).
    static std::string Key(int index);

    // Puts a path at the front; an entry already listed moves there.
    void Add(const std::string& path);
    void Remove(const std::string& path);

    const std::vector<std::string>& Paths() const { return m_paths; }

  private:
    std::filesystem::path m_iniPath;
    std::vector<std::string> m_paths;
};
