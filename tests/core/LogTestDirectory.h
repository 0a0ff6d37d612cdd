#pragma once

#include "TempDir.h"

#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

// A temporary folder with small helpers for the text files the log tests use.
class LogTestDirectory : public TempDir {
  public:
    void Write(std::string_view name, std::string_view content) const {
        std::ofstream out(Path() / name, std::ios::binary | std::ios::trunc);
        out.write(content.data(), static_cast<std::streamsize>(content.size()));
    }
    std::string Read(std::string_view name) const {
        std::ifstream in(Path() / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    bool Exists(std::string_view name) const { return std::filesystem::exists(Path() / name); }
};
