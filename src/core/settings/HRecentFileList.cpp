/*
 * Keeps up to kSize paths, most recent first, and maps them to File1 through File4. Add and Remove
 * change only the list in memory; Save or Values carries the change to the file.
 */
#include "settings/HRecentFileList.h"

#include "ini/HIniFile.h"

#include <algorithm>

HRecentFileList::HRecentFileList(std::filesystem::path iniPath) : m_iniPath(std::move(iniPath)) {}

std::string HRecentFileList::Key(int index) {
    // Index 0 gives "File1".
    return "File" + std::to_string(index + 1);
}

void HRecentFileList::Load() {
    m_paths.clear();
    const HIniReader ini = HIniFile(m_iniPath).Read();
    for (int i = 0; i < kSize; ++i) {
        // A missing key reads as empty and is skipped.
        std::string path = ini.ReadString(kSection, Key(i), "", 4096);
        // A hand-edited list may have gaps or repeats; keep the first of each.
        if (!path.empty() && std::find(m_paths.begin(), m_paths.end(), path) == m_paths.end()) {
            m_paths.push_back(std::move(path));
        }
    }
}

bool HRecentFileList::Save() const {
    return HIniFile(m_iniPath).Write(Values());
}

std::vector<HIniValue> HRecentFileList::Values() const {
    std::vector<HIniValue> values;
    for (int i = 0; i < kSize; ++i) {
        const std::size_t index = static_cast<std::size_t>(i);
        // Keys past the list are written empty: with two paths, File3 and File4 get "".
        values.push_back({kSection, Key(i), index < m_paths.size() ? m_paths[index] : ""});
    }
    return values;
}

void HRecentFileList::Add(const std::string& path) {
    if (path.empty()) {
        return;
    }
    // Removing first means a listed path moves to the front instead of being listed twice.
    Remove(path);
    m_paths.insert(m_paths.begin(), path);
    // A fifth path drops the oldest one, at the end.
    if (m_paths.size() > static_cast<std::size_t>(kSize)) {
        m_paths.resize(kSize);
    }
}

void HRecentFileList::Remove(const std::string& path) {
    // Drops every entry equal to `path`, compared byte for byte, so case matters.
    m_paths.erase(std::remove(m_paths.begin(), m_paths.end(), path), m_paths.end());
}
