#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

// A settings file with private-profile semantics: every call reads the file
// afresh, so several objects (and the user's editor) can share one file.
// Section and key names match without regard to ASCII case. A missing or
// unreadable file reads as empty; a write keeps every other line as it was
// and replaces the file in one step, so a failed write leaves it intact.
class HIniFile {
  public:
    explicit HIniFile(std::filesystem::path path);

    // The value (surrounding blanks and one pair of matching quotes removed)
    // cut to maxLength bytes, or defaultValue when the key is missing.
    std::string ReadString(std::string_view section, std::string_view key,
                           std::string_view defaultValue, std::size_t maxLength = 512) const;

    // The value's leading decimal number with optional sign, 0 when it does
    // not start with one, clamped to the range of int. A missing key or an
    // empty value gives defaultValue.
    int ReadInt(std::string_view section, std::string_view key, int defaultValue) const;

    // False when the file cannot be read or replaced, or when a name or value
    // would break the file's structure (line breaks, "]" in a section name,
    // "=" in a key, empty names).
    bool WriteString(std::string_view section, std::string_view key, std::string_view value);
    bool WriteInt(std::string_view section, std::string_view key, int value);

    const std::filesystem::path& Path() const { return m_path; }

    // The leading decimal number of text as ReadInt takes it.
    static int ParseLeadingInt(std::string_view text);

  private:
    std::filesystem::path m_path;
};
