#include "ini/HIniFile.h"

#include "ini/HIniDocument.h"
#include "platform/HTextFile.h"

#include <mutex>

namespace {

// Writes from several threads of this process must not lose each other's
// keys between reading and replacing the file.
std::mutex& WriteLock() {
    static std::mutex lock;
    return lock;
}

} // namespace

HIniFile::HIniFile(std::filesystem::path path) : m_path(std::move(path)) {}

HIniReader HIniFile::Read() const {
    std::string text;
    return HTextFile::Read(m_path, text) ? HIniReader(text) : HIniReader();
}

bool HIniFile::Write(const std::vector<HIniValue>& values) {
    const std::lock_guard<std::mutex> guard(WriteLock());
    std::string text;
    std::error_code ec;
    const bool exists = std::filesystem::exists(m_path, ec);
    if (ec || (exists && !HTextFile::Read(m_path, text))) {
        // Never replace a file we could not read: its other keys would be lost.
        return false;
    }
    HIniDocument document(text);
    bool allSet = true;
    for (const HIniValue& value : values) {
        allSet = document.Set(value.section, value.key, value.value) && allSet;
    }
    const std::string updated = document.Text();
    // A file that holds the values already stays as it is: every replace
    // waits for the disk, and the program writes its settings at each start.
    if (exists && updated == text) {
        return allSet;
    }
    return HTextFile::Replace(m_path, updated) && allSet;
}

bool HIniFile::WriteString(std::string_view section, std::string_view key, std::string_view value) {
    return Write({{std::string(section), std::string(key), std::string(value)}});
}

bool HIniFile::WriteInt(std::string_view section, std::string_view key, int value) {
    return WriteString(section, key, std::to_string(value));
}
