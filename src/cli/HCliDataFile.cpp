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
    const int result = HDataFile::ReadResult(HDataFile::ReadImage(path, image));
    if (result != HDataFile::kUsable) {
        err << CheckMessage(result, path) << "\n";
        return false;
    }
    return true;
}
