#pragma once

#include "comm/HTransferOutcome.h"
#include "image/HMemoryImage.h"

#include <cstdint>
#include <string>

// The parameters of one transfer and what it leaves behind: the protocol
// reads its settings from here and leaves its error code and block counter.
struct HCommParam {
    enum ErrorCode : int { kNoError = 0, kCommError = 1, kTimeout = 2, kChecksumError = 3 };

    int errorCode = kNoError;
    int portType = 0; // 0 COM port, 1 USB programming interface
    HTransferOutcome outcome = HTransferOutcome::kNone;
    int byteSize = 8;
    int stopBits = 0; // 0: one stop bit
    int parity = 0;   // 0: none
    int baudRate = 9600;
    int portNumber = 1;
    std::string devicePath; // opened in place of the port number's device when set
    int echoSuppressed = 0; // 0: the echo of every write is read back
    // The transfer works on its own copies: the front end takes the document's
    // image back from here, on its own thread, once the transfer has ended.
    HImageBytes radioImage{};           // blocks read land here, blocks written come from here
    HImageBytes documentImage{};        // the document's image; after an upload the radio's
    std::uint8_t powerOnCommand = 0x20; // answer to Check; byte 0 of every block sent
    std::uint8_t checkCommand = 0x50;
    std::uint8_t sendCommand = 0x70;
    std::uint8_t modeChangeCommand = 0x60;
    int blockCounter = 0;     // the next block expected or to be sent
    std::string backupPath;   // where the image read from the radio was kept; empty: nowhere
    std::string backupFolder; // where it should have been kept, when that failed
    // Set as the mode change goes out: from then on the radio may hold written
    // blocks, at least blockCounter of them, whatever the line said back.
    bool writeBegun = false;
};
