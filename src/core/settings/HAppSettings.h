#pragma once

#include <filesystem>
#include <string>

class HIniFile;

// The process-wide settings of one run: how the radio is reached and whether
// the program runs in the M mode, kept in section "Initialize" of PL46Win.ini.
struct HAppSettings {
    static constexpr const char* kFileName = "PL46Win.ini";
    static constexpr const char* kSection = "Initialize";
    static constexpr int kDefaultWidth = 860;
    static constexpr int kDefaultHeight = 640;

    int PortType = 0;    // 0 COM port, 1 the KLI-30 USB programming interface
    int ComPort = 1;     // COM port number
    int BaudRate = 9600; // line speed in bit/s
    bool MMode = false;
    // A serial device opened in place of the COM port's, such as a USB cable's
    // /dev/serial/by-id link; empty to use the COM port. Kept as "DEVICE".
    std::string DevicePath;
    // Radio > Download reads the radio back and compares it with what was
    // written. Kept as "VERIFY_DOWNLOAD", 1 on and anything else off.
    bool VerifyDownload = false;

    // The settings file; empty when nothing is to be read or written.
    std::filesystem::path IniPath;

    // Reads the serial settings as start-up takes them: a port type other than
    // 0 or 1 becomes 0, a COM port outside 1..16 becomes 1, the baud rate is
    // taken as it stands, as is the device. The corrected port type and COM
    // port are written back. The verify choice is read with them.
    void LoadSerial();
    // PORT_TYPE, COM_PORT, BAUDRATE, DEVICE and VERIFY_DOWNLOAD as they are now.
    bool SaveSerial() const;

    struct WindowSize {
        int width;
        int height;
    };
    // CX and CY, raised to at least 860 by 640.
    WindowSize LoadWindowSize() const;
    bool SaveWindowSize(WindowSize size) const;
};
