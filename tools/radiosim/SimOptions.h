#pragma once

#include <optional>
#include <string>

namespace CLI {
class App;
}

// What the simulated radio is told on its command line.
struct SimOptions {
    std::string imageFile;  // image to start from; empty for the built-in one
    std::string outputFile; // where the image goes after each session; empty: nowhere
    std::string linkPath;   // symlink to the pseudo-terminal; empty: none
    std::string rxLogFile;  // every byte received, raw; empty: none

    bool cloneMode = false; // already in clone mode when a session starts
    bool neverOn = false;   // nobody switches the radio on
    int switchOnAfterMs = 1500;
    int checkRepeatMs = 2000;
    bool echo = true;
    bool kli30 = false;

    int badChecksumBlock = -1;
    int wrongBlockBlock = -1;
    int nakWriteBlock = -1;
    int corruptWriteBlock = -1;  // acknowledged, but kept with every bit inverted
    int ackFloodWriteBlock = -1; // every byte of written block N answered with ACK too
    int pullReadBlock = -1;
    int pullWriteBlock = -1;
    int stallReadBlock = -1;  // half of block N sent, then silence
    int stallWriteBlock = -1; // half of written block N taken, then silence

    std::optional<int> productNumber;
    std::optional<int> productType;

    int baud = 0;  // 0: no pacing
    int chunk = 1; // bytes handed to the computer at a time
    bool realtime = false;
    bool once = false;
    bool verbose = false;

    // Declares every option on `app`, bound to these fields, with its help.
    void Declare(CLI::App& app);
};
