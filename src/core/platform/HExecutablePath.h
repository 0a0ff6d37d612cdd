#pragma once

#include <filesystem>

// Where the running program's file is; the one platform question the log asks.
class HExecutablePath {
  public:
    // Empty when the platform cannot say.
    static std::filesystem::path Running();
};
