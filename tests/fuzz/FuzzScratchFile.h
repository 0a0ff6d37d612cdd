#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

// One scratch folder per fuzzing process, holding the file an input is written
// to: the targets read inputs through the program's own file paths.
class FuzzScratchFile {
  public:
    explicit FuzzScratchFile(const std::string& name) {
        const auto folder =
            std::filesystem::temp_directory_path() / ("pl46-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        m_path = folder / name;
    }

    const std::filesystem::path& Write(const std::uint8_t* data, std::size_t size) const {
        std::ofstream out(m_path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
        return m_path;
    }

    const std::filesystem::path& Path() const { return m_path; }

  private:
    std::filesystem::path m_path;
};
