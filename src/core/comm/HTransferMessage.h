#pragma once

#include "comm/HTransferOutcome.h"

#include <string>

// The text of the message box that ends an upload or download: the transfer's
// own result, and where it helps, what to do next.
class HTransferMessage {
  public:
    struct Outcome {
        HTransferOutcome result = HTransferOutcome::kNone;
        bool errorIcon = false;
        bool download = false;
        std::string device;       // the serial device the transfer used
        std::string backupPath;   // where the image read from the radio was kept, or empty
        std::string backupFolder; // where the backup could not be written, or empty
        int blocksWritten = 0;    // of a download, acknowledged by the radio
        bool writeBegun = false;  // a download's mode change went out
    };

    // portAdvice: why the device would not open (HPortAdvice::Explain), asked
    // only when the port would not open.
    static std::string Compose(const Outcome& outcome,
                               std::string (*portAdvice)(const std::string& device));

    // How far a download that ended after its mode change got: the radio
    // acknowledged `acknowledged` blocks and may hold the next one as well.
    static std::string HalfWritten(int acknowledged);

    // What to do when the backup of a download could not be written.
    static std::string BackupFolderAdvice(const std::string& folder);

    // What to do about "Port Open Error!": portAdvice's answer, or when the
    // device opens by now, a word that it was only busy a moment.
    static std::string PortOpenAdvice(const std::string& device,
                                      std::string (*portAdvice)(const std::string& device));
};
