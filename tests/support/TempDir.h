/*
 * Creates a folder under the temporary directory, named from two random_device draws, and deletes
 * it with all its contents when the object is destroyed; copying is deleted so only one object
 * removes it.
 */
#pragma once

#include <filesystem>
#include <random>
#include <string>
#include <string_view>

// A fresh folder under the system's temporary directory, removed with the object.
class TempDir {
  public:
    TempDir() {
        std::random_device random;
        m_path = std::filesystem::temp_directory_path() /
                 ("pl46-test-" + std::to_string(random()) + std::to_string(random()));
        std::filesystem::create_directories(m_path);
    }
    ~TempDir() {
        std::error_code ec;
        // Owner permissions are added back first so remove_all can enter folders left without
        // them; errors are collected in ec and ignored rather than thrown.
        std::filesystem::permissions(m_path, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ec);
        std::filesystem::remove_all(m_path, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& Path() const { return m_path; }
    std::filesystem::path operator/(std::string_view name) const { return m_path / name; }

  private:
    std::filesystem::path m_path;
};
