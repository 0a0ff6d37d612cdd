#pragma once

// The process-wide settings of one run: how the radio is reached and whether
// the program runs in the M mode.
struct HAppSettings {
    int PortType = 0;    // 0 COM port, 1 the KLI-30 USB programming interface
    int ComPort = 1;     // COM port number
    int BaudRate = 9600; // line speed in bit/s
    bool MMode = false;
};
