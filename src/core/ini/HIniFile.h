#pragma once

#include "ini/HIniReader.h"
#include "ini/HIniValue.h"

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// A settings file with private-profile semantics: every call reads the file
// afresh, so several objects (and the user's editor) can share one file.
// Section and key names match without regard to ASCII case. A missing or
// unreadable file reads as empty; a write keeps every other line as it was
// and replaces the file in one step, so a failed write leaves it intact.
class HIniFile {
  public:
    explicit HIniFile(std::filesystem::path path);

    // The file as it is now, for reading several keys from one reading.
    HIniReader Read() const;

    std::string ReadString(std::string_view section, std::string_view key,
                           std::string_view defaultValue, std::size_t maxLength = 512) const {
        return Read().ReadString(section, key, defaultValue, maxLength);
    }
    int ReadInt(std::string_view section, std::string_view key, int defaultValue) const {
        return Read().ReadInt(section, key, defaultValue);
    }

    // Sets every value it can and replaces the file once. False when the file
    // cannot be read or replaced (it stays as it was), or when a name or
    // value would break the file's structure (line breaks, "]" in a section
    // name, "=" in a key, empty names) and was left out.
    bool Write(const std::vector<HIniValue>& values);
    bool WriteString(std::string_view section, std::string_view key, std::string_view value);
    bool WriteInt(std::string_view section, std::string_view key, int value);

    const std::filesystem::path& Path() const { return m_path; }

  private:
    std::filesystem::path m_path;
};
