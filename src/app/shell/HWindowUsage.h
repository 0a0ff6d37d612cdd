#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

// What PL46Win answers without a window, so that it works with no display
// (help2man, a terminal over ssh): --help and --version.
class HWindowUsage {
  public:
    // `arguments`: everything after the program name. The exit code when they
    // ask for the help or the version, which is printed on `out`; nothing when
    // the window is to start. Arguments after "--" are file names.
    static std::optional<int> Answer(const std::vector<std::string>& arguments, std::ostream& out);

    static std::string Help();
    static std::string Version();
};
