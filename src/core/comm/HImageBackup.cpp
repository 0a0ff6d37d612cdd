#include "comm/HImageBackup.h"

#include "platform/HAtomicFileWriter.h"
#include "platform/HLocalTime.h"
#include "platform/HProgramPlaces.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr const char* kPrefix = "radio-";
constexpr const char* kExtension = ".L46";

std::string TimeStamp() {
    const HLocalTime now = HLocalTime::Now();
    const std::tm& local = now.Fields();
    char text[64];
    std::snprintf(text, sizeof text, "%04d%02d%02d-%02d%02d%02d-%03d", now.Year(), now.Month(),
                  local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec, now.Millis());
    return text;
}

bool IsBackupName(const std::string& name) {
    return name.rfind(kPrefix, 0) == 0 && name.size() > 4 &&
           name.compare(name.size() - 4, 4, kExtension) == 0;
}

} // namespace

HImageBackup::HImageBackup(fs::path folder) : m_folder(std::move(folder)) {}

fs::path HImageBackup::DefaultFolder() {
    fs::path folder = HProgramPlaces::UserDataFolder();
    if (folder.empty()) {
        std::error_code error;
        folder = fs::temp_directory_path(error) / "PL46";
    }
    return folder / "backups";
}

fs::path HImageBackup::Save(const HImageBytes& image, std::string_view what) {
    std::error_code error;
    fs::create_directories(m_folder, error);
    const std::string stem = kPrefix + TimeStamp() + "-" + std::string(what);
    fs::path target = m_folder / (stem + kExtension);
    for (int n = 2; fs::exists(target, error); ++n) {
        target = m_folder / (stem + "-" + std::to_string(n) + kExtension);
    }
    HAtomicFileWriter writer;
    if (writer.Write(target, image) != HAtomicFileWriter::kOk) {
        return {};
    }
    Prune();
    return target;
}

void HImageBackup::Prune() const {
    std::vector<fs::path> backups;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(m_folder, error)) {
        if (entry.is_regular_file(error) && IsBackupName(entry.path().filename().string())) {
            backups.push_back(entry.path());
        }
    }
    if (backups.size() <= kKeep) {
        return;
    }
    // The names sort by time.
    std::sort(backups.begin(), backups.end());
    for (std::size_t i = 0; i + kKeep < backups.size(); ++i) {
        fs::remove(backups[i], error);
    }
}
