#include "HCliDataFile.h"

#include "HCliText.h"
#include "document/HDataFile.h"

std::string HCliDataFile::CheckMessage(int checkResult, const std::string& path) {
    return HCliText::ForTerminal(HDataFile::RefusalText(checkResult, path));
}

bool HCliDataFile::Read(const std::string& path, HImageBytes& image, std::ostream& err) {
    const std::string refused = CheckMessage(HDataFile::CheckDataFile(path), path);
    if (!refused.empty()) {
        err << refused << "\n";
        return false;
    }
    // The file may have changed since the check; only a whole image will do.
    const int read = HDataFile::ReadImage(path, image);
    if (read < 0) {
        err << CheckMessage(HDataFile::kCannotOpen, path) << "\n";
        return false;
    }
    if (read != kImageSize) {
        err << CheckMessage(HDataFile::kCannotRead, path) << "\n";
        return false;
    }
    return true;
}
