/*
 * Keeps each image read from a radio as a new time-stamped data file in one folder. Save picks a
 * name not yet taken, writes the file through HAtomicFileWriter, then Prune deletes the oldest
 * other backups. Zero-padded UTC stamps make plain name order match time order.
 */
#include "comm/HImageBackup.h"

#include "platform/HAtomicFileWriter.h"
#include "platform/HProgramPlaces.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr const char* kPrefix = "radio-";
constexpr const char* kExtension = ".L46";

// UTC, so that a change of time zone or summer time does not reorder the names.
std::string TimeStamp() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    // The millisecond part keeps apart the names of two backups made in the same second.
    const auto millis = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm utc{};
#if defined(_WIN32)
    gmtime_s(&utc, &seconds);
#else
    gmtime_r(&seconds, &utc);
#endif
    char text[64];
    std::snprintf(text, sizeof text, "%04d%02d%02d-%02d%02d%02d-%03dZ", utc.tm_year + 1900,
                  utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec,
                  static_cast<int>(millis));
    return text;
}

bool IsBackupName(const std::string& name) {
    // The size() > 4 test keeps the compare of the last four characters, kExtension's length,
    // within the name.
    return name.rfind(kPrefix, 0) == 0 && name.size() > 4 &&
           name.compare(name.size() - 4, 4, kExtension) == 0;
}

} // namespace

HImageBackup::HImageBackup(fs::path folder) : m_folder(std::move(folder)) {}

fs::path HImageBackup::DefaultFolder() {
    fs::path folder = HProgramPlaces::UserDataFolder();
    if (folder.empty()) {
        std::error_code error;
        // With no user data folder, a PL46 folder under the temporary directory is used; its error
        // is ignored.
        folder = fs::temp_directory_path(error) / "PL46";
    }
    return folder / "backups";
}

fs::path HImageBackup::Save(const HImageBytes& image, std::string_view what) {
    std::error_code error;
    // A failure here is not checked; the write then fails and Save returns an empty path.
    fs::create_directories(m_folder, error);
    const std::string stem = kPrefix + TimeStamp() + "-" + std::string(what);
    fs::path target = m_folder / (stem + kExtension);
    // A taken name gets -2, then -3 and so on, before the extension.
    for (int n = 2; fs::exists(target, error); ++n) {
        target = m_folder / (stem + "-" + std::to_string(n) + kExtension);
    }
    HAtomicFileWriter writer;
    if (writer.Write(target, image) != HAtomicFileWriter::kOk) {
        return {};
    }
    Prune(target);
    return target;
}

void HImageBackup::Prune(const fs::path& kept) const {
    std::vector<fs::path> backups;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(m_folder, error)) {
        // The file just written may sort first after the clock went back; it
        // is the one a half-written radio depends on.
        if (entry.is_regular_file(error) && entry.path() != kept &&
            IsBackupName(entry.path().filename().string())) {
            backups.push_back(entry.path());
        }
    }
    // With fewer than kKeep other backups, the total including the new file is at most kKeep.
    if (backups.size() < kKeep) {
        return;
    }
    // The names sort by time.
    std::sort(backups.begin(), backups.end());
    // Example with kKeep 50 and 60 others: i runs from 0 to 10, removing 11 files, so 49 others
    // and the new file remain.
    for (std::size_t i = 0; i + kKeep - 1 < backups.size(); ++i) {
        fs::remove(backups[i], error);
    }
}
