// Upload and download over a line that goes wrong where the input says, all
// pauses zero. The first byte sets up the transfer:
//   bit 0     0 upload, 1 download
//   bits 1-2  backup: 0 none asked for, 1 kept, 2 its folder cannot be
//             written, 3 none asked for
//   bit 3     the radio is a KH350S (the document is a KH250S)
//   bit 4     the radio has a wrong product number
// then every 4 bytes are a fault of the line: reads to skip since the last
// fault (16 bits, low byte first), its kind and its argument (ScriptedLine).
// A transfer may fail in any way but must never claim what did not happen:
// an upload succeeds only with the radio's image, a download only when the
// radio took all 104 blocks of the merged image, and a failed transfer never
// changes the document's image it was handed.
#include "FuzzScratchFile.h"
#include "HonestRadio.h"
#include "ScriptedLine.h"
#include "comm/HPL46Communication.h"
#include "params/HDefaultImages.h"
#include "params/HImageModel.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <vector>

namespace {

constexpr std::uint8_t kDownloadBit = 0x01;
constexpr int kBackupShift = 1;
constexpr std::uint8_t kOtherTypeBit = 0x08;
constexpr std::uint8_t kWrongNumberBit = 0x10;
enum Backup { kNoBackup = 0, kBackupKept = 1, kBackupUnwritable = 2 };

void Require(bool holds) {
    if (!holds) {
        std::abort();
    }
}

// The radio's memory: a pattern (made once), with the product number and type set.
HImageBytes RadioMemory(std::uint8_t setup) {
    static const HImageBytes pattern = [] {
        HImageBytes bytes{};
        for (std::size_t i = 0; i < bytes.size(); ++i) {
            bytes[i] = static_cast<std::uint8_t>(i * 31 + (i >> 7));
        }
        return bytes;
    }();
    HImageBytes image = pattern;
    image[4] = 0x00;
    image[5] = (setup & kWrongNumberBit) != 0 ? 0x04 : 0x03;
    image[7] =
        static_cast<std::uint8_t>((image[7] & 0x7F) | ((setup & kOtherTypeBit) != 0 ? 0x80 : 0));
    return image;
}

// The radio's memory after an honest download of the document: the same for
// every input that may be written to, so it is merged once.
const HImageBytes& MergedMemory(const HImageBytes& document) {
    static const HImageBytes merged = [&document] {
        HImageBytes image = RadioMemory(0);
        HImageModel::Merge(document, image);
        return image;
    }();
    return merged;
}

std::vector<ScriptedLine::Fault> Faults(const std::uint8_t* data, std::size_t size) {
    std::vector<ScriptedLine::Fault> faults;
    std::size_t at = 0;
    for (std::size_t i = 0; i + 4 <= size; i += 4) {
        at += static_cast<std::size_t>(data[i] | (data[i + 1] << 8));
        faults.push_back(
            {at, static_cast<ScriptedLine::Kind>(data[i + 2] % ScriptedLine::kKinds), data[i + 3]});
    }
    return faults;
}

std::optional<HImageBackup> BackupFor(int backup, const FuzzScratchFile& scratch) {
    if (backup == kBackupKept) {
        return HImageBackup(scratch.Path().parent_path() / "backups");
    }
    if (backup == kBackupUnwritable) {
        // A file where the folder would have to be: no one can write there.
        const std::uint8_t nothing = 0;
        return HImageBackup(scratch.Write(&nothing, 0) / "backups");
    }
    return std::nullopt;
}

std::vector<std::uint8_t> ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const FuzzScratchFile scratch("in-the-way");
    if (size == 0) {
        return 0;
    }
    const std::uint8_t setup = data[0];
    const bool download = (setup & kDownloadBit) != 0;
    const int backup = (setup >> kBackupShift) & 3;
    const HImageBytes memory = RadioMemory(setup);
    const HImageBytes document = *HDefaultImages::Find(KH250S);

    HonestRadio radio(memory);
    auto owned = std::make_unique<ScriptedLine>(radio, Faults(data + 1, size - 1));
    const ScriptedLine& line = *owned;
    HPL46Communication comm(download ? HPL46Communication::kDownload : HPL46Communication::kUpload,
                            std::move(owned));
    HCloneTiming noPauses;
    noPauses.sendPause = noPauses.answerPause = noPauses.mergePause = std::chrono::milliseconds(0);
    comm.SetTiming(noPauses);
    comm.SetBackup(BackupFor(backup, scratch));
    HCommParam param;
    param.eventNumber =
        download ? HPL46Communication::kDownloadEvent : HPL46Communication::kUploadEvent;
    param.documentImage = document;
    comm.Run(param);

    const bool succeeded = TransferSucceeded(param.outcome);
    const bool honest = !line.Forged();
    Require(!line.IsOpen());
    // The document's image changes only by an upload that succeeded.
    Require(param.documentImage == (succeeded && !download ? param.radioImage : document));
    Require(download || !succeeded || !honest || param.radioImage == memory);
    Require(!succeeded || !honest || backup != kBackupKept ||
            ReadFile(param.backupPath) == std::vector<std::uint8_t>(memory.begin(), memory.end()));
    const bool written = radio.ModeChanged() || radio.BlocksTaken() > 0;
    Require(download || !written);
    // Nothing reaches a radio of another product, or without the backup that
    // was asked for to restore it from.
    Require(!written || (setup & (kOtherTypeBit | kWrongNumberBit)) == 0);
    Require(!written || backup != kBackupUnwritable);
    if (download && succeeded) {
        Require(radio.BlocksTaken() == HPlCommonCommunication::kBlockCount);
        Require(radio.Image() == param.radioImage);
        Require(!honest || radio.Image() == MergedMemory(document));
    }
    return 0;
}
