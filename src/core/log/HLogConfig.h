#pragma once

#include <array>
#include <filesystem>
#include <string>

class HIniFile;

// What INI_LOG.ini says: a default log file and, for each channel, the most
// detailed level it writes (0 = none) and its file.
class HLogConfig {
  public:
    static constexpr int kChannelCount = 100;
    static constexpr const char* kFileName = "INI_LOG.ini";
    static constexpr const char* kSection = "LOG_INFO";

    // Reads directory/INI_LOG.ini. Without a DEF_LOG_NAME (or without the
    // file) it returns false and leaves this object as it was. A relative
    // file name is taken relative to directory, so a later change of the
    // current directory does not move the log.
    bool Load(const std::filesystem::path& directory);

    const std::filesystem::path& DefaultLogPath() const { return m_defaultPath; }
    // 0 for a channel outside 0..99.
    int Level(int channel) const;
    // Empty for a channel outside 0..99.
    const std::filesystem::path& FileName(int channel) const;

  private:
    static bool IsChannel(int channel) { return channel >= 0 && channel < kChannelCount; }

    std::filesystem::path m_defaultPath;
    std::array<int, kChannelCount> m_levels{};
    std::array<std::filesystem::path, kChannelCount> m_names;
};
