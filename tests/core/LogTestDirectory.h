#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <string_view>

// A fresh directory under the system's temporary directory, removed again
// with everything in it.
class LogTestDirectory {
  public:
    LogTestDirectory() {
        std::random_device random;
        m_path = std::filesystem::temp_directory_path() /
                 ("pl46-log-test-" + std::to_string(random()) + std::to_string(random()));
        std::filesystem::create_directories(m_path);
    }
    ~LogTestDirectory() {
        std::error_code ec;
        std::filesystem::remove_all(m_path, ec);
    }
    LogTestDirectory(const LogTestDirectory&) = delete;
    LogTestDirectory& operator=(const LogTestDirectory&) = delete;

    const std::filesystem::path& Path() const { return m_path; }
    std::filesystem::path operator/(std::string_view name) const { return m_path / name; }

    void Write(std::string_view name, std::string_view content) const {
        std::ofstream out(m_path / name, std::ios::binary | std::ios::trunc);
        out.write(content.data(), static_cast<std::streamsize>(content.size()));
    }
    std::string Read(std::string_view name) const {
        std::ifstream in(m_path / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    bool Exists(std::string_view name) const { return std::filesystem::exists(m_path / name); }

  private:
    std::filesystem::path m_path;
};
