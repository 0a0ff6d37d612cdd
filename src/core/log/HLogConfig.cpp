/*
 * Fills the channel tables from one reading of INI_LOG.ini. Every file name is joined to the given
 * directory, and a channel without its own name shares the default file.
 */
#include "log/HLogConfig.h"

#include "ini/HIniFile.h"

namespace {

// A static empty path, so that FileName can return a reference for a channel out of range.
const std::filesystem::path& NoPath() {
    static const std::filesystem::path empty;
    return empty;
}

} // namespace

bool HLogConfig::Load(const std::filesystem::path& directory) {
    // Read once: the file has some 200 keys.
    const HIniReader ini = HIniFile(directory / kFileName).Read();
    const std::string defaultName = ini.ReadString(kSection, "DEF_LOG_NAME", "");
    // Returning before any member is set leaves an earlier configuration untouched.
    if (defaultName.empty()) {
        return false;
    }
    m_defaultPath = directory / defaultName;
    for (int n = 0; n < kChannelCount; ++n) {
        const std::string suffix = std::to_string(n);
        m_levels[n] = ini.ReadInt(kSection, "LOG_LEVEL" + suffix, 0);
        const std::string name = ini.ReadString(kSection, "LOG_NAME" + suffix, "");
        m_names[n] = name.empty() ? m_defaultPath : directory / name;
    }
    return true;
}

int HLogConfig::Level(int channel) const {
    return IsChannel(channel) ? m_levels[channel] : 0;
}

const std::filesystem::path& HLogConfig::FileName(int channel) const {
    return IsChannel(channel) ? m_names[channel] : NoPath();
}
