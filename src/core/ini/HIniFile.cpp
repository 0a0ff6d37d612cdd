#include "ini/HIniFile.h"

#include "ini/HIniDocument.h"
#include "platform/HTextFile.h"

#include <climits>
#include <mutex>

namespace {

// Writes from several threads of this process must not lose each other's
// keys between reading and replacing the file.
std::mutex& WriteLock() {
    static std::mutex lock;
    return lock;
}

std::string CutUtf8(std::string_view text, std::size_t maxLength) {
    if (text.size() <= maxLength) {
        return std::string(text);
    }
    std::size_t cut = maxLength;
    // Do not split a UTF-8 sequence: back off to the start of the character.
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) {
        --cut;
    }
    return std::string(text.substr(0, cut));
}

} // namespace

HIniFile::HIniFile(std::filesystem::path path) : m_path(std::move(path)) {}

std::string HIniFile::ReadString(std::string_view section, std::string_view key,
                                 std::string_view defaultValue, std::size_t maxLength) const {
    std::string text;
    if (HTextFile::Read(m_path, text)) {
        if (auto value = HIniDocument(text).Find(section, key)) {
            return CutUtf8(*value, maxLength);
        }
    }
    return CutUtf8(defaultValue, maxLength);
}

int HIniFile::ReadInt(std::string_view section, std::string_view key, int defaultValue) const {
    std::string text;
    if (!HTextFile::Read(m_path, text)) {
        return defaultValue;
    }
    const auto value = HIniDocument(text).Find(section, key);
    if (!value || value->empty()) {
        return defaultValue;
    }
    return ParseLeadingInt(*value);
}

int HIniFile::ParseLeadingInt(std::string_view text) {
    std::size_t pos = 0;
    bool negative = false;
    if (pos < text.size() && (text[pos] == '-' || text[pos] == '+')) {
        negative = text[pos] == '-';
        ++pos;
    }
    long long value = 0;
    for (; pos < text.size() && text[pos] >= '0' && text[pos] <= '9'; ++pos) {
        value = value * 10 + (text[pos] - '0');
        if (value > static_cast<long long>(INT_MAX) + 1) {
            value = static_cast<long long>(INT_MAX) + 1;
        }
    }
    if (negative) {
        return static_cast<int>(-value);
    }
    return value > INT_MAX ? INT_MAX : static_cast<int>(value);
}

bool HIniFile::WriteString(std::string_view section, std::string_view key, std::string_view value) {
    const std::lock_guard<std::mutex> guard(WriteLock());
    std::string text;
    std::error_code ec;
    const bool exists = std::filesystem::exists(m_path, ec);
    if (ec || (exists && !HTextFile::Read(m_path, text))) {
        // Never replace a file we could not read: its other keys would be lost.
        return false;
    }
    HIniDocument document(text);
    if (!document.Set(section, key, value)) {
        return false;
    }
    const std::string updated = document.Text();
    // A file that holds the value already stays as it is: every replace
    // waits for the disk, and the program writes its settings at each start.
    if (exists && updated == text) {
        return true;
    }
    return HTextFile::Replace(m_path, updated);
}

bool HIniFile::WriteInt(std::string_view section, std::string_view key, int value) {
    return WriteString(section, key, std::to_string(value));
}
