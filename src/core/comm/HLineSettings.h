#pragma once

#include <cstdint>

// The line settings applied to the device on open, member for member the
// device-control block of the Win32 serial interface, so that the log lines
// and the Win32 backend can name them as that interface does.
struct HLineSettings {
    std::uint32_t DCBlength = 28;
    std::uint32_t BaudRate = 9600;
    std::uint32_t fBinary = 1;
    std::uint32_t fParity = 0;
    std::uint32_t fOutxCtsFlow = 0;
    std::uint32_t fOutxDsrFlow = 0;
    std::uint32_t fDtrControl = 1; // 0 low, 1 high while open, 2 handshake
    std::uint32_t fDsrSensitivity = 0;
    std::uint32_t fTXContinueOnXoff = 0;
    std::uint32_t fOutX = 0;
    std::uint32_t fInX = 0;
    std::uint32_t fErrorChar = 0;
    std::uint32_t fNull = 0;
    std::uint32_t fRtsControl = 1; // 0 low, 1 high while open, 2 handshake, 3 toggle
    std::uint32_t fAbortOnError = 0;
    std::uint32_t fDummy2 = 0;
    std::uint16_t wReserved = 0;
    std::uint16_t XonLim = 100;
    std::uint16_t XoffLim = 100;
    std::uint8_t ByteSize = 8;
    std::uint8_t Parity = 0;   // 0 none, 1 odd, 2 even, 3 mark, 4 space
    std::uint8_t StopBits = 0; // 0 one, 1 one and a half, 2 two
    char XonChar = 0x11;
    char XoffChar = 0x13;
    char ErrorChar = 0;
    char EofChar = 0;
    char EvtChar = 0;
    std::uint16_t wReserved1 = 0;

    bool operator==(const HLineSettings&) const = default;
};
