// Any text as the program's settings file (serial settings, window size,
// recent files) and as the log configuration. The program's writes must keep
// every key it does not own as it was.
#include "FuzzScratchFile.h"
#include "ini/HIniDocument.h"
#include "log/HLogConfig.h"
#include "settings/HAppSettings.h"
#include "settings/HRecentFileList.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

struct Entry {
    std::string section;
    std::string key;
    std::optional<std::string> value;
};

std::string Lower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) {
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : static_cast<char>(c);
    });
    return lower;
}

// The keys the program writes, as its settings table and recent file list name them.
bool OwnedByTheProgram(const std::string& section, const std::string& key) {
    const std::string s = Lower(section);
    const std::string k = Lower(key);
    if (s == Lower(HAppSettings::kSection)) {
        const auto owned = HAppSettings::Keys();
        return std::any_of(owned.begin(), owned.end(),
                           [&k](std::string_view name) { return Lower(name) == k; });
    }
    if (s != Lower(HRecentFileList::kSection)) {
        return false;
    }
    for (int i = 0; i < HRecentFileList::kSize; ++i) {
        if (Lower(HRecentFileList::Key(i)) == k) {
            return true;
        }
    }
    return false;
}

std::string Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return {};
    }
    return std::string(text.substr(first, text.find_last_not_of(" \t") - first + 1));
}

// The keys of the text, read as the settings reader reads names (blanks
// trimmed, a header without its "]" still a header), without the program's own.
std::vector<Entry> ForeignKeys(std::string_view text) {
    const HIniDocument document(text);
    if (text.starts_with("\xEF\xBB\xBF")) {
        text.remove_prefix(3);
    }
    std::vector<Entry> entries;
    std::istringstream lines{std::string(text)};
    std::string line;
    std::string section;
    while (std::getline(lines, line)) {
        const std::string trimmed = Trimmed(line);
        if (trimmed.starts_with('[')) {
            section = Trimmed(std::string_view(trimmed).substr(1, trimmed.find(']') - 1));
        } else if (const auto equals = trimmed.find('=');
                   !trimmed.starts_with(';') && equals != std::string::npos) {
            const std::string key = Trimmed(std::string_view(trimmed).substr(0, equals));
            if (!OwnedByTheProgram(section, key)) {
                entries.push_back({section, key, document.Find(section, key)});
            }
        }
    }
    return entries;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const FuzzScratchFile settingsFile(HAppSettings::kFileName);
    static const FuzzScratchFile logFile(HLogConfig::kFileName);
    const std::string text(reinterpret_cast<const char*>(data), size);
    settingsFile.Write(data, size);
    logFile.Write(data, size);

    HLogConfig log;
    static_cast<void>(log.Load(logFile.Path().parent_path()));

    // As a run of the program: start-up, a recent file saved, and the close.
    HAppSettings settings;
    settings.IniPath = settingsFile.Path();
    settings.Load();
    HRecentFileList recent(settingsFile.Path());
    recent.Load();
    recent.Add("/boat/radio.L46");
    static_cast<void>(recent.Save());
    static_cast<void>(settings.Save(recent.Values()));

    const std::vector<Entry> before = ForeignKeys(text);
    std::ifstream in(settingsFile.Path(), std::ios::binary);
    const HIniDocument after(std::string{std::istreambuf_iterator<char>(in), {}});
    for (const Entry& entry : before) {
        if (after.Find(entry.section, entry.key) != entry.value) {
            std::abort();
        }
    }
    return 0;
}
