/*
 * Implements the serial line on a Win32 comm handle kept in m_handle. Open stores the handle and
 * Close releases it. Every other call first checks IsOpen, and when closed it returns false or -1
 * or does nothing. The API's nonzero-on-success results are turned into bool, and byte counts into
 * long. MakePlatformSerialLine hands out this type as the platform's HSerialLine.
 */
#include "comm/HWin32SerialLine.h"

#include <windows.h>

namespace {

// Turns the stored void* back into the HANDLE the API calls take.
HANDLE AsHandle(void* handle) {
    return static_cast<HANDLE>(handle);
}

} // namespace

std::unique_ptr<HSerialLine> MakePlatformSerialLine() {
    return std::make_unique<HWin32SerialLine>();
}

HWin32SerialLine::~HWin32SerialLine() {
    Close();
}

bool HWin32SerialLine::Open(const std::string& device) {
    // Closing first means a second Open never leaves the earlier handle open.
    Close();
    // Share mode 0 gives this process the port alone. Without the overlapped flag, reads and
    // writes block until done or until the time-outs expire.
    HANDLE handle = CreateFileA(device.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                                OPEN_EXISTING, 0, nullptr);
    // INVALID_HANDLE_VALUE is not null, so it is never stored; m_handle stays null from Close and
    // IsOpen reports false.
    if (handle == INVALID_HANDLE_VALUE) {
        return false;
    }
    m_handle = handle;
    return true;
}

void HWin32SerialLine::Close() {
    if (m_handle != nullptr) {
        CloseHandle(AsHandle(m_handle));
        m_handle = nullptr;
    }
}

bool HWin32SerialLine::SetQueueSizes(std::size_t receive, std::size_t transmit) {
    return IsOpen() && SetupComm(AsHandle(m_handle), static_cast<DWORD>(receive),
                                 static_cast<DWORD>(transmit)) != 0;
}

bool HWin32SerialLine::SetTimeouts(const HSerialTimeouts& t) {
    // Zero-initialised, then each HSerialTimeouts field is copied to its COMMTIMEOUTS counterpart
    // one to one.
    COMMTIMEOUTS timeouts{};
    timeouts.ReadIntervalTimeout = t.readInterval;
    timeouts.ReadTotalTimeoutMultiplier = t.readMultiplier;
    timeouts.ReadTotalTimeoutConstant = t.readConstant;
    timeouts.WriteTotalTimeoutMultiplier = t.writeMultiplier;
    timeouts.WriteTotalTimeoutConstant = t.writeConstant;
    return IsOpen() && SetCommTimeouts(AsHandle(m_handle), &timeouts) != 0;
}

bool HWin32SerialLine::Configure(const HLineSettings& s) {
    if (!IsOpen()) {
        return false;
    }
    // The zeroed DCB leaves every field not copied below at zero. DCBlength must hold the struct
    // size for SetCommState to accept it.
    DCB dcb{};
    dcb.DCBlength = sizeof dcb;
    dcb.BaudRate = s.BaudRate;
    dcb.fBinary = s.fBinary;
    dcb.fParity = s.fParity;
    dcb.fOutxCtsFlow = s.fOutxCtsFlow;
    dcb.fOutxDsrFlow = s.fOutxDsrFlow;
    dcb.fDtrControl = s.fDtrControl;
    dcb.fDsrSensitivity = s.fDsrSensitivity;
    dcb.fTXContinueOnXoff = s.fTXContinueOnXoff;
    dcb.fOutX = s.fOutX;
    dcb.fInX = s.fInX;
    dcb.fErrorChar = s.fErrorChar;
    dcb.fNull = s.fNull;
    dcb.fRtsControl = s.fRtsControl;
    dcb.fAbortOnError = s.fAbortOnError;
    dcb.XonLim = s.XonLim;
    dcb.XoffLim = s.XoffLim;
    dcb.ByteSize = s.ByteSize;
    dcb.Parity = s.Parity;
    dcb.StopBits = s.StopBits;
    dcb.XonChar = s.XonChar;
    dcb.XoffChar = s.XoffChar;
    dcb.ErrorChar = s.ErrorChar;
    dcb.EofChar = s.EofChar;
    dcb.EvtChar = s.EvtChar;
    return SetCommState(AsHandle(m_handle), &dcb) != 0;
}

bool HWin32SerialLine::SetDtr(bool raised) {
    // Raises or lowers DTR directly, apart from the fDtrControl setting.
    return IsOpen() && EscapeCommFunction(AsHandle(m_handle), raised ? SETDTR : CLRDTR) != 0;
}

// Returns the count written, which can be below count when the write time-out expires. -1 means
// the port is closed or the call failed.
long HWin32SerialLine::Write(const std::uint8_t* data, std::size_t count) {
    DWORD written = 0;
    if (!IsOpen() ||
        WriteFile(AsHandle(m_handle), data, static_cast<DWORD>(count), &written, nullptr) == 0) {
        return -1;
    }
    return static_cast<long>(written);
}

// A short or zero count means the read time-outs ended the read, which is not an error; only -1
// marks a closed port or a failed call.
long HWin32SerialLine::Read(std::uint8_t* data, std::size_t count) {
    DWORD read = 0;
    if (!IsOpen() ||
        ReadFile(AsHandle(m_handle), data, static_cast<DWORD>(count), &read, nullptr) == 0) {
        return -1;
    }
    return static_cast<long>(read);
}

bool HWin32SerialLine::ClearErrors() {
    DWORD errors = 0;
    COMSTAT status{};
    // ClearCommError lifts the error state that stops further I/O when fAbortOnError is set. The
    // error flags and status it returns are dropped.
    return IsOpen() && ClearCommError(AsHandle(m_handle), &errors, &status) != 0;
}

void HWin32SerialLine::Purge() {
    if (IsOpen()) {
        // Aborts pending reads and writes and empties both driver buffers.
        PurgeComm(AsHandle(m_handle),
                  PURGE_TXABORT | PURGE_RXABORT | PURGE_TXCLEAR | PURGE_RXCLEAR);
    }
}

void HWin32SerialLine::ClearEventMask() {
    if (IsOpen()) {
        // A mask of 0 stops watching for any comm event.
        SetCommMask(AsHandle(m_handle), 0);
    }
}
