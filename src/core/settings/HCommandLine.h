#pragma once

#include <string>
#include <string_view>
#include <vector>

// What the program's arguments ask for at start-up.
class HCommandLine {
  public:
    static constexpr std::string_view kAccessCode = "plume-tarot";

    // arguments: everything after the program name.
    explicit HCommandLine(const std::vector<std::string>& arguments);

    // The whole argument text is exactly "/m", "/M", "-m" or "-M".
    bool AsksForMMode() const { return m_mMode; }
    // The data file to open: the first argument that is not a switch; empty
    // for none.
    const std::string& FileName() const { return m_fileName; }

    // The M mode's access code, compared byte for byte.
    static bool IsAccessCode(std::string_view text) { return text == kAccessCode; }

  private:
    bool m_mMode = false;
    std::string m_fileName;
};
