/*
 * Builds the read-back verdict of a download: an empty text when both images match, otherwise a
 * message naming the differing block numbers, each setting that reads differently, and what to do
 * next.
 */
#include "exchange/HVerifyReport.h"

#include "exchange/HImageDiff.h"

#include <vector>

std::string HVerifyReport::Failure(const HImageBytes& written, const HImageBytes& readBack,
                                   int blockSize) {
    // Equality decides, not the block list, which a bad block size would leave empty.
    if (written == readBack) {
        return {};
    }
    const std::vector<int> blocks = HImageDiff::Blocks(written, readBack, blockSize);
    std::string text = "Verify failed: the radio differs from what was written in block";
    for (std::size_t k = 0; k < blocks.size(); ++k) {
        // The first number takes "s " when more follow, later ones a comma, so blocks 2 and 5 give
        // "in blocks 2, 5." and block 3 alone "in block 3.".
        text += (k == 0 ? (blocks.size() > 1 ? "s " : " ") : ", ") + std::to_string(blocks[k]);
    }
    text += ".\n";
    const std::vector<std::string> changes = HImageDiff::Lines(written, readBack);
    if (changes.empty()) {
        text += "No setting reads differently: the bytes differ where no setting lies.\n";
    } else {
        text += "Settings that differ (written -> read back):\n";
    }
    for (const std::string& change : changes) {
        text += "  " + change + "\n";
    }
    return text + "Download again; if it keeps failing, check the cable and the radio.";
}
