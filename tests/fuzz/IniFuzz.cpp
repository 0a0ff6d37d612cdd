// Any text as the program's settings file (serial settings, window size,
// recent files) and as the log configuration. The program's writes must keep
// every key it does not own as it was.
#include "FuzzScratchFile.h"
#include "ini/HIniDocument.h"
#include "log/HLogConfig.h"
#include "settings/HAppSettings.h"
#include "settings/HRecentFileList.h"

#include <algorithm>
#include <array>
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

bool OwnedByTheProgram(const std::string& section, const std::string& key) {
    static const std::array<std::string_view, 6> kInitialize = {"port_type", "com_port", "baudrate",
                                                                "device",    "cx",       "cy"};
    const std::string s = Lower(section);
    const std::string k = Lower(key);
    if (s == Lower(HAppSettings::kSection)) {
        return std::find(kInitialize.begin(), kInitialize.end(), k) != kInitialize.end();
    }
    return s == Lower(HRecentFileList::kSection) && k.starts_with("file");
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

    HAppSettings settings;
    settings.IniPath = settingsFile.Path();
    settings.LoadSerial();
    static_cast<void>(settings.SaveSerial());
    static_cast<void>(settings.SaveWindowSize(settings.LoadWindowSize()));
    HRecentFileList recent(settingsFile.Path());
    recent.Load();
    recent.Add("/boat/radio.L46");
    static_cast<void>(recent.Save());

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
