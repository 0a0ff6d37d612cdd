#include "log/VersionInfo.h"

#include "log/PL46Version.h"

#include <fstream>
#include <map>
#include <optional>

namespace {

// The markers appear in the program exactly once, inside the block itself:
// the scanner takes its needles from the block rather than from separate
// literals, which would be found as false blocks.
#define PL46_VERSION_BEGIN "\x01PL46.VersionInfo.Begin.7c3e91a2\x02"
#define PL46_VERSION_END "\x03PL46.VersionInfo.End.7c3e91a2\x04"

#if defined(__GNUC__) || defined(__clang__)
[[gnu::used]]
#endif
const char kBlock[] =
    PL46_VERSION_BEGIN "CompanyName=Kestrel Harbour\0"
                       "FileDescription=PL46 for Windows\0"
                       "FileVersion=" PL46_VERSION_FILE "\0"
                       "InternalName=PL46 for Windows\0"
                       "LegalCopyright=Copyright (C) Kestrel Harbour. All rights reserved.\0"
                       "OriginalFileName=PL46Win.EXE\0"
                       "ProductName=PL46 Application\0"
                       "ProductVersion=" PL46_VERSION_FILE "\0"
                       "Comments=\0"
                       "LegalTrademarks=\0"
                       "PrivateBuild=\0"
                       "SpecialBuild=\0" PL46_VERSION_END;

constexpr std::size_t kBeginLength = sizeof(PL46_VERSION_BEGIN) - 1;
constexpr std::size_t kEndLength = sizeof(PL46_VERSION_END) - 1;

#undef PL46_VERSION_BEGIN
#undef PL46_VERSION_END

std::string_view BeginMarker() {
    return {kBlock, kBeginLength};
}
std::string_view EndMarker() {
    return {kBlock + sizeof kBlock - 1 - kEndLength, kEndLength};
}

// Bounds that keep random bytes after a marker from being read as a block.
constexpr std::size_t kMaxBlockLength = 8192;
constexpr std::size_t kChunkLength = 1u << 20;

constexpr std::string_view kKeys[VersionInfo::kItemCount] = {
    "CompanyName",    "FileDescription",  "FileVersion",  "InternalName",
    "LegalCopyright", "OriginalFileName", "ProductName",  "ProductVersion",
    "Comments",       "LegalTrademarks",  "PrivateBuild", "SpecialBuild"};

using Entries = std::map<std::string, std::string, std::less<>>;

bool IsKeyChar(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

// data starts at a begin marker; the block must end with the end marker
// within kMaxBlockLength bytes and hold only "Key=Value\0" entries.
std::optional<Entries> ParseBlock(std::string_view data) {
    data = data.substr(0, kMaxBlockLength);
    Entries entries;
    std::size_t pos = kBeginLength;
    while (pos < data.size()) {
        if (data.substr(pos, kEndLength) == EndMarker()) {
            return entries;
        }
        const auto zero = data.find('\0', pos);
        if (zero == std::string_view::npos) {
            return std::nullopt;
        }
        const std::string_view entry = data.substr(pos, zero - pos);
        const auto eq = entry.find('=');
        if (eq == 0 || eq == std::string_view::npos) {
            return std::nullopt;
        }
        const std::string_view key = entry.substr(0, eq);
        for (const char c : key) {
            if (!IsKeyChar(c)) {
                return std::nullopt;
            }
        }
        entries.emplace(std::string(key), std::string(entry.substr(eq + 1)));
        pos = zero + 1;
    }
    return std::nullopt;
}

// Reads the file in chunks, so a large file costs no more memory than a chunk
// plus one block.
std::optional<Entries> FindBlock(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::string window;
    std::string chunk(kChunkLength, '\0');
    bool atEnd = false;
    while (!atEnd) {
        in.read(chunk.data(), static_cast<std::streamsize>(chunk.size()));
        const auto got = static_cast<std::size_t>(in.gcount());
        window.append(chunk, 0, got);
        atEnd = got < chunk.size();
        std::size_t pending = std::string::npos;
        for (auto pos = window.find(BeginMarker()); pos != std::string::npos;
             pos = window.find(BeginMarker(), pos + 1)) {
            if (!atEnd && window.size() - pos < kMaxBlockLength) {
                pending = pos; // wait for the rest of the block
                break;
            }
            if (auto entries = ParseBlock(std::string_view(window).substr(pos))) {
                return entries;
            }
        }
        // Keep a pending block, or the tail that may hold the start of a marker.
        const std::size_t keepFrom =
            pending != std::string::npos
                ? pending
                : (window.size() >= kBeginLength ? window.size() - kBeginLength + 1 : 0);
        window.erase(0, keepFrom);
    }
    return std::nullopt;
}

} // namespace

const char* const VersionInfo::kProgramVersion = PL46_VERSION_SHOWN;
const char* const VersionInfo::kFileVersion = PL46_VERSION_FILE;

bool VersionInfo::LoadFromFile(const std::filesystem::path& path) {
    for (auto& item : m_items) {
        item.clear();
    }
    const auto entries = path.empty() ? std::nullopt : FindBlock(path);
    for (int i = 0; i < kItemCount; ++i) {
        const auto found = entries ? entries->find(kKeys[i]) : Entries::const_iterator();
        m_items[i] = (entries && found != entries->end()) ? found->second : "-";
    }
    return entries.has_value();
}

std::string_view VersionInfo::Key(Item item) {
    return (item >= 0 && item < kItemCount) ? kKeys[item] : std::string_view();
}

std::string
VersionInfo::EncodeBlock(const std::vector<std::pair<std::string, std::string>>& entries) {
    std::string block(BeginMarker());
    for (const auto& [key, value] : entries) {
        block += key;
        block += '=';
        block += value;
        block += '\0';
    }
    block += EndMarker();
    return block;
}
