/*
 * A serial line over a Win32 comm handle, which the object owns and its destructor closes. The
 * handle is held as an opaque pointer, so this header needs no windows.h.
 */
#pragma once

#include "comm/HSerialLine.h"

// A serial line over the Win32 communications API. Built on Windows only.
class HWin32SerialLine final : public HSerialLine {
  public:
    HWin32SerialLine() = default;
    ~HWin32SerialLine() override;

    // Copies are deleted, since each copy would close the same handle in its destructor.
    HWin32SerialLine(const HWin32SerialLine&) = delete;
    HWin32SerialLine& operator=(const HWin32SerialLine&) = delete;

    bool Open(const std::string& device) override;
    // A failed Open leaves the handle null, so this also reports false after one.
    bool IsOpen() const override { return m_handle != nullptr; }
    void Close() override;

    bool SetQueueSizes(std::size_t receive, std::size_t transmit) override;
    bool SetTimeouts(const HSerialTimeouts& timeouts) override;
    bool Configure(const HLineSettings& settings) override;
    bool SetDtr(bool raised) override;

    long Write(const std::uint8_t* data, std::size_t count) override;
    long Read(std::uint8_t* data, std::size_t count) override;

    bool ClearErrors() override;
    void Purge() override;
    void ClearEventMask() override;

  private:
    void* m_handle = nullptr; // HANDLE; null while closed
};
