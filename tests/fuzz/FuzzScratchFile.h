#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

// One scratch folder per fuzzing process, holding the file an input is written
// to: the targets read inputs through the program's own file paths. The folder
// is in memory where the system has a memory file system, since the program
// flushes what it writes to disk, and on a disk that would be most of a run.
class FuzzScratchFile {
  public:
    explicit FuzzScratchFile(const std::string& name) {
        const auto folder = Root() / ("pl46-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        m_path = folder / name;
    }

    ~FuzzScratchFile() {
        // Memory is not given back with the process: the folder goes with
        // the first of its files (the others go with it).
        std::error_code ignored;
        std::filesystem::remove_all(m_path.parent_path(), ignored);
    }

    FuzzScratchFile(const FuzzScratchFile&) = delete;
    FuzzScratchFile& operator=(const FuzzScratchFile&) = delete;

    const std::filesystem::path& Write(const std::uint8_t* data, std::size_t size) const {
        std::ofstream out(m_path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
        return m_path;
    }

    const std::filesystem::path& Path() const { return m_path; }

  private:
    static std::filesystem::path Root() {
        const std::filesystem::path memory = "/dev/shm";
        std::error_code error;
        return std::filesystem::is_directory(memory, error)
                   ? memory
                   : std::filesystem::temp_directory_path();
    }

    std::filesystem::path m_path;
};
