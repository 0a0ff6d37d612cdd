#pragma once

#include "ini/HIniValue.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// The process-wide settings of one run: how the radio is reached, the window
// size and whether the program runs in the M mode, kept in section
// "Initialize" of PL46Win.ini. Which key keeps which member is one table
// (HAppSettings.cpp), read and written by one loop each.
struct HAppSettings {
    static constexpr const char* kFileName = "PL46Win.ini";
    static constexpr const char* kSection = "Initialize";
    static constexpr int kDefaultWidth = 860;
    static constexpr int kDefaultHeight = 640;

    // The values of a missing key are these initial ones.
    int PortType = 0;    // 0 COM port, 1 the KLI-30 USB programming interface
    int ComPort = 1;     // COM port number
    int BaudRate = 9600; // line speed in bit/s
    bool MMode = false;  // not kept
    // A serial device opened in place of the COM port's, such as a USB cable's
    // /dev/serial/by-id link; empty to use the COM port. Kept as "DEVICE".
    std::string DevicePath;
    // Radio > Download reads the radio back and compares it with what was
    // written. Kept as "VERIFY_DOWNLOAD", 1 on and anything else off.
    bool VerifyDownload = false;
    // The main window's size, at least 860 by 640. Kept as "CX" and "CY".
    int Width = kDefaultWidth;
    int Height = kDefaultHeight;

    // The settings file; empty when nothing is to be read or written.
    std::filesystem::path IniPath;

    // Reads every kept setting from one reading of the file, as start-up
    // takes them: a port type other than 0 or 1 becomes 0, a COM port outside
    // 1..16 becomes 1, the window size is raised to its minimum, the rest is
    // taken as it stands. The corrected port type and COM port are written
    // back.
    void Load();
    // Every kept setting as it is now, and `more` (the recent files), in one
    // write of the file. False without a file or when the write failed.
    bool Save(const std::vector<HIniValue>& more = {}) const;

    // The keys of section kSection that the program owns.
    static std::vector<std::string_view> Keys();
};
