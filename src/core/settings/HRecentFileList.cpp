#include "settings/HRecentFileList.h"

#include "ini/HIniFile.h"

#include <algorithm>

namespace {

std::string Key(int index) {
    return "File" + std::to_string(index + 1);
}

} // namespace

HRecentFileList::HRecentFileList(std::filesystem::path iniPath) : m_iniPath(std::move(iniPath)) {}

void HRecentFileList::Load() {
    m_paths.clear();
    const HIniFile ini(m_iniPath);
    for (int i = 0; i < kSize; ++i) {
        std::string path = ini.ReadString(kSection, Key(i), "", 4096);
        // A hand-edited list may have gaps or repeats; keep the first of each.
        if (!path.empty() && std::find(m_paths.begin(), m_paths.end(), path) == m_paths.end()) {
            m_paths.push_back(std::move(path));
        }
    }
}

bool HRecentFileList::Save() const {
    HIniFile ini(m_iniPath);
    bool ok = true;
    for (int i = 0; i < kSize; ++i) {
        const std::size_t index = static_cast<std::size_t>(i);
        ok = ini.WriteString(kSection, Key(i), index < m_paths.size() ? m_paths[index] : "") && ok;
    }
    return ok;
}

void HRecentFileList::Add(const std::string& path) {
    if (path.empty()) {
        return;
    }
    Remove(path);
    m_paths.insert(m_paths.begin(), path);
    if (m_paths.size() > static_cast<std::size_t>(kSize)) {
        m_paths.resize(kSize);
    }
}

void HRecentFileList::Remove(const std::string& path) {
    m_paths.erase(std::remove(m_paths.begin(), m_paths.end(), path), m_paths.end());
}
